#include "game/prestige/prestige_data.h"

#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"

// A prestige level shows as a virtual item, whose tip takes its attributes from the level.
namespace tavo {
namespace {

std::optional<AttrList> LevelAttrs(const TipItem& item) {
  if (!PrestigeData::IsPrestigeItem(item.config)) return std::nullopt;
  return PrestigeData::GetAttrDataByItemId(item.data.item_id);
}

}  // namespace

PrestigeData::PrestigeData() {
  Own(TipHub::BaseAttrs().Add(TipPlace::BaseAttrs::Prestige, LevelAttrs));
  Own(TipHub::AttrTips().Add(TipPlace::AttrTips::Prestige, &PrestigeData::IsPrestigeItem));
}

}  // namespace tavo
