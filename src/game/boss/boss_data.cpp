#include "game/boss/boss_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "config/growth_cfg.h"
#include "game/authenticate/authenticate_data.h"
#include "game/boss/boss_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/remind_manager.h"
#include "game/deify/deify_data.h"
#include "game/fuben/fuben_data.h"
#include "game/lunhui/lunhui_data.h"
#include "game/other/other_data.h"
#include "game/privilege/privilege_data.h"
#include "game/role/role_data.h"
#include "game/wing/wing_data.h"
#include "game/yuanshen/yuanshen_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zhanjiang/zhanjiang_data.h"
#include "game/zs_vip/zs_vip_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const BossData::Bosses& ListOf(const std::map<int, BossData::Bosses>& lists, int key) {
  static const BossData::Bosses kNone;
  const auto* list = FindIn(lists, key);
  return list ? *list : kNone;
}

uint64_t BitOf(int row) { return row >= 0 && row < 64 ? uint64_t{1} << row : 0; }

int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance().GetAttr(key); }

template <size_t N>
const char* At(const std::array<const char*, N>& texts, int64_t position) {
  return position >= 0 && position < static_cast<int64_t>(N) ? texts[position] : "";
}

std::string Number(double value) { return Format("%s", value); }

// One requirement: what it asks (0 for nothing), whether the role has it, and its text.
struct Requirement {
  int64_t need = 0;
  std::function<bool()> met;
  std::function<std::string(bool long_form)> text;
};

std::vector<Requirement> RequirementsOf(const BossCondition& c) {
  const auto at_least = [](int64_t need, int64_t held) { return [=] { return need <= held; }; };
  const auto pick = [](const auto& forms, bool long_form) { return long_form ? forms[0] : forms[1]; };
  return {
      {c.level, [n = c.level] { return n <= RoleAttr(OBJ_ATTR::CREATURE_LEVEL); },
       [n = c.level](bool) { return Format(Language::Boss::XXJi, n); }},
      {c.circle, [n = c.circle] { return n <= RoleAttr(OBJ_ATTR::ACTOR_CIRCLE); },
       [n = c.circle](bool) { return Format(Language::Boss::ZhuanFormat, n); }},
      {c.viplv, [n = c.viplv] { return n <= RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE); },
       [n = c.viplv](bool) { return n > 15 ? Format(Language::Boss::SVip, n - 15) : Format(Language::Boss::Vip, n); }},
      {c.zslv, at_least(c.zslv, ZsVipData::GetZsVipLv()),
       [n = c.zslv](bool) { return Format(Language::Boss::ZsVip, n); }},
      {c.swinglv, [n = c.swinglv] { return n <= RoleAttr(OBJ_ATTR::ACTOR_SWING_LEVEL); },
       [=](bool long_form) {
         return Format(pick(Language::Boss::Wing, long_form), WingData::GetWingJie(c.swinglv).first);
       }},
      {c.lhlv,
       [n = c.lhlv] {
         const LunHuiData* lunhui = LunHuiData::Find();
         const int64_t held = lunhui ? lunhui->GetLunGrade() * LunHuiData::kLevelsPerGrade + lunhui->GetLunLevel() : 0;
         return n <= held;
       },
       [=](bool long_form) {
         return Format(pick(Language::Boss::LunHui, long_form), LunHuiData::GetStepName(c.lhlv));
       }},
      {c.fslv, at_least(c.fslv, DeifyData::GetLevel()),
       [=](bool long_form) {
         const std::string phase = DeifyData::GetOfficeName(c.fslv).value_or("");
         const int stars = DeifyData::GetStep(c.fslv);
         return Format(pick(Language::Boss::Deify, long_form),
                       stars > 0 ? phase + std::to_string(stars) + Language::Boss::Star : phase);
       }},
      {c.daypay, [n = c.daypay] { return OtherData::Find() && n <= OtherData::Instance().GetDayChargeGoldNum(); },
       [n = c.daypay](bool) {
         const double rate = ChongzhiData::GetRechargeRate();
         return Format(Language::Boss::DayPay, Number(rate > 0 ? static_cast<double>(n) / rate : 0));
       }},
      {c.power,
       [n = c.power] {
         return n * Config(CLIENT_GAME_GLOBAL_CFG).power_rate <= RoleAttr(OBJ_ATTR::ACTOR_BATTLE_POWER);
       },
       [n = c.power](bool) { return Format(Language::Boss::Power, n * Config(CLIENT_GAME_GLOBAL_CFG).power_rate); }},
      {c.cardlv, [n = c.cardlv] { return PrivilegeData::IsTeQuan(n); },
       [n = c.cardlv](bool) { return std::string(At(Language::Boss::PrivilegeType, n)); }},
      {c.herolv, at_least(c.herolv, ZhanjiangCtrl::GetLevel(HERO_TYPE::ZC)),
       [=](bool long_form) {
         return Format(pick(Language::Boss::ZhanChong, long_form), ZhanjiangData::GetJie(c.herolv));
       }},
      {c.officelv, at_least(c.officelv, DeifyData::GetLevel()),
       [=](bool long_form) {
         return Format(pick(Language::Boss::Office, long_form), DeifyData::GetOfficeName(c.officelv).value_or(""));
       }},
      {c.yslv, at_least(c.yslv, YuanShenData::GetYuanShenLevel()),
       [=](bool long_form) {
         const auto table = FindConfig(YuanShenCfg);
         const YuanShenLevel* row = table ? FindIn(table->upgrade, c.yslv) : nullptr;
         return Format(pick(Language::Boss::YuanShen, long_form), row ? row->name : "");
       }},
      {c.gztzgrade,
       [n = c.gztzgrade] {
         const auto info = ZsVipData::GetInvestInfo(n);
         return info && info->buy_tag == 1;
       },
       [n = c.gztzgrade](bool) {
         const auto info = ZsVipData::GetInvestInfo(n);
         return info ? info->name : std::string();
       }},
      {c.appraisalScroe, at_least(c.appraisalScroe, AuthenticateData::GetTotalScore()),
       [n = c.appraisalScroe](bool) { return Format(Language::Boss::Appraisal, n); }},
  };
}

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

