// The equipment families whose records follow from their tier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocolcommon/item_type.h"

namespace tavo::generate {

struct Attr {
  int code = 0;
  int64_t amount = 0;
  bool thousandths = false;  // A ratio, kept as an integer so that no rounding is left to floats.
};

struct Cond {
  int code = 0;
  int value = 0;
};

inline constexpr int kLevel = 1;
inline constexpr int kGender = 2;
inline constexpr int kMinCircle = 13;

// The fields in which one piece differs from another.
struct Equipment {
  int id = 0;
  ItemType type{};
  std::string name;
  std::string desc;
  int quality = 0;
  int icon = 0;
  int shape = 0;
  int suit_type = 0;
  int tier = 0;
  int order = 0;
  int sell_buy_type = 0;
  int64_t price = 0;
  int contri = 0;
  int drop_broadcast = -1;
  std::optional<int> effect;
  std::optional<int> tip_effect;
  std::vector<Attr> attrs;
  std::vector<Cond> conds;
  std::vector<std::string> flags = {"canMoveAttr", "recordLog", "showLootTips"};
};

std::vector<Equipment> BaseEquipment();
std::vector<Equipment> WarmBloodEquipment();
std::vector<Equipment> LuxuryEquipment();

// To the nearest integer, halves upward.
constexpr int64_t DivideRounded(int64_t amount, int64_t divisor) { return (2 * amount + divisor) / (2 * divisor); }

// Growth speeds up by one step every three tiers; this is the sum of those steps up to a tier.
constexpr int64_t Acceleration(int tier) {
  int64_t sum = 0;
  for (int k = 0; k < tier; ++k) sum += k / 3;
  return sum;
}

// The band, from 0, that a tier lies in, given the last tier of every band but the highest.
constexpr int Band(int tier, std::initializer_list<int> last_tiers) {
  int band = 0;
  for (int last : last_tiers) band += tier > last;
  return band;
}

}  // namespace tavo::generate
