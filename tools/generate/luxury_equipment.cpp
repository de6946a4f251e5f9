// Luxury equipment: the submachine gun, the open car and the crown.
#include <fmt/format.h>

#include <algorithm>

#include "tools/generate/equipment.h"

namespace tavo::generate {
namespace {

struct Family {
  ItemType type;
  const char* name;
  // A family takes one id for each tier, counted up from first_id, and first_price is the price of
  // tier 1.
  int first_id, tiers, suit_type, tip_effect, first_price;
};

// The id ranges follow one another without overlap: 1351 to 1400, 1401 to 1450 and 1451 to 1474.
// More tiers for a family would run into the next one's ids, and the catalogue refuses an id that
// is taken.
constexpr Family kFamilies[] = {
    {ItemType::itSubmachineGun, "冲锋枪", 1351, 50, 5, 1210, 937'500},
    {ItemType::itOpenCar, "敞篷车", 1401, 50, 5, 1210, 937'500},
    {ItemType::itAnCrown, "皇冠", 1451, 24, 6, 1211, 375'000},
};

// 6 at tier 1. Each tier adds a step, and the step itself rises faster from band to band.
int64_t PriceSteps(int tier) {
  // Tier 1 skips the loop and gives 6. Piece divides by that value, so the price of tier 1 is
  // exactly first_price. Both first prices are multiples of 6, so the division leaves no remainder
  // at any tier.
  int64_t step = 6;
  int64_t sum = step;
  for (int k = 2; k <= tier; ++k) {
    step += 2 + Band(k, {4, 8, 12, 20});
    sum += step;
  }
  return sum;
}

std::vector<Attr> Attrs(ItemType type, int tier) {
  const auto grown = [&](int code, int64_t thousandths) {
    // The coefficient is in thousandths for each tier, before acceleration: 2250'000 adds 2250 a
    // tier. Whole numbers keep fractions such as 14726.25 exact until the one rounding here.
    return Attr{code, DivideRounded(thousandths * (5 * tier + Acceleration(tier)), 5'000)};
  };
  const auto fifths = [](int code, int count, Attr upper) {
    // Works from the finished, already rounded amount of another attribute, which is why attack
    // and defence are computed before the lists that use them.
    return Attr{code, DivideRounded(count * upper.amount, 5)};
  };
  const auto code_215 = [&](int base) {
    return Attr{215, DivideRounded(base * (16 * tier + 3 * Acceleration(tier)), 16)};
  };
  const auto code_225 = [&](int first, int cap) {
    // With first at 165, tier 1 gives 165 and tier 11 gives 990; from tier 12 on the value is the
    // cap, 1100.
    return Attr{225, tier < 12 ? DivideRounded(first * (tier + 1), 2) : cap};
  };
  // In thousandths, and level from tier 19: a step of 6 goes from 12 (0.012) at tier 1 to 120
  // (0.12).
  const auto code_230 = [&](int step) { return Attr{230, step * std::min(tier + 1, 20), true}; };
  const auto linear = [&](int code, int step) { return Attr{code, step * std::min(tier, 30)}; };

  // clang-format off
  if (type == ItemType::itSubmachineGun) {
    const Attr attack = grown(11, 2250'000);
    return {fifths(9, 1, attack), attack, grown(5, 33330'000), linear(236, 80), grown(237, 14726'250),
            code_215(4480), code_225(165, 1100), code_230(6)};
  }
  if (type == ItemType::itOpenCar) {
    const Attr attack = grown(11, 1800'000);
    const Attr defence = grown(23, 2040'000);
    return {fifths(9, 1, attack), attack, fifths(21, 1, defence), defence, grown(237, 8400'000),
            grown(238, 5854'275), linear(239, 32), code_215(2560), code_225(165, 1100), code_230(5)};
  }
  // Whatever is neither of the two types above ends here, so a new family needs a branch of its
  // own before this point.
  const Attr attack = grown(11, 1650'000);
  const Attr defence = grown(23, 1402'500);
  return {fifths(9, 2, attack), attack, fifths(21, 2, defence), defence, grown(238, 4112'325),
          linear(239, 16), code_215(4320), code_225(90, 600), code_230(3)};
  // clang-format on
}

// The first ten tiers are worn from the second circle, and every ten tiers after them ask one circle more, up to the
// sixth for the last.
int WornFromCircle(int tier) { return 2 + (tier - 1) / 10; }

// An icon lasts five tiers and there are six to a family, so tiers 26 and up share the last: 1356
// for the first family. The price is multiplied before it is divided, to lose nothing to
// whole-number division.
Equipment Piece(const Family& family, int tier) {
  return {
      .id = family.first_id + tier - 1,
      .type = family.type,
      .name = fmt::format("{}阶神豪{}", tier, family.name),
      .desc = fmt::format("尽显豪气的{}，集齐同套豪装可激活套装属性。", family.name),
      .quality = 3 + Band(tier, {3, 7, 12}),
      .icon = family.first_id + std::min((tier - 1) / 5, 5),
      .suit_type = family.suit_type,
      .tier = tier,
      .order = tier,
      .sell_buy_type = 4,
      .price = family.first_price * PriceSteps(tier) / PriceSteps(1),
      .effect = 24,
      .tip_effect = family.tip_effect,
      .attrs = Attrs(family.type, tier),
      .conds = {{kMinCircle, WornFromCircle(tier)}},
  };
}

}  // namespace

std::vector<Equipment> LuxuryEquipment() {
  std::vector<Equipment> pieces;
  for (const Family& family : kFamilies) {
    for (int tier = 1; tier <= family.tiers; ++tier) pieces.push_back(Piece(family, tier));
  }
  return pieces;
}

}  // namespace tavo::generate