// --- Entry conditions

BossData::Check BossData::BossIsEnoughAndTip(const BossCondition* cond, bool long_form, bool want_text) {
  Check check;
  if (!cond) return check;
  for (const Requirement& requirement : RequirementsOf(*cond)) {
    if (requirement.need == 0) continue;
    if (want_text) check.text = requirement.text(long_form);
    check.met = check.met && requirement.met();
  }
  return check;
}

std::vector<PersonalBossEntry> BossData::SetPersonalBossList() {
  std::vector<PersonalBossEntry> list;
  const auto table = FindConfig(GameFubenCfg);
  if (!table) return list;
  const int today = OtherData::GetOpenServerDays();
  for (const PersonalBossFuben& row : table->fubenList) {
    if (row.openday && *row.openday > 1 && *row.openday > today) continue;
    PersonalBossEntry entry{.cfg = &row, .index = row.index, .fubenId = row.fubenId};
    entry.cd_time = FubenData::GetFubenCdTime(row.fubenId).value_or(0);
    if (!BossIsEnoughAndTip(row, false, false).met) {
      entry.state = PersonalBossEntry::Unmet;
    } else {
      entry.state = entry.cd_time - NOW_TIME <= 0 ? PersonalBossEntry::Enterable : PersonalBossEntry::CoolingDown;
    }
    list.push_back(entry);
  }
  std::stable_sort(list.begin(), list.end(), [](const PersonalBossEntry& a, const PersonalBossEntry& b) {
    return a.state != b.state ? a.state > b.state : a.index < b.index;
  });
  return list;
}

// --- Reminders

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

// --- The records of single kinds

void BossData::SetMergeBossState(const SCMergeBossState& message) {
  merge_boss_state_ = message.boss_state;
  DispatchEvent(MERGE_BOSS_STATE_CHANGE);
  if (merge_boss_state_ != 1) return;
  const auto table = FindConfig(CombineBossCfg);
  DispatchEvent(MERGE_BOSS_REFRESH, 1, table ? table->bossInfo.monid : 0);
}

const std::optional<std::vector<BossHurtRow>>& BossData::GetMergeBossRanking() {
  static const std::optional<std::vector<BossHurtRow>> kNone;
  return Find() ? Find()->merge_boss_ranking_ : kNone;
}

const std::map<int, BossData::MergeWorldBoss>& BossData::GetMoyuWorldBossList() {
  static const std::map<int, MergeWorldBoss> kNone;
  return Find() ? Find()->merge_world_bosses_ : kNone;
}

BossData::MergeWorldBoss BossData::GetMoyuWorldBossList(int merge_boss_id) {
  const MergeWorldBoss* boss = FindIn(GetMoyuWorldBossList(), merge_boss_id);
  return boss ? *boss : MergeWorldBoss{};
}

