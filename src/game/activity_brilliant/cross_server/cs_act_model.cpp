/*
 * Turns a server record into ranking data, a personal level and a red dot, then tells the
 * listeners. Each ServerProtocol override runs the base one first, which only replaces data_, then
 * derives its own state and dispatches its data event last, so listeners read finished state. Init
 * has to come before the first record, since it supplies the configuration that tiers and rewards
 * are read from.
 */
#include "game/activity_brilliant/cross_server/cs_act_model.h"

#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_table.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/common/remind_manager.h"

namespace tavo {
namespace {

constexpr int kDefaultEffect = 309;

}  // namespace

// --- CSActModel

void CSActModel::Init(const ActivityBrilliantCfg& act_cfg) {
  act_cfg_ = act_cfg;
  act_id_ = act_cfg.act_id;
  act_name_ = act_cfg.act_name;
  client_cfg_ = FindActRow(act_id_);
  data_ = {};
  is_valid_ = true;
  remind_num_ = 0;
}

void CSActModel::Delete() {
  RemoveAllEventlist();
  is_valid_ = false;
}

bool CSActModel::HasRemind() const { return client_cfg_ && !client_cfg_->remind_param.empty(); }

void CSActModel::ServerProtocol(const Value& record) {
  data_ = {};
  // In each entry, key 1 is the name and key 2 the amount. The order is kept, because the placing
  // into tiers depends on it.
  for (const Value* entry : ActQuery::EntriesOf(record["rank_list"])) {
    data_.rank_list.push_back({.name = (*entry)[1].AsString(), .amount = (*entry)[2].AsInt64()});
  }
  data_.mine_rank = record["mine_rank"].AsInt64();
  data_.mine_num = record["mine_num"].AsInt64();
  data_.lingqu_flag = record["lingqu_flag"].AsInt64();
}

void CSActModel::SetRemindNum(int count, bool always_tell) {
  // always_tell forces the recount and the event even for an equal count. The new count is stored
  // before either, so a listener calling GetRemindNum sees it.
  if (count == remind_num_ && !always_tell) return;
  remind_num_ = count;
  RecountRemind(RemindName::CSHonorActXFRY);
  DispatchEvent(REMIND_CHANGE);
}

// --- CSHonorActModel

void CSHonorActModel::Init(const ActivityBrilliantCfg& act_cfg) {
  CSActModel::Init(act_cfg);
  rank_data_list_.clear();
  cur_person_level_ = 1;
}

std::vector<CSJoinAward> CSHonorActModel::JoinAwards() const {
  std::vector<CSJoinAward> rows;
  for (const Value* row : ActQuery::EntriesOf(act_cfg_.config["join_award"])) {
    rows.push_back({.count = (*row)["count"].AsInt64(), .award = ActAwards((*row)["award"])});
  }
  return rows;
}

std::vector<CSRankTier> CSHonorActModel::RankingTiers() const {
  std::vector<CSRankTier> tiers;
  for (const Value* row : ActQuery::EntriesOf(act_cfg_.config["rankings"])) {
    tiers.push_back({.count = (*row)["count"].AsInt64(),
                     .max_get_count = (*row)["maxGetCount"].AsInt(),
                     .award = ActAwards((*row)["award"])});
  }
  return tiers;
}

int CSHonorActModel::GetEffectId() const {
  const Value& effect = act_cfg_.config["viewEffectId"];
  return effect.IsNull() ? kDefaultEffect : effect.AsInt();
}

// Stops at the first clear bit: for lingqu_flag 11 (binary 1011), bits 0 and 1 give level 3 and
// bit 3 is not counted. With the low eight bits all set the result is 9.
int CSHonorActModel::PersonLevelOf(int64_t lingqu_flag) {
  int level = 1;
  for (int bit = 0; bit < kPersonBits && ((lingqu_flag >> bit) & 1) != 0; ++bit) ++level;
  return level;
}

// The tiers must come in with empty role lists, as their sizes decide what room is left. With a
// tier of count 1000 for one role and one of 500 for two, the amounts 1500, 1200 and 300 land in
// tier 1, in tier 2 because tier 1 is full, and in none.
void CSHonorActModel::PlaceInTiers(std::vector<CSRankTier>& tiers, std::vector<CSRankEntry>& entries) {
  for (CSRankEntry& entry : entries) {
    entry.rank_level.reset();
    for (size_t t = 0; t < tiers.size(); ++t) {
      CSRankTier& tier = tiers[t];
      if (tier.count > entry.amount || std::ssize(tier.role_list) >= tier.max_get_count) continue;
      entry.rank_level = static_cast<int>(t) + 1;
      // Copied after rank_level is set, so the tier's copy carries it too.
      tier.role_list.push_back(entry);
      break;
    }
  }
}

void CSHonorActModel::ServerProtocol(const Value& record) {
  CSActModel::ServerProtocol(record);
  SetRankDataList();
  SetCurPersonLevel();
  DispatchEvent(data_event_);
}

void CSHonorActModel::SetRankDataList() {
  rank_data_list_ = RankingTiers();
  PlaceInTiers(rank_data_list_, data_.rank_list);
}

void CSHonorActModel::SetCurPersonLevel() {
  cur_person_level_ = PersonLevelOf(data_.lingqu_flag);
  SetPersonRewardRemind();
}

void CSHonorActModel::SetPersonRewardRemind() {
  const std::vector<CSJoinAward> rows = JoinAwards();
  const size_t level = static_cast<size_t>(cur_person_level_);
  // The level is one past the claimed rewards, so level - 1 indexes the next in line. With 3 rows
  // all claimed the level is 4, and the count is 0.
  const int count = level <= rows.size() && rows[level - 1].count <= data_.mine_num ? 1 : 0;
  SetRemindNum(count, false);
}

// --- CSGoldZpActModel

void CSGoldZpActModel::ServerProtocol(const Value& record) {
  CSActModel::ServerProtocol(record);
  SetPersonRewardRemind();
  DispatchEvent(CZRY_DATA_CHANGE);
}

// The count stays 0, yet each record still causes a recount and REMIND_CHANGE.
void CSGoldZpActModel::SetPersonRewardRemind() { SetRemindNum(0, true); }

std::unique_ptr<CSActModel> MakeCSActModel(int act_id) {
  // The model keeps only a reference to the event, which therefore has to outlive it, as this
  // static one does. Any other act id gets the wheel model.
  if (act_id == ActNum(ACT_ID::XFRY)) return std::make_unique<CSHonorActModel>(CSActModel::XFRY_DATA_CHANGE);
  return std::make_unique<CSGoldZpActModel>();
}

}  // namespace tavo
