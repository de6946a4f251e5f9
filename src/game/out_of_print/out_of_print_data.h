// The limited gifts.
#pragma once

namespace tavo {

class OutOfPrintData {
 public:
  // TODO(game/out_of_print): whether they are on offer; the item tip asks it as TipAsk::GiftsOnOffer.
  static bool GetIsOpen() { return false; }
};

}  // namespace tavo
