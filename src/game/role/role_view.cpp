// The role window: the role info page and the growth pages, in the shared frame.
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/lunhui/lunhui_ctrl.h"
#include "game/role/role_views.h"
#include "manager/audio_manager.h"

namespace tavo {

RoleView::RoleView() : BaseView(ViewDef("Role")) {
  UseCommonFrame(ResPath::GetWord("word_role"), {"RoleInfoList", "Inner", "ZhuanSheng", "LunHui", "YuanShen", "Level"});
}

void RoleView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RoleView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RoleView::LoadCallBack() {
  if (GameCondMgr::Instance().GetValue("CondId18")) LunHuiCtrl::SendLunHuiReq(3);
}

}  // namespace tavo
