/*
 * Turns the stored server data and the configuration of the event activities into rows that pages
 * can draw. Most list queries walk the configured rows in order, count them from 1, and use that
 * number to find the matching claim bit or server entry. The growth competitions compare two
 * pairs, the role's own values and a row's requirement, which must be expressed in the same unit.
 * Queries that return a reference give either stored data or a static empty value, so callers
 * always have something to read.
 */
#include "game/activity_brilliant/event/activity_event_queries.h"

#include <algorithm>
#include <cmath>

#include "base/time_util.h"
#include "config/client_global_cfg.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/common/common_strings.h"
#include "game/deify/deify_data.h"
#include "game/god_furnace/god_furnace_data.h"
#include "game/role/role_data.h"
#include "game/stone/stone_data.h"
#include "game/time/time_ctrl.h"
#include "game/wing/wing_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using namespace ActQuery;

const Value& DataOf(ACT_ID act_id) { return ActivityBrilliantData::GetActData(act_id); }
const Value& ConfigOf(ACT_ID act_id) { return ActQuery::ConfigOf(ActNum(act_id)); }

// Without a configuration manager the factor is 1, which leaves the power requirements unscaled.
int64_t PowerRate() { return ConfigManager::Find() ? Config(CLIENT_GAME_GLOBAL_CFG).power_rate : 1; }

// The boss-kill row of an `indx`, the last when several have it, with its key.
std::pair<const Value*, std::string> BossRow(int indx) {
  // Array items are scanned before keyed members and a later match replaces an earlier one, so a
  // keyed row wins over an array row with the same indx. An array row gets its position from 1 as
  // key: the third item yields "3". The pointer leads into the stored configuration and owns
  // nothing.
  std::pair<const Value*, std::string> found{nullptr, {}};
  const Value& rows = ConfigOf(ACT_ID::BOSS)["bosscfg"];
  for (size_t i = 0; i < rows.Items().size(); ++i) {
    if (rows.Items()[i]["indx"].AsInt() == indx) found = {&rows.Items()[i], std::to_string(i + 1)};
  }
  for (const Value::Member& member : rows.Members()) {
    if (member.value["indx"].AsInt() == indx) found = {&member.value, member.key};
  }
  return found;
}

}  // namespace

bool CompetitionRow::Reached() const {
  // Competitions with a single value have 0 as the second number on both sides, so their second
  // test passes by itself and the first decides.
  const auto [need1, need2] = ActEventQueries::GetJingJiGearValue(act_id, cfg);
  return need1 <= condition_1 && need2 <= condition_2;
}

// With a count of 5 and 4 already received, one reward is left and the row can be claimed; at 5
// received it cannot. has_sign is not consulted: without a record sign is 0, so this can still be
// true, and a page must look at has_sign separately.
bool CompetitionRow::Claimable() const { return sign == 0 && cfg["count"].AsInt() > receive_count && Reached(); }

namespace ActEventQueries {

// --- Login, sign-in and notices

std::optional<std::vector<LoginDayRow>> GetDengluRewardList() {
  // No value means the activity has no configuration; an empty list means it has one without
  // reward days.
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::DL)) return std::nullopt;
  const Value& sign = DataOf(ACT_ID::DL)["sign"];
  std::vector<LoginDayRow> rows;
  int i = 0;
  for (const Value* day : EntriesOf(ConfigOf(ACT_ID::DL)["award"])) {
    ++i;
    rows.push_back(
        {.cfg = *day, .index = i, .sign = sign.IsNull() ? 0 : Bit(sign.AsInt64(), i), .has_sign = !sign.IsNull()});
  }
  return rows;
}

int GetDengluOpenDay() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::DL);
  if (!cfg) return 1;
  const double start = static_cast<double>(TimeUtil::NowDayTimeStart(cfg->beg_time));
  const int days = static_cast<int>(EntriesOf(cfg->config["award"]).size());
  // Part days round up: 1.5 days after the start gives day 2, and 10.2 days gives 11, which the
  // clamp lowers to 7 if there are 7 rewards. At the very start the quotient is 0 and is raised to
  // day 1.
  const int day = static_cast<int>(std::ceil((TimeCtrl::GetServerTime() - start) / 86400));
  // The upper bound is at least 1 even with no rewards, because std::clamp needs its bounds in
  // order.
  return std::clamp(day, 1, std::max(days, 1));
}

