// Warm-blood equipment: seven pieces in fifty tiers each.
#include <fmt/format.h>

#include <algorithm>

#include "tools/generate/equipment.h"

namespace tavo::generate {
namespace {

constexpr int kTiers = 50;
// Piece adds the family index to this, so the item types must be consecutive and in the order of
// kPieceNames. The ids are counted from the same index: a name moved in that list changes both.
constexpr int kFirstType = static_cast<int>(ItemType::itWarmBloodGodNail);
constexpr const char* kPieceNames[] = {"神甲", "护肘", "护肩", "护膝", "吊坠", "战鼓", "官印"};

// A series that is fixed at three tiers and follows the tier factor between them.
struct Series {
  int tier_1, tier_10, tier_50;
};

// The common growth curve: weighted amounts are multiples of it, and series are scaled by its
// ratio to the last tier.
constexpr int64_t TierFactor(int tier) { return 29 * tier + 4 * Acceleration(tier); }

// In ten-thousandths, as is CappedFraction.
constexpr int Fraction(int tier) { return tier <= 45 ? 200 + 75 * (tier - 1) : 3500 + 100 * (tier - 45); }

// The two slopes meet at tier 9 with 700. Tier 10 gives 800, and the cap of 1500 is reached at
// tier 17.
constexpr int CappedFraction(int tier) {
  return tier <= 9 ? 100 + 75 * (tier - 1) : std::min(700 + 100 * (tier - 9), 1500);
}

int64_t PriceUnits(int tier) {
  constexpr int kUnits[] = {2, 3, 4, 6, 8, 11, 14, 18, 22, 27, 32, 38, 44, 50, 56, 63, 70, 77, 84, 91};
  // The table covers tiers 1 to 20 and its last entry is the 91 that the line goes on from, so
  // tier 21 costs 99 units and tier 50 costs 331.
  return tier <= 20 ? kUnits[tier - 1] : 91 + 8 * (tier - 20);
}

std::vector<Attr> Attrs(ItemType type, int tier) {
  const auto weighted = [&](int code, int hundredths) {
    // The digit mark in the arguments stands where the decimal point would: 2319'84 is 2319.84 for
    // each unit of the tier factor.
    return Attr{code, DivideRounded(hundredths * TierFactor(tier), 100)};
  };
  const auto series = [&](int code, Series fixed) {
    // The values for tiers 1 and 10 count for those tiers alone; changing them moves no other. The
    // rest scale down from tier 50, where the ratio is one and the listed value comes out
    // unchanged.
    if (tier == 1) return Attr{code, fixed.tier_1};
    if (tier == 10) return Attr{code, fixed.tier_10};
    return Attr{code, DivideRounded(fixed.tier_50 * TierFactor(tier), TierFactor(kTiers))};
  };
  // Goes from ten-thousandths to thousandths: at tier 5 a fraction of 500 becomes 50 and is
  // written as 0.05.
  const auto ratio = [](int code, int ten_thousandths) { return Attr{code, DivideRounded(ten_thousandths, 10), true}; };
  const auto code_214 = [&](int unit) { return Attr{214, unit * (4 * tier + Acceleration(tier))}; };
  const Attr hp = weighted(5, 2319'84);
  const Attr pad_194 = series(194, {4406, 51356, 458554});
  const Attr pad_99 = series(99, {4948, 57673, 514953});
  const int fraction = Fraction(tier);

  // clang-format off
  switch (type) {
    case ItemType::itWarmBloodGodNail:
      return {weighted(9, 272'00), weighted(11, 340'00), weighted(21, 234'08), weighted(23, 292'60),
              weighted(5, 4124'16), ratio(30, fraction), series(194, {5608, 65363, 583615}),
              series(99, {6928, 80742, 720934}), code_214(12500), ratio(234, CappedFraction(tier))};
    case ItemType::itWarmBloodElbowPads:
      return {weighted(9, 128'00), weighted(11, 160'00), weighted(21, 92'40), weighted(23, 115'50), hp,
              weighted(129, 238'00), weighted(97, 294'00), ratio(126, fraction), code_214(5000)};
    case ItemType::itWarmBloodShoulderPads:
      return {weighted(9, 184'00), weighted(11, 230'00), weighted(21, 135'52), weighted(23, 169'40), hp,
              pad_194, pad_99, ratio(92, fraction), code_214(5000)};
    case ItemType::itWarmBloodKneecap:
      return {weighted(9, 163'20), weighted(11, 204'00), weighted(21, 154'00), weighted(23, 192'50), hp,
              pad_194, pad_99, ratio(141, fraction), code_214(5000)};
    case ItemType::itWarmBloodPendant:
      // Code 186 takes the fraction as it is, without ratio, so tier 1 has 200 here and not 0.02.
      return {weighted(9, 208'00), weighted(11, 260'00), weighted(5, 7732'80), weighted(129, 153'00),
              series(194, {1602, 18675, 166747}), weighted(97, 231'00), {186, fraction}, code_214(5000)};
    case ItemType::itWarmBloodDrum:
      return {weighted(9, 268'80), weighted(11, 336'00), hp, weighted(129, 153'00), ratio(94, fraction),
              weighted(97, 210'00), series(99, {2969, 34604, 308972}), code_214(5000)};
    // The official seal comes here and has no attributes.
    default:
      return {};
  }
  // clang-format on
}

Equipment Piece(int family, int tier) {
  const auto type = static_cast<ItemType>(kFirstType + family);
  const int first_id = 1001 + kTiers * family;
  // The stage picks the picture: it is added to the first id for the icon, and the first piece
  // also moves its shape on by 100 for each stage.
  const int stage = Band(tier, {6, 13, 21, 30, 40});
  Equipment piece = {
      .id = first_id + tier - 1,
      .type = type,
      .name = fmt::format("{}阶热血{}", tier, kPieceNames[family]),
      .desc = fmt::format("浸透勇士热血的{}，阶数越高，威力越强。", kPieceNames[family]),
      .quality = 4 + Band(tier, {5, 10}),
      .suit_type = 4,
      .tier = tier,
      .order = tier,
      .sell_buy_type = 3,
      .attrs = Attrs(type, tier),
      .conds = {{kLevel, 1}},
  };
  // The seal leaves before the icon, price and effects are set, so these keep the defaults of
  // Equipment.
  if (type == ItemType::itWarmBloodOfficialSeal) {
    piece.desc = "象征身份与功勋的官印。";
    return piece;
  }
  piece.icon = first_id + stage;
  piece.price = 1'250'000 * PriceUnits(tier);
  piece.effect = 25;
  piece.tip_effect = 1213;
  // Adds what sets the female version apart. MaleGodNail starts from the result, so a change here
  // reaches it too unless it is overwritten there.
  if (type == ItemType::itWarmBloodGodNail) {
    piece.name += "(女)";
    piece.shape = 21011 + 100 * stage;
    piece.suit_type = 3;
    piece.price *= 2;
    piece.conds.push_back({kGender, 1});
  }
  return piece;
}

// Male roles have the highest tier only.
Equipment MaleGodNail() {
  // Attributes, price, quality and suit are those of the female piece of tier 50. The name is
  // built anew because the copied one already ends in (女).
  Equipment piece = Piece(0, kTiers);
  piece.id = 1000;
  piece.name = fmt::format("{}阶热血{}(男)", kTiers, kPieceNames[0]);
  piece.icon = 956;
  piece.shape = 21510;
  // Relies on Piece pushing the gender condition last. Another condition after it would be the one
  // changed here.
  piece.conds.back().value = 0;
  return piece;
}

}  // namespace

std::vector<Equipment> WarmBloodEquipment() {
  std::vector<Equipment> pieces = {MaleGodNail()};
  // Together with the male piece this makes 351 items with the ids 1000 to 1350. The luxury
  // equipment starts at 1351, so there is no room for another family or tier without moving ids.
  for (int family = 0; family < std::ssize(kPieceNames); ++family) {
    for (int tier = 1; tier <= kTiers; ++tier) pieces.push_back(Piece(family, tier));
  }
  return pieces;
}

}  // namespace tavo::generate
