// Friends, enemies and the blacklist.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavo {

struct TraceInfo {
  uint32_t role_id = 0;
  std::string scene_name;
  int pos_x = 0;
  int pos_y = 0;
};

struct FriendInfo {
  int64_t role_id = 0;
  std::string name;
  int sex = 0;
  std::string guild_name;
  bool is_online = false;
};

class SocietyData {
 public:
  // TODO(game/society): the role's friends; none yet.
  static std::vector<FriendInfo> GetFriendList() { return {}; }
  // TODO(game/society): where the traced enemies are. A change flushes ViewDef("CustomMenu") with the key "tarce_txt".
  static std::vector<TraceInfo> GetTraceInfoData() { return {}; }
  // TODO(game/society): whether a friend has that name.
  static bool IsFriend(const std::string& /*name*/) { return false; }
  // TODO(game/society): the role id of the friend of that name; -1 for none.
  static int64_t GetFriendIdByName(const std::string& /*name*/) { return -1; }
  // TODO(game/society): the level of the friend of that name; 0 for none.
  static int GetFriendLevelByName(const std::string& /*name*/) { return 0; }
};

}  // namespace tavo
