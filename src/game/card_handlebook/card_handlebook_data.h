// The card handbook: the cards a role has collected, their series and their attributes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// How the handbook shows one card.
struct CardShowData {
  int rare = 0;           // 1 to 5.
  std::string type_name;  // Empty for a card of no type.
};

class CardHandlebookView;

// The module of the handbook: it owns the window and gives a card's tip what it shows.
class CardHandlebookData : public BaseData, public Singleton<CardHandlebookData> {
 public:
  CardHandlebookData();
  ~CardHandlebookData();

  // TODO(game/card_handlebook): the attributes of the card at level 0, from the handbook's tables.
  static std::vector<TypedAttr> GetAttrByItemId(int /*item_id*/) { return {}; }
  // The card's series and its place in it, from the use conditions of its record.
  static std::pair<int, int> GetCardSeriessAndIndexById(int series, int index) { return {series, index}; }
  // TODO(game/card_handlebook): the rarity and type of a card, from the handbook's tables.
  static std::optional<CardShowData> GetOneCardShowData(int /*series*/, int /*index*/) { return std::nullopt; }

 private:
  std::unique_ptr<CardHandlebookView> view_;
};

}  // namespace tavo