void BossData::SetMoyuWorldBossState(const SCMergeWorldBoss& message) {
  MergeWorldBoss& boss = merge_world_bosses_[message.merge_boss_id];
  boss = {message.merge_boss_id, message.state, message.times};
  DispatchEvent(MOYU_WORLD_BOSS_CHANGE);
  if (message.state == 1) DispatchEvent(MERGE_BOSS_REFRESH, 2, message.merge_boss_id);
}

void BossData::SetBossDie(const SCBossDied& message) {
  if (MergeWorldBoss* boss = FindIn(merge_world_bosses_, message.boss_id)) boss->state = 2;
}

std::optional<int> BossData::GetOnlineCount(int scene_id) {
  const int* count = FindIn(GetOnlineCount(), scene_id);
  return count ? std::optional(*count) : std::nullopt;
}

const std::map<int, int>& BossData::GetOnlineCount() {
  static const std::map<int, int> kNone;
  return Find() ? Find()->online_counts_ : kNone;
}

void BossData::SetOnlineCount(const SCBossOnlineCounts& message) {
  for (const auto& [scene_id, count] : message.online_count_list) online_counts_[scene_id] = count;
  DispatchEvent(ONLINE_COUNT_CHANGE);
}

void BossData::SetJinyanBossData(const SCJinyanBossInfo& message) {
  jinyan_ = JinyanBoss{message.times, message.cur_layer, message.old_layer, message.cur_index, message.next_time};
  DispatchEvent(JINYAN_BOSS_REFRESH);
}

std::optional<BossData::SceneLeftTime> BossData::GetSceneLeftTime(int cal_time_type) {
  const auto* time = Find() ? FindIn(Find()->scene_left_times_, cal_time_type) : nullptr;
  return time ? std::optional(*time) : std::nullopt;
}

void BossData::SetSceneLeftTime(const std::vector<BossSceneTime>& list) {
  scene_left_times_.clear();
  for (const BossSceneTime& time : list) scene_left_times_[time.cal_time_type] = {time.scene_id, time.end_time};
  DispatchEvent(SCENE_LEFT_TIME);
}

const BossData::WorldBossRanks& BossData::GetWorldBossRank() {
  static const WorldBossRanks none;
  return Find() ? Find()->world_boss_ranks_ : none;
}

void BossData::SetWorldBossRank(const std::vector<WorldBossRankRecord>& list) {
  for (auto& [group, bosses] : world_boss_ranks_) {
    for (auto& [position, rank] : bosses) rank.rank_list.clear(), rank.kill_people.clear();
  }
  for (const WorldBossRankRecord& record : list) {
    WorldBossRank& rank = world_boss_ranks_[record.group - 1][record.position - 1];
    for (const BossHurtRow& row : record.rank_list) rank.rank_list.push_back({row.rank, row.name, row.value});
    rank.kill_people = record.kill_people;
  }
  DispatchEvent(BOSS_RAKNING_CHANGE);
}

void BossData::SetMineWorldBossData(const std::vector<WorldBossMineRank>& list) {
  for (auto& [group, bosses] : world_boss_ranks_) {
    for (auto& [position, rank] : bosses) rank.mine_rank = 0;
  }
  for (const WorldBossMineRank& mine : list)
    world_boss_ranks_[mine.group - 1][mine.position - 1].mine_rank = mine.mine_rank;
  DispatchEvent(BOSS_RAKNING_CHANGE);
}

const std::vector<WorldBossStateRecord>& BossData::GetWorldBossState() {
  static const std::vector<WorldBossStateRecord> kNone;
  return Find() ? Find()->world_boss_states_ : kNone;
}

void BossData::SetWorldBossState(const std::vector<WorldBossStateRecord>& list) {
  world_boss_states_ = list;
  DispatchEvent(BOSS_RAKNING_CHANGE);
}

std::vector<BossData::TempleGroup> BossData::GetTempleBossData(int boss_type) {
  std::vector<TempleGroup> groups;
  const auto* rows = FindIn(Config(ModBossConfig), boss_type);
  if (!rows) return groups;
  const int today = OtherData::GetOpenServerDays();
  const Bosses& announced = GetSceneBossListByType(boss_type);
  for (size_t i = 0; i < rows->size(); ++i) {
    const FieldBossConfig& row = (*rows)[i];
    if (row.opensvrday.value_or(0) > today || !announced.contains(row.BossId) || !row.show) continue;
    auto group = std::ranges::find(groups, row.SceneId, &TempleGroup::scene_id);
    if (group == groups.end()) group = groups.insert(groups.end(), {row.SceneId, {}});
    group->by_level[row.bosslv].push_back({&row, static_cast<int>(i) + 1});
  }
  return groups;
}

}  // namespace tavo
