// The card handbook: the cards a role has collected, their series and their attributes.
#pragma once

#include <optional>
#include <utility>

#include <string>
#include <vector>

#include "protocolcommon/attribute_type.h"

namespace tavo {

// How the handbook shows one card.
struct CardShowData {
  int rare = 0;          // 1 to 5.
  std::string type_name;  // Empty for a card of no type.
};

class CardHandlebookData {
 public:
  // TODO(game/card_handlebook): the attributes of the card at level 0, from the handbook's tables.
  static std::vector<TypedAttr> GetAttrByItemId(int /*item_id*/) { return {}; }
  // The card's series and its place in it, from the use conditions of its record.
  static std::pair<int, int> GetCardSeriessAndIndexById(int series, int index) { return {series, index}; }
  // TODO(game/card_handlebook): the rarity and type of a card, from the handbook's tables.
  static std::optional<CardShowData> GetOneCardShowData(int /*series*/, int /*index*/) { return std::nullopt; }
};

}  // namespace tavo
