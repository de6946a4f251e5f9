// The account record: the channel account, the chosen server and the roles on it. Login fills it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocolcommon/role_list_entry.h"

namespace tavo {

// The developer tools of the development channel set this to -1, so that no account counts as common there.
inline int PLAT_ACCOUNT_TYPE_COMMON = 0;
inline constexpr int PLAT_ACCOUNT_TYPE_TEST = 1;

class UserVo {
 public:
  // The server on which the role was made.
  static constexpr int GetServerId(uint32_t role_id) { return static_cast<int>(role_id >> 20); }

  const std::vector<RoleListEntry>& GetRoleList() const { return role_list_; }
  // Also forgets the current role and the highest level.
  void ClearRoleList();
  // A role that is listed already is ignored.
  void AddRole(RoleListEntry entry);
  void RemoveRole(uint32_t role_id);
  // The highest level among the roles added since the list was cleared.
  int GetRoleCmpMaxLevel() const { return role_max_cmp_level_; }

  // Chooses the role: remembers it in the data cache, and gives the main role's record its id, name and server.
  void SetNowRole(uint32_t role_id, const std::string& role_name);
  uint32_t GetNowRole() const { return cur_role_id_; }
  // Null when the current role is not listed.
  const RoleListEntry* GetNowRoleInfo() const;

  // The chosen server as reports name it: "12服-" and its name.
  std::string GetServerLabel() const { return std::to_string(plat_server_id) + "服-" + plat_server_name; }

  // The account and what its verification answered.
  std::string plat_name;
  int plat_account_type = 0;
  std::string plat_session_key;
  int64_t plat_login_time = 0;
  int plat_fcm = 0;  // The anti-addiction flag.
  bool plat_is_verify = false;

  // The chosen server.
  int plat_server_id = 1;
  int real_server_id = 1;
  std::string plat_server_name;
  int merge_id = 0;
  int64_t open_time = 0;  // Stays 0 for test accounts.
  uint32_t account_id = 0;
  int create_role_limit_day = 0;    // From this day after the opening, creating a further role is limited...
  int create_role_limit_level = 0;  // ...to accounts that have a role of this level.

 private:
  std::vector<RoleListEntry> role_list_;
  uint32_t cur_role_id_ = 0;
  int role_max_cmp_level_ = 0;
};

}  // namespace tavo
