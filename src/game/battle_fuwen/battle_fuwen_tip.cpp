#include "base/format.h"
#include "base/lookup.h"
#include "game/battle_fuwen/battle_fuwen_data.h"
#include "game/battle_fuwen/battle_fuwen_strings.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"

// What a battle rune's tip shows of the rune: its level, position and type, what it gives now and at the next level,
// and what growing and decomposing it come to.
namespace tavo {
namespace {

const char* TypeName(int stype) {
  for (const auto& [name, first, last] : Language::BattleFuwen::Battle_Type) {
    if (stype >= first && stype <= last) return name;
  }
  return "";
}

std::optional<TipHub::TipRune> RuneOf(const ItemDataWrapper& rune) {
  const int stype = ItemData::GetItemConfig(rune.item_id).stype.value_or(-1);
  const auto* position = FindAt(Language::BattleFuwen::Battle_Position, stype);
  return TipHub::TipRune{.level = BattleFuwenData::GetLevel(rune),
                         .position = position ? *position : "",
                         .kind = TypeName(stype),
                         .attrs = BattleFuwenData::GetShowAttr(rune),
                         .next_attrs = BattleFuwenData::GetNextShowAttr(rune),
                         .costs = Format(Language::BattleFuwen::ItemTipDesc, BattleFuwenData::GetUpNeed(rune),
                                         BattleFuwenData::GetDecomposeObtian(rune))};
}

}  // namespace

void BattleFuwenData::RegisterHubs() {
  Own(TipHub::Runes().Add(TipPlace::Runes::BattleRunes, RuneOf));
  Own(BaseCell::AddBetterWhen(20, [](const ItemDataWrapper& item) { return CheckIsWearable(item).has_value(); }));
}

}  // namespace tavo
