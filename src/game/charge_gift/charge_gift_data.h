// The gift that the first charges of a day buy, in grades.
#pragma once

namespace tavo {

class ChargeGiftData {
 public:
  // TODO(game/charge_gift): the grade on offer from the server's record; the first until one is received.
  static int GetGiftGrade() { return 1; }
};

}  // namespace tavo
