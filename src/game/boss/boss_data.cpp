#include "game/boss/boss_data.h"

#include "base/clock.h"
#include "base/lookup.h"
#include "game/common/remind_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const BossData::Bosses& ListOf(const std::map<int, BossData::Bosses>& lists, int key) {
  static const BossData::Bosses kNone;
  const auto* list = FindIn(lists, key);
  return list ? *list : kNone;
}

uint64_t BitOf(int row) { return row >= 0 && row < 64 ? uint64_t{1} << row : 0; }

}  // namespace

const MonsterConfig& BossInfo::Monster() const { return BossData::GetMosterCfg(boss_id); }

bool BossInfo::IsAlive() const { return refresh_time <= NOW_TIME; }

const MonsterConfig& BossData::GetMosterCfg(int monster_id) {
  static const MonsterConfig kEmpty;
  const MonsterConfig* row = FindIn(Config(StdMonster), monster_id);
  return row ? *row : kEmpty;
}

std::optional<float> BossData::GetMosterModelCfg(int model_id) {
  auto& scales = Instance().model_scales_;
  if (scales.empty()) {
    for (const auto& [id, row] : Config(StdMonster)) {
      float& scale = scales.try_emplace(row.modelid, 1).first->second;
      scale = row.modelScale.value_or(scale);
    }
  }
  const float* scale = FindIn(scales, model_id);
  return scale ? std::optional(*scale) : std::nullopt;
}

const BossData::Bosses& BossData::GetSceneBossListByType(int boss_type) {
  return ListOf(Instance().by_type_, boss_type);
}

const BossData::Bosses& BossData::GetSceneBossListBySceneId(int scene_id) {
  return ListOf(Instance().by_scene_, scene_id);
}

std::vector<int> BossData::GetOneSceneBossList(int scene_id) {
  std::vector<int> alive;
  for (const auto& [boss_id, boss] : GetSceneBossListBySceneId(scene_id)) {
    if (boss.IsAlive()) alive.push_back(boss_id);
  }
  return alive;
}

void BossData::SetSceneBossList(const std::vector<BossRecord>& boss_list) {
  for (const BossRecord& boss : boss_list)
    by_type_[boss.boss_type][boss.boss_id] = by_scene_[boss.scene_id][boss.boss_id] = BossInfo{boss};
  using namespace RemindName;
  for (const char* name : {WildBossKill, CircleBossKill, VipBossKill, XinghunBossKill}) RecountRemind(name);
  DispatchEvent(UPDATE_BOSS_DATA);
}

std::optional<int> BossData::GetRemindex(int boss_type, int boss_id) {
  const auto* rows = FindIn(Config(ModBossConfig), boss_type);
  const FieldBossConfig* row = rows ? FindBy(*rows, &FieldBossConfig::BossId, boss_id) : nullptr;
  return row ? std::optional(static_cast<int>(row - rows->data()) + 1) : std::nullopt;
}

bool BossData::GetRemindFlag(int boss_type, int row) {
  return GetOneTypeRemindInt64Value(boss_type).value_or(0) & BitOf(row);
}

void BossData::SetOneTypeRemindFlag(int boss_type, int row, bool is_off) {
  if (uint64_t* flags = FindIn(remind_flags_, boss_type)) *flags = is_off ? *flags | BitOf(row) : *flags & ~BitOf(row);
}

std::optional<uint64_t> BossData::GetOneTypeRemindInt64Value(int boss_type) {
  const uint64_t* flags = FindIn(Instance().remind_flags_, boss_type);
  return flags ? std::optional(*flags) : std::nullopt;
}

void BossData::SetAllRemindFlag(const std::vector<BossRemindFlags>& flag_list) {
  for (const auto& [boss_type, value] : flag_list) remind_flags_[boss_type] = value;
}

std::optional<BossData::SceneLeftTime> BossData::GetSceneLeftTime(int cal_time_type) {
  const auto* time = Find() ? FindIn(Find()->scene_left_times_, cal_time_type) : nullptr;
  return time ? std::optional(*time) : std::nullopt;
}

void BossData::SetSceneLeftTime(int cal_time_type, SceneLeftTime time) {
  scene_left_times_[cal_time_type] = time;
  DispatchEvent(SCENE_LEFT_TIME);
}

const BossData::WorldBossRanks& BossData::GetWorldBossRank() {
  static const WorldBossRanks none;
  return Find() ? Find()->world_boss_ranks_ : none;
}

void BossData::SetWorldBossRank(WorldBossRanks ranks) {
  world_boss_ranks_ = std::move(ranks);
  DispatchEvent(BOSS_RAKNING_CHANGE);
}

}  // namespace tavo
