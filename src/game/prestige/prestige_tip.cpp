#include "game/prestige/prestige_data.h"

#include "game/common/tip_hub.h"

// A prestige level shows as a virtual item, whose tip takes its attributes from the level.
namespace tavo {
namespace {

constexpr int kLevelAttrsPlace = 10;

std::optional<AttrList> LevelAttrs(const TipItem& item) {
  if (!PrestigeData::IsPrestigeItem(item.config)) return std::nullopt;
  return PrestigeData::GetAttrDataByItemId(item.data.item_id);
}

}  // namespace

PrestigeData::PrestigeData() {
  Own(TipHub::BaseAttrs().Add(kLevelAttrsPlace, LevelAttrs));
  Own(TipHub::AttrTips().Add(kLevelAttrsPlace, &PrestigeData::IsPrestigeItem));
}

}  // namespace tavo