std::vector<SignInDay> GetDLJSData() {
  std::vector<SignInDay> rows;
  const int logged = DataOf(ACT_ID::DLJS)["dl_day"].AsInt();
  int k = 0;
  for (const Value* day : EntriesOf(ConfigOf(ACT_ID::DLJS)["award"])) {
    ++k;
    // The count of logged days is the same in each row; only the claim flag and the award belong
    // to the day.
    rows.push_back({.dl_day = logged, .is_lq = GetDLJSRewardSign(k), .award = ActAwards(*day)});
  }
  return rows;
}

int GetDLJSRewardSign(int k) { return Bit(DataOf(ACT_ID::DLJS)["lq_sign"].AsInt64(), k); }

int GetDLJSRewardIndex() {
  const int days = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::DLJS)
                       ? static_cast<int>(EntriesOf(ConfigOf(ACT_ID::DLJS)["award"]).size())
                       : 1;
  int first = 1;
  // Finds the first unclaimed day. With 7 days and the first 3 claimed it stops at 4; with all 7
  // claimed it stops at 8, since that bit is unset, and the limit below brings it back to 7.
  for (int k = 1; k <= 32; ++k) {
    if (GetDLJSRewardSign(k) == 0) {
      first = k;
      break;
    }
  }
  return std::min(first, std::max(days, 1));
}

bool GetNoticeActRecSign(int day) {
  // Leaves before the record is read, so the bit lookup only gets days from 1 to 30.
  if (day < 1 || day > 30) return true;
  return Bit(DataOf(ACT_ID::GG)["sign"].AsInt64(), day) == 1;
}

// The notice's text comes with the activity's configuration.
std::string GetGGRecord() { return ConfigOf(ACT_ID::GG)["hggg_record"].AsString(); }

// --- Boss kills

std::vector<BossGroup> GetBossKillList() {
  std::vector<BossGroup> groups;
  const Value& data = DataOf(ACT_ID::JDBS);
  const int64_t awake = data["boss_awake_tag"].AsInt64();
  for (int i = 1; i <= data["boss_count"].AsInt(); ++i) {
    // Two kinds of marks meet here: awake is one number shared by the groups and read at the
    // group's position, while each group has its own number of kill bits. A group of 3 bosses gets
    // 3 flags in killed.
    BossGroup group{.boss_num = At(data["boss_num"], i).AsInt(), .awake_sign = BitN(awake, i)};
    const int64_t killed = At(data["boss_kill_tag"], i).AsInt64();
    for (int j = 1; j <= group.boss_num; ++j) group.killed.push_back(Bit(killed, j));
    groups.push_back(std::move(group));
  }
  return groups;
}

std::vector<std::string> GetBossNameTypeList() {
  std::vector<const Value*> rows = EntriesOf(ConfigOf(ACT_ID::BOSS)["bosscfg"]);
  // Only pointers are moved, and the configured rows keep their place. Rows with equal indx stay
  // in their configured order, and each gives a name, whereas BossRow settles on one of them.
  std::ranges::stable_sort(rows, {}, [](const Value* row) { return (*row)["indx"].AsInt(); });
  std::vector<std::string> names;
  for (const Value* row : rows) names.push_back((*row)["type_desc"].AsString());
  return names;
}

const Value& GetBossGrades(int indx) {
  static const Value none = Value::Object();
  const Value* row = BossRow(indx).first;
  return row ? *row : none;
}

const Value& GetBossKilldataByIndex(int indx) {
  static const Value none = Value::Object();
  const auto [row, key] = BossRow(indx);
  if (!row) return none;
  const Value& list = DataOf(ACT_ID::BOSS)["boss_list"];
  // A numbered key addresses a position or a bracket key alike.
  const bool numbered = !key.empty() && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
  // Key "3" is looked up as position 3, while a key with other characters is looked up by name.
  // The key comes from the configuration, so the server's boss_list has to be keyed the same way.
  const Value& entry = numbered ? At(list, std::atoi(key.c_str())) : list[key];
  return entry.IsTable() ? entry : none;
}

