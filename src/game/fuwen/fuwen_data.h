// The runes that the role wears.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/item/item_ref.h"

namespace tavo {

class FuwenData : public BaseData, public Singleton<FuwenData> {
 public:
  // Tells the bag's cells of a rune that beats the one worn.
  FuwenData();

  // A rune that the role may wear and that scores above the one worn in its part (an empty part scores 0). With
  // `ignore_level`, level and circle do not count.
  static bool GetIsBetterFuwen(const ItemDataWrapper& item, bool ignore_level);
  // The best rune of that part in the bag, when it beats the worn one.
  static ItemRef GetMaxFuwenByInBag(int part);

  // TODO(game/fuwen): the score of the rune worn in a part; nothing is worn yet.
  static int64_t GetWornScore(int /*part*/) { return 0; }
};

}  // namespace tavo
