/*
 * Keeps the account's roles and which of them is current. AddRole fills the list, and SetNowRole
 * records the choice by id alone. GetNowRoleInfo looks that id up in the list on each call.
 */
#include "game/common/user_vo.h"

#include <algorithm>

#include "base/text.h"
#include "game/common/game_vo_manager.h"
#include "host/host_adapter.h"

namespace tavo {
namespace {

// A role name is "s", the number of its server, a dot and the chosen name.
std::optional<int> ServerIdInName(std::string_view role_name) {
  // Nine digits always fit an int. For "s12.Lin" the rest is "12.Lin", and the digits before the
  // dot give 12.
  constexpr size_t kMaxDigits = 9;
  // substr(1) would throw on an empty name.
  if (role_name.empty()) return std::nullopt;
  const std::string_view rest = role_name.substr(1, kMaxDigits);
  return ToInt(rest.substr(0, rest.find_first_not_of("0123456789")));
}

}  // namespace

void UserVo::ClearRoleList() {
  role_list_.clear();
  cur_role_id_ = 0;
  role_max_cmp_level_ = 0;
}

void UserVo::AddRole(RoleListEntry entry) {
  if (std::ranges::find(role_list_, entry.role_id, &RoleListEntry::role_id) != role_list_.end()) return;
  role_max_cmp_level_ = std::max(role_max_cmp_level_, entry.level);
  role_list_.push_back(std::move(entry));
}

void UserVo::RemoveRole(uint32_t role_id) {
  // Leaves cur_role_id_ alone, so GetNowRoleInfo answers null once the current role is removed.
  std::erase_if(role_list_, [role_id](const RoleListEntry& entry) { return entry.role_id == role_id; });
}

void UserVo::SetNowRole(uint32_t role_id, const std::string& role_name) {
  HostAdapter::getInstance().setDataCache("SET_NOW_ROLE", role_id);
  HostAdapter::getInstance().setDataCache("SET_NOW_ROLE_NAME", role_name);
  cur_role_id_ = role_id;

  MainRoleVo& main_role = GameVoManager::Instance().GetMainRoleVo();
  main_role.role_id = role_id;
  main_role.name = role_name;
  main_role.server_id = ServerIdInName(role_name).value_or(plat_server_id);
}

const RoleListEntry* UserVo::GetNowRoleInfo() const {
  const auto found = std::ranges::find(role_list_, cur_role_id_, &RoleListEntry::role_id);
  // The pointer leads into role_list_, so adding, removing or clearing roles can invalidate it.
  return found == role_list_.end() ? nullptr : &*found;
}

}  // namespace tavo