std::optional<std::string> GetBossModBossTipsByIndex(int indx) {
  const auto [row, key] = BossRow(indx);
  if (!row) return std::nullopt;
  // Returns the key of the row, which need not equal its indx: an indx of 7 on the second array
  // row gives "2".
  return key;
}

std::string GetBossViewStrByIndex(int indx) {
  const Value* row = BossRow(indx).first;
  // Rows without a view_str, and an indx with no row, lead to the wild boss page.
  return row && (*row).Has("view_str") ? (*row)["view_str"].AsString() : "NewlyBossView#Wild#WildBoss";
}

// --- Growth competitions and rankings

std::vector<std::string> GetJingJiCollNameList() {
  std::vector<std::string> names;
  for (const ActivityBrilliantData::Competition& entry : ActivityBrilliantData::JINGJI_COLL) {
    const std::optional<std::string> tab = ActivityBrilliantData::GetTabName(ActNum(entry.act_id));
    // The tab name comes first, then the entry's own name, then an empty text. An entry is never
    // skipped, so positions in the result match JINGJI_COLL.
    names.push_back(tab ? *tab : entry.act_name ? entry.act_name : "");
  }
  return names;
}

std::vector<CompetitionRow> GetJingJiGearList(int act_id, bool sort) {
  // The role's values are read once and copied into the rows, so a row is a snapshot: Reached()
  // keeps answering from these numbers until the list is built again.
  const auto [own1, own2] = GetJingJiGearConditions(act_id);
  const Value& data = ActivityBrilliantData::GetActData(act_id);
  const Value& sign = data["sign"];
  std::vector<CompetitionRow> rows;
  int i = 0;
  for (const Value* row : EntriesOf(ActQuery::ConfigOf(act_id)["std_awards"])) {
    ++i;
    rows.push_back({.cfg = *row,
                    .index = i,
                    .act_id = act_id,
                    .condition_1 = own1,
                    .condition_2 = own2,
                    .receive_count = At(data["receive_count_list"], i).AsInt(),
                    .sign = sign.IsNull() ? 0 : Bit(sign.AsInt64(), i),
                    .has_sign = !sign.IsNull()});
  }
  if (sort) {
    std::ranges::stable_sort(rows, [](const CompetitionRow& a, const CompetitionRow& b) {
      // Unclaimed rows come first, each group in configured order: signs 1, 0, 0 give the rows 2,
      // 3, 1.
      return std::tie(a.sign, a.index) < std::tie(b.sign, b.index);
    });
  }
  return rows;
}

// A war pet's stage: a tenth of its level, rounded up, and at least 1.
int64_t WarPetJie(int64_t level) { return std::max<int64_t>(1, (level + 9) / 10); }

std::pair<int64_t, int64_t> GetJingJiGearConditions(int act_id) {
  const RoleData* role = RoleData::Find();
  // An unknown id is replaced by BSJD, which has no case here and so falls to the default of two
  // zeros.
  switch (ToActId(act_id).value_or(ACT_ID::BSJD)) {
    case ACT_ID::DJJJ:
      return role ? std::pair{role->GetAttr(OBJ_ATTR::CREATURE_LEVEL), role->GetAttr(OBJ_ATTR::ACTOR_CIRCLE)}
                  : std::pair<int64_t, int64_t>{0, 0};
    case ACT_ID::CBJJ: return {WingData::GetWingJie().first, 0};
    case ACT_ID::BSJJ: return {GodFurnaceData::GetSlotLevel(GodFurnaceData::Slot::GemStonePos), 0};
    case ACT_ID::HZJJ: return {GodFurnaceData::GetSlotLevel(GodFurnaceData::Slot::DragonSpiritPos), 0};
    // With no war pet level known, 0 goes in and the stage comes out as 1, the lowest.
    case ACT_ID::ZCJJ: return {WarPetJie(ActivityBrilliantData::WarPetLevels().FirstAnswer().value_or(0)), 0};
    case ACT_ID::RXJJ: return {ActivityBrilliantData::GetOtherPower(act_id), 0};
    case ACT_ID::ZLJJ: return {role ? role->GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER) : 0, 0};
    case ACT_ID::JBJJ: return {StoneData::GetStoneAllLevel(), 0};
    case ACT_ID::SHJJ: return {DeifyData::GetLevel(), 0};
    default: return {0, 0};
  }
}

