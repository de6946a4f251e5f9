// The limited gifts.
#pragma once

namespace tavo {

class OutOfPrintData {
 public:
  // TODO(game/out_of_print): whether they are on offer.
  static bool GetIsOpen() { return false; }
};

}  // namespace tavo
