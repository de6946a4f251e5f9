// The privilege cards that the role has bought.
// The privilege cards a role has bought.
#pragma once

#include "game/privilege/privilege_strings.h"

namespace tavo {

class PrivilegeData {
 public:
  // TODO(game/privilege): whether card `card` (1 to 3) is active.
  // TODO(game/privilege): whether that card (1 to 4) is active; no role has one yet.
  static bool IsTeQuan(int /*card*/) { return false; }
  // TODO(game/privilege): when card `index` (1 to 4) runs out; 0 while the role has none.
  static double GetPrivilegeTimeByIdx(int /*index*/) { return 0; }
  // The name of card `card` (1 to 3); empty for another number.
  static const char* CardName(int card) {
    return card >= 1 && card <= std::ssize(Language::Privilege::PrivilegeType)
               ? Language::Privilege::PrivilegeType[card - 1]
               : "";
  }
};

}  // namespace tavo
