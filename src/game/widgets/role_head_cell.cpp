/*
 * Shows a role's avatar and opens a menu on that role when tapped. SetRoleInfo stores the role
 * that both OnFlush and OpenMenu read. Avatar updates are tied to the image, so they are cancelled
 * before the image is reused and when the cell goes.
 */
#include "game/widgets/role_head_cell.h"

#include "game/common/res_path.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"
#include "manager/avatar_manager.h"

namespace tavo {
RoleHeadCell::RoleHeadCell(bool is_show) : is_show_(is_show) {
  SetContentSize({110, 110});
  SetAnchorPoint(XUI::CENTER);
}

RoleHeadCell::~RoleHeadCell() {
  // A cell destroyed before its children were created has no image to cancel for.
  if (img_role_head_) AvatarManager::CancelUpdateAvatar(*img_role_head_.get());
}

void RoleHeadCell::SetRoleInfo(RoleHeadInfo info) {
  vo_ = std::move(info);
  if (is_show_) Flush();
}

void RoleHeadCell::CreateChildCallBack() { img_role_head_ = GetView()->addChild(XUI::CreateImageView({55, 55})); }

void RoleHeadCell::OnFlush() {
  XImage& image = *img_role_head_.get();
  // Comes before the branches so that an update still pending for the previous role cannot replace
  // the new picture, the system icon included.
  AvatarManager::CancelUpdateAvatar(image);
  if (vo_.role_profession > 0) {
    AvatarManager::Instance().UpdateAvatarImg(image, vo_.role_id, vo_.role_profession, false, !vo_.is_online, vo_.sex);
  } else if (vo_.role_name == "system") {
    image.loadTexture(ResPath::GetChat("head_icon"));
    image.setGrey(false);
  }
}

void RoleHeadCell::OnClick() {
  // A click handler may destroy this cell; the local copy can still be asked afterwards, before
  // OpenMenu touches any member.
  const HandleRef alive = alive_;
  BaseRender::OnClick();
  if (alive) OpenMenu();
}

void RoleHeadCell::OpenMenu() const {
  if (vo_.role_id == 0 && vo_.role_name.empty()) return;
  if (vo_.role_id == RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_ID)) return;

  std::vector<MenuItem> items(std::begin(RoleHeadDefItems), std::end(RoleHeadDefItems));
  items.insert(items.end(), add_items_.begin(), add_items_.end());
  // Filtering after the merge puts the added items through CanAddMenu as well as the default ones.
  std::erase_if(items, [this](const MenuItem& item) { return !CanAddMenu(item.menu_index); });
  MenuTarget target{.name = vo_.role_name, .role_id = vo_.role_id, .sex = vo_.sex, .society_name = vo_.society_name};
  if (vo_.role_profession > 0) target.role_profession = vo_.role_profession;
  UiInstanceMgr::Instance().OpenCustomMenu(std::move(items), std::move(target));
}

}  // namespace tavo