// Converts a row's requirement into the unit that GetJingJiGearConditions uses for the same
// activity. A competition added to one switch needs its case in the other, or Reached() compares a
// real value with 0.
std::pair<int64_t, int64_t> GetJingJiGearValue(int act_id, const Value& row) {
  const int64_t value = row["value"].AsInt64();
  switch (ToActId(act_id).value_or(ACT_ID::BSJD)) {
    case ACT_ID::DJJJ: {
      // Rows without value2 take their second requirement from value.
      const Value& second = row.Has("value2") ? row["value2"] : row["value"];
      return {row["value1"].AsInt64(), second.AsInt64()};
    }
    case ACT_ID::CBJJ: return {WingData::GetWingJie(static_cast<int>(value)).first, 0};
    // The requirement is configured as a level but compared as a stage: level 25 becomes stage 3,
    // and a pet of level 21 is already at stage 3, so it meets it.
    case ACT_ID::ZCJJ: return {WarPetJie(value), 0};
    case ACT_ID::RXJJ:
    // The configured power is multiplied by the global rate: 500 at a rate of 10 requires 5000.
    case ACT_ID::ZLJJ: return {value * PowerRate(), 0};
    case ACT_ID::BSJJ:
    case ACT_ID::HZJJ:
    case ACT_ID::JBJJ:
    case ACT_ID::SHJJ: return {value, 0};
    default: return {0, 0};
  }
}

const Value& GetJingJiRankingList(int act_id) {
  static const Value none = Value::Array();
  const Value& list = ActivityBrilliantData::GetActData(act_id)["rank_list"];
  return list.IsTable() ? list : none;
}

std::vector<GmhdRow> GetGMHDData() {
  std::vector<GmhdRow> rows;
  const Value& ranked = DataOf(ACT_ID::GMHD)["rank_list"];
  int k = 0;
  // The configuration sets the number of places, and the server's list only fills in holders by
  // position. Three configured places give three rows even if one player is ranked.
  for (const Value* place : EntriesOf(ConfigOf(ACT_ID::GMHD)["rankings"])) {
    ++k;
    const Value& holder = At(ranked, k);
    rows.push_back({.index = k,
                    .name = holder[1].AsString(),
                    .cz_money = holder[2].AsInt64(),
                    .money = (*place)["count"].AsInt64(),
                    .award = ActAwards((*place)["award"])});
  }
  return rows;
}

// --- Red packets

int64_t GetRedPacketIntegral() { return DataOf(ACT_ID::FHB)["red_packet_integral"].AsInt64(); }

std::optional<std::vector<RedPacketRecord>> GetRedPacketRrecord() {
  const std::string text = DataOf(ACT_ID::FHB)["red_packet_record"].AsString();
  // An empty record gives no value rather than an empty list, so a caller can tell it from parsed
  // text.
  if (text.empty()) return std::nullopt;
  std::vector<RedPacketRecord> rows;
  for (const ActRecord& record : ActivityBrilliantData::ParseRewardRecord(text)) {
    // The type is needed twice, as a number in the row and to look up the packet's name. Text that
    // is no number becomes 0 through atoi.
    const int type = std::atoi(record.Field(3).c_str());
    rows.push_back({.index = record.Field(0),
                    .name = record.Field(1),
                    .flag = std::atoi(record.Field(2).c_str()),
                    .type = type,
                    .gold = record.Field(4),
                    .red_name = ActivityBrilliantData::GetRedPackName(type)});
  }
  return rows;
}

}  // namespace ActEventQueries
}  // namespace tavo
