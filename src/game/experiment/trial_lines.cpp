/*
 * Turns one floor's table row into what the trial's screens show: hourly earnings, the item each
 * is paid in, and the first requirement missed. Nothing is kept between calls, and functions that
 * take a row accept null as a floor without data.
 */
#include "game/experiment/trial_lines.h"

#include "game/experiment/experiment_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int64_t kSecondsAnHour = 3600;
constexpr int64_t kTenMinutesAnHour = 6;

}  // namespace

int TrialAwardItem(const Award& row) {
  if (row.IsItem()) return row.id;
  // A type without a virtual item falls back to the row's item_id.
  return ItemData::GetVirtualItemId(row.type).value_or(row.item_id);
}

std::array<TrialHourly, 4> TrialHourlyLines(const TrialTable::Floor* row) {
  std::array<TrialHourly, 4> lines{};
  if (!row) return lines;
  if (!row->moneys.empty()) {
    lines[0] = {TrialAwardItem(row->moneys.front()), row->moneys.front().count * kSecondsAnHour};
  }
  // A short list leaves its lines at zero, and a longer one is cut to three; a count of 2 becomes
  // 12 an hour.
  for (size_t i = 0; i < 3 && i < row->gjawards.size(); ++i) {
    lines[i + 1] = {TrialAwardItem(row->gjawards[i]), row->gjawards[i].count * kTenMinutesAnHour};
  }
  return lines;
}

bool TrialHasEarnings(const TrialTable::Floor* row) { return row && !row->moneys.empty() && !row->gjawards.empty(); }

const TrialTable::Floor* TrialRowOrFirst(int floor) {
  const TrialTable& table = Config(TrialConfig);
  const TrialTable::Floor* row = table.Row(floor);
  return row ? row : table.Row(1);
}

std::string TrialUnmetText(const TrialTable::Floor* row) {
  if (!row) return {};
  const RoleData& role = RoleData::Instance();
  const TrialTable::Conditions& need = row->conditions;
  // A requirement of 0 asks for nothing, and the order of the checks decides which text wins.
  if (need.level > 0 && need.level > role.GetAttr(OBJ_ATTR::CREATURE_LEVEL))
    return Language::Experiment::Trial::LevelShort;
  if (need.circle > 0 && need.circle > role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE))
    return Language::Experiment::Trial::CircleShort;
  if (need.swinglv > 0 && need.swinglv > role.GetAttr(OBJ_ATTR::ACTOR_SWING_LEVEL))
    return Language::Experiment::Trial::WingShort;
  return {};
}

}  // namespace tavo
