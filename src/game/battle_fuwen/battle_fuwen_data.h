// The battle runes that the role wears.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"

namespace tavo {

class BattleFuwenData : public BaseData, public Singleton<BattleFuwenData> {
 public:
  // Tells a rune's tip of the rune.
  BattleFuwenData();

  // TODO(game/battle_fuwen): the slot that a battle rune should go into.
  static std::optional<int> CheckIsWearable(const ItemDataWrapper&) { return std::nullopt; }
  // TODO(game/battle_fuwen): put the rune on at that position.
  static void SendCloth(const ItemDataWrapper&, int /*position*/) {}

  // A rune keeps its level as its durability.
  static int GetLevel(const ItemDataWrapper& rune) {
    return rune.durability > 0 ? static_cast<int>(rune.durability) : 1;
  }
  // TODO(game/battle_fuwen): what the rune gives at its level, and at the next.
  static AttrList GetShowAttr(const ItemDataWrapper&) { return {}; }
  static AttrList GetNextShowAttr(const ItemDataWrapper&) { return {}; }
  // TODO(game/battle_fuwen): what the next level costs, and what decomposing yields.
  static int64_t GetUpNeed(const ItemDataWrapper&) { return 0; }
  static int64_t GetDecomposeObtian(const ItemDataWrapper&) { return 0; }
};

}  // namespace tavo
