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

class SocietyData {
 public:
  // TODO(game/society): where the traced enemies are. A change flushes ViewDef("CustomMenu") with the key "tarce_txt".
  static std::vector<TraceInfo> GetTraceInfoData() { return {}; }
};

}  // namespace tavo
