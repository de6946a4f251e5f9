// The privilege cards that the role has bought.
#pragma once

namespace tavo {

class PrivilegeData {
 public:
  // TODO(game/privilege): whether card `card` (1 to 3) is active.
  static bool IsTeQuan(int /*card*/) { return false; }
};

}  // namespace tavo
