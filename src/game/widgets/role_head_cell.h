// Another role's portrait. A tap opens the menu of what can be done with that role.
#pragma once

#include <set>

#include "game/dialogs/menu_item.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

struct RoleHeadInfo {
  uint32_t role_id = 0;
  std::string role_name;  // "system" without a profession shows the system's head.
  int role_profession = 0;
  bool is_online = false;  // Grey otherwise.
  int sex = 0;
  std::optional<std::string> society_name;
};

// Anchored at its centre. It takes taps after AddClickEventListener.
class RoleHeadCell : public BaseRender {
 public:
  // What the menu offers, in this order: browsing the role, trade, private chat, friendship, the team both ways and
  // the guild. The second leaves out browsing.
  static constexpr MenuIndex RoleHeadDefItems[] = {
      MenuIndex::Browse,       MenuIndex::Trade,       MenuIndex::PrivateChat,  MenuIndex::AddFriend,
      MenuIndex::InviteToTeam, MenuIndex::ApplyToTeam, MenuIndex::InviteToGuild};
  static constexpr MenuIndex RoleHeadOnlineItems[] = {MenuIndex::Trade,       MenuIndex::PrivateChat,
                                                      MenuIndex::AddFriend,   MenuIndex::InviteToTeam,
                                                      MenuIndex::ApplyToTeam, MenuIndex::InviteToGuild};

  // One that is not shown serves only to open the menu, as for a name in a text.
  explicit RoleHeadCell(bool is_show = true);
  ~RoleHeadCell() override;

  void SetRoleInfo(RoleHeadInfo info);
  // The entries after the usual ones.
  void AddItems(std::vector<MenuItem> items) { add_items_ = std::move(items); }
  // Leaves these out of every later menu.
  void RemoveItems(std::initializer_list<MenuIndex> indexes) { remove_items_.insert(indexes); }
  // Not for the main role itself.
  void OpenMenu() const;
  bool CanAddMenu(MenuIndex index) const { return !remove_items_.contains(index); }

 private:
  void CreateChildCallBack() override;
  void OnFlush() override;
  void OnClick() override;

  RoleHeadInfo vo_;
  std::vector<MenuItem> add_items_;
  std::set<MenuIndex> remove_items_;
  NodeRef<XImage> img_role_head_;
  bool is_show_;
  Handle alive_{std::make_shared<Ticket>()};
};

}  // namespace tavo
