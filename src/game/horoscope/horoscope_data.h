// The star souls that the role wears.
#pragma once

#include "config/suit_plus_cfg.h"
#include "game/item/item_ref.h"

namespace tavo {

class HoroscopeData {
 public:
  // TODO(game/horoscope): the star soul worn on the seat.
  static ItemRef GetConstellationData(int /*seat*/) { return nullptr; }
  // TODO(game/horoscope): mode 2 asks whether a star soul beats the one on its seat, mode 1 whether it does not.
  static bool GetAttrSetScore(const ItemDataWrapper&, int /*mode*/) { return false; }

  struct SlotInfo {
    int level = 0;
  };
  // TODO(game/horoscope): how far the seat is strengthened, and how much of that the item can use.
  static SlotInfo GetSlotInfoDataList(int /*seat*/) { return {}; }
  static int GetCanJiHuoShuXingLevel(int /*seat*/, int /*item_id*/) { return 0; }
  // TODO(game/horoscope): the level of the suit that is worn, and the markup of a level.
  static int GetSuitId() { return 0; }
  static std::string GetText(int /*suit_type*/, int /*level*/, const SuitPlus&, bool /*for_tip*/) { return {}; }

  // TODO(game/horoscope): the grid of a seat's collection that takes the item.
  static int GetCollectionGrid(int /*seat*/, int /*item_id*/) { return 0; }
};

}  // namespace tavo
