// The privilege cards that the role has bought.
// The privilege cards a role has bought.
#pragma once

namespace tavo {

class PrivilegeData {
 public:
  // TODO(game/privilege): whether card `card` (1 to 3) is active.
  // TODO(game/privilege): whether that card (1 to 4) is active; no role has one yet.
  static bool IsTeQuan(int /*card*/) { return false; }
};

}  // namespace tavo
