#include "game/activity/activity_view.h"

#include "game/common/res_path.h"
#include "manager/audio_manager.h"

namespace tavo {

ActivityView::ActivityView() : BaseView(ViewDef("Activity")) {
  UseCommonFrame(ResPath::GetWord("richang_name"), {"Fabao", "Activity"});
  // The HUD and the world are not drawn while it is open.
  SetBackRenderTexture(true);
}

void ActivityView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ActivityView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
