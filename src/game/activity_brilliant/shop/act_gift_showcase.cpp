/*
 * Keeps two showcases around one placeholder and shows one at a time, an effect or a dressed role.
 * Create comes first, as it places both; Show can then be called for one level after another.
 */
#include "game/activity_brilliant/shop/act_gift_showcase.h"

#include "game/activity_brilliant/act_query_kit.h"

namespace tavo {
namespace {

constexpr int kDefaultEffect = 7;

// Takes the placeholder by value, so the spot kept for Spot() stays unshifted.
Placeholder Shifted(Placeholder spot, Vec2 by) {
  spot.x += by.x;
  spot.y += by.y;
  return spot;
}

}  // namespace

void ActGiftShowcase::Create(const Placeholder& spot, float effect_scale) {
  spot_ = spot;
  effect_.Create(Shifted(spot, {15, 5}), {.effect_scale = effect_scale});
  role_.Create(Shifted(spot, {10, 100}), {.role_scale = 0.8f});
}

RoleDisplay* ActGiftShowcase::Show(const Value& level, int sex) {
  // Both are hidden first, so nothing of the level shown before remains when the type changes.
  effect_.Hide();
  role_.Hide();
  if (level["effect_type"].AsInt(1) == 1) {
    effect_.ShowEffect(level["effect_id"].AsInt(kDefaultEffect));
    return nullptr;
  }
  const Value& look = level["role_model_effect"];
  std::vector<int> bodies;
  for (const Value* entry : ActQuery::EntriesOf(look["yifu_model"])) bodies.push_back(entry->AsInt());
  role_.ShowRole(
      {.body = BySex(bodies, sex), .weapon = look["wuqi_model"].AsInt(), .wing = look["wing_model"].AsInt()});
  return role_.Display();
}

}  // namespace tavo
