// The role window: the role info page and the growth pages, in the shared frame.
#include "game/common/res_path.h"
#include "game/common/role_pages.h"
#include "game/role/role_views.h"
#include "manager/audio_manager.h"

namespace tavo {

RoleView::RoleView() : BaseView(ViewDef("Role")) {
  UseCommonFrame(ResPath::GetWord("word_role"),
                 {"RoleInfoList", "Inner", "ZhuanSheng", "LunHui", "YuanShen", "Level", "GuardEquip"});
  follow_ = RolePages::Follow([this](const RolePages::Page& page) {
    if (page.make && !pages_.contains(page.link)) pages_.emplace(page.link, page.make());
  });
}

RoleView::~RoleView() = default;

void RoleView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RoleView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RoleView::LoadCallBack() { RolePages::CheckAll(); }

}  // namespace tavo
