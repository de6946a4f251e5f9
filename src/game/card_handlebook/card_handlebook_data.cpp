#include "game/card_handlebook/card_handlebook_data.h"

#include "game/card_handlebook/card_handlebook_view.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"

namespace tavo {
namespace {

// A card's tip shows its attributes and its rarity and type from the handbook.
std::optional<TipHub::TipCard> CardOfTip(const ItemConfig& config) {
  if (config.type != ItemType::itPokedex) return std::nullopt;
  const auto [series, index] =
      CardHandlebookData::GetCardSeriessAndIndexById(config.Condition(UseCondition::ucRuneSuitID).value_or(0),
                                                     config.Condition(UseCondition::ucRuneTakeOnPos).value_or(0));
  const std::optional<CardShowData> show = CardHandlebookData::GetOneCardShowData(series, index);
  return TipHub::TipCard{.attrs = CardHandlebookData::GetAttrByItemId(config.item_id),
                         .rare = show ? show->rare : 1,
                         .type_name = show ? show->type_name : ""};
}

}  // namespace

CardHandlebookData::CardHandlebookData() : view_(std::make_unique<CardHandlebookView>()) {
  Own(TipHub::Cards().Add(TipPlace::Cards::CardHandbook, CardOfTip));
}

CardHandlebookData::~CardHandlebookData() = default;

}  // namespace tavo
