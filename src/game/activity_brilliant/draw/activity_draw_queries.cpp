/*
 * Turns the draw activities' data records and configuration into the rows, counts and costs that
 * their pages show. Nothing is cached here: each query reads the current record again, so a page
 * has to ask anew after a change. Lists are matched by position counted from 1, and claimed or won
 * marks are bits of one number at the same positions. Where a result is optional, none stands for
 * a missing configuration, an empty record text or nothing left to name, which callers can tell
 * apart from an empty list or a 0.
 */
#include "game/activity_brilliant/draw/activity_draw_queries.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/saturate.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/shending/shending_data.h"
#include "platform/platform.h"

namespace tavo::ActDrawQueries {
namespace {

using namespace ActQuery;

const Value& DataOf(ACT_ID act_id) { return ActivityBrilliantData::GetActData(act_id); }
// Takes the enum; queries that get their act id as a plain number call ActQuery::ConfigOf
// directly.
const Value& ConfigOf(ACT_ID act_id) { return ActQuery::ConfigOf(ActNum(act_id)); }
bool Configured(ACT_ID act_id) { return ActivityBrilliantData::GetActCfgByIndex(act_id) != nullptr; }

std::vector<ActRecord> Records(const Value& text) { return ActivityBrilliantData::ParseRewardRecord(text.AsString()); }
// Tells an empty text apart from a parsed list, for queries whose callers need to know that no
// record has come; Records gives a list either way.
std::optional<std::vector<ActRecord>> RecordsOrNone(const Value& text) {
  if (text.AsString().empty()) return std::nullopt;
  return Records(text);
}

// Rows of a list marked for an act: entry n takes bit n - 1 of the act's `sign`, none while it has no `sign`.
std::vector<ActCountRow> Marked(const Value& list, ACT_ID act_id) {
  // With sign 5, binary 101, entries 1 and 3 are marked and entry 2 is not. The index is the
  // entry's place in the configuration and has to be kept through sorting, as it is what ties a
  // row to its bit.
  const Value& sign = DataOf(act_id)["sign"];
  std::vector<ActCountRow> rows;
  int i = 0;
  for (const Value* entry : EntriesOf(list)) {
    ++i;
    rows.push_back(
        {.cfg = *entry, .index = i, .sign = sign.IsNull() ? 0 : Bit(sign.AsInt64(), i), .act_id = ActNum(act_id)});
  }
  return rows;
}

// Marks of 0 come before marks of 1, each group in configuration order: marks 1, 0, 0 give the
// rows 2, 3, 1.
void SortUnclaimedFirst(std::vector<ActCountRow>& rows) {
  std::ranges::stable_sort(rows, [](const ActCountRow& a, const ActCountRow& b) {
    return std::tie(a.sign, a.index) < std::tie(b.sign, b.index);
  });
}

std::vector<int> IntsOf(const Value& list) {
  std::vector<int> values;
  for (const Value* entry : EntriesOf(list)) values.push_back(entry->AsInt());
  return values;
}

// A null `open` means that the kind of firecracker has no count of opened ones; it then reads 0.
FirecrackerSlots Slots(const char* keys, const char* open, const char* count) {
  const Value& data = DataOf(ACT_ID::HDBP);
  return {.keys = IntsOf(data[keys]), .open_count = open ? data[open].AsInt() : 0, .count = data[count].AsInt()};
}

}  // namespace

// --- Wheels

int64_t GetXFZPDrawNum() { return DataOf(ACT_ID::XFZP)["draw_num"].AsInt64(); }
int64_t GetXFZPAllDrawNum() { return DataOf(ACT_ID::XFZP)["all_num"].AsInt64(); }
int64_t GetGoldTurnbleDrawNum() { return DataOf(ACT_ID::GOLDZP)["draw_num"].AsInt64(); }

std::optional<std::vector<ActCountRow>> GetTurntableRewardList() {
  if (!Configured(ACT_ID::GOLDZP)) return std::nullopt;
  std::vector<ActCountRow> rows = Marked(ConfigOf(ACT_ID::GOLDZP)["add_tms_award"], ACT_ID::GOLDZP);
  // The number of draws is the same in each row; it is repeated so that a row can be shown on its
  // own.
  for (ActCountRow& row : rows) row.draw_num = GetGoldTurnbleDrawNum();
  SortUnclaimedFirst(rows);
  return rows;
}

std::vector<ActRecord> GetTurntableList() { return GetGoldRewardList(DataOf(ACT_ID::GOLDZP)["jc_record"].AsString()); }
std::vector<ActRecord> GetGoldRewardList(std::string_view text) {
  return ActivityBrilliantData::ParseRewardRecord(text);
}

// With 2500 charged, 1000 a draw, at most 5 draws and 1 used, the ratio is 2.5: the bar is full at
// 100 and floor(2.5 - 1) = 1 draw is left. With 400 charged and 1 used the bar stands at 40, and
// floor(0.4 - 1) = -1 is raised to 0.
ChargeWheel GetCZZPData() {
  const Value& data = DataOf(ACT_ID::CZZP);
  const Value& config = ConfigOf(ACT_ID::CZZP);
  const int64_t charged = data["mine_num"].AsInt64();
  const int64_t money = config["money"].AsInt64();
  const int most = config["maxTime"].AsInt();
  const int used = data["cz_draw_num"].AsInt();
  ChargeWheel wheel{
      .str = Format("%d/%d", charged, money), .maxNum = most, .useNum = used, .cost = config["cost"].AsInt64()};
  // A price that cannot divide leaves the bar and the draws at their defaults; the text, the
  // limits and the cost are already filled in.
  if (!Divides(static_cast<double>(money))) return wheel;
  const double ratio = static_cast<double>(charged) / static_cast<double>(money);
  wheel.per = ratio >= 1 ? 100 : ratio * 100;
  // The ratio is capped before the used draws come off, so charging beyond the limit earns no
  // further draw.
  const int draws = static_cast<int>(std::floor(std::min(ratio, static_cast<double>(most)) - used));
  wheel.draw_num = std::max(draws, 0);
  return wheel;
}

std::vector<ActRecord> GetCZZPRecordList() { return Records(DataOf(ACT_ID::CZZP)["record_54"]); }

namespace {
// Adds up the states, which equals the number of draws as long as a drawn prize has state 1 and
// the others 0.
int DrawsMade(int act_id) {
  int made = 0;
  for (const auto& [index, state] : ActivityBrilliantData::GetIsRewIndex(act_id)) made += state;
  return made;
}
// A position without a configured cost, such as the one after the last draw, costs 100.
int64_t DrawCost(int act_id, int n) {
  const Value& cost = At(ActQuery::ConfigOf(act_id)["draw_cost"], n);
  return cost.IsNull() ? 100 : cost.AsInt64();
}
}  // namespace

// The score held and the cost of the next draw, which is one past those made.
std::pair<int64_t, int64_t> Get57Score(int act_id) {
  return {ActivityBrilliantData::GetActData(act_id)["mine_num"].AsInt64(), DrawCost(act_id, DrawsMade(act_id) + 1)};
}

// Counts how many further draws the score pays for, taking each cost off in turn. With costs 10,
// 20 and 30, none drawn and a score of 60, the first two leave 50 and then 30; the third costs
// exactly what is left and is not counted, so the answer is 2.
int Get57RewCount(int act_id) {
  int n = DrawsMade(act_id) + 1;
  int64_t rest = ActivityBrilliantData::GetActData(act_id)["mine_num"].AsInt64();
  const int draws = static_cast<int>(EntriesOf(ActQuery::ConfigOf(act_id)["draw_cost"]).size());
  int count = 0;
  // The bound matters because DrawCost answers 100 past the end of the list, and the loop would go
  // on counting draws that do not exist.
  while (n <= draws) {
    // A draw counts only while its cost is below what is left: a score equal to the cost pays for none.
    const int64_t cost = DrawCost(act_id, n);
    if (cost >= rest) break;
    ++count;
    ++n;
    rest -= cost;
  }
  return count;
}

int GetSignByIndexXYC(int i) { return Bit(DataOf(ACT_ID::XYC)["sign"].AsInt64(), i); }
int64_t GetDrawIntegral() { return DataOf(ACT_ID::SVZP)["draw_integral"].AsInt64(); }
std::optional<std::vector<ActRecord>> GetSVZPDrawRecord() {
  return RecordsOrNone(DataOf(ACT_ID::SVZP)["cz_draw_record"]);
}
std::optional<std::vector<ActRecord>> GetDrawRrecord() {
  return RecordsOrNone(DataOf(ACT_ID::GZP)["gold_draw_record"]);
}
int GetCurDrawGrade() { return DataOf(ACT_ID::GZP)["cur_draw_grade"].AsInt(); }
int64_t GetCurChargeMoney() { return DataOf(ACT_ID::GZP)["cur_charge_money"].AsInt64(); }
int GetUnlockGrade() { return DataOf(ACT_ID::GZP)["unlock_grade"].AsInt(); }

// The explore wheel's cycle comes with its data record.
int64_t GetNeedXunbaoTime(int cycle, int luck) {
  // `luck` counts from 0 and the pool's entries from 1, so a luck of 2 reads the third entry.
  return At(At(ConfigOf(ACT_ID::TSMB)["award_pool"], cycle), luck + 1)["cost_dmkj_tms"].AsInt64();
}

// What is left is the cost of the present step less the hunts already made. A cost of 50 with 30
// made gives 20 in both fields; with 60 made, need_xb_time is -10 while draw_num stays at 0.
ExploreWheel GetTSMBData() {
  const Value& list = DataOf(ACT_ID::TSMB)["tsmb_list"];
  const int cycle = list["cound_time"].AsInt();
  const int64_t need = GetNeedXunbaoTime(cycle, list["luck_time"].AsInt()) - list["xunbao_time"].AsInt64();
  return {.cond = cycle, .need_xb_time = need, .draw_num = std::max<int64_t>(need, 0)};
}

std::vector<int> GetRewardSign() { return BitsOf(DataOf(ACT_ID::TSMB)["tsmb_list"]["zj_sign"].AsInt64()); }
std::vector<ActRecord> GetTSMBRecordList() { return Records(DataOf(ACT_ID::TSMB)["tsmb_list"]["record_list"]); }

// The configured task_id counts from 0 and GetTaskTime's positions from 1, hence the + 1. Progress
// is capped for display: 5 completions of a task that wants 3 show as 3, with can_receive 1.
std::vector<WheelTaskRow> GetZPHLList() {
  std::vector<WheelTaskRow> rows;
  const Value& config = ConfigOf(ACT_ID::ZPHL);
  int k = 0;
  for (const Value* task : EntriesOf(config["tasks"])) {
    const int most = (*task)["max_tms"].AsInt();
    const int daily = (*task)["task_id"].AsInt() + 1;
    const int done = GetTaskTime(daily);
    rows.push_back({.index = ++k,
                    .task = daily,
                    .time = std::min(done, most),
                    .max_tms = most,
                    .score = (*task)["add_score"].AsInt64(),
                    .can_receive = done >= most ? 1 : 0,
                    .item_icon = config["item_icon"].AsInt()});
  }
  // Unfinished tasks come first, each group in configuration order.
  std::ranges::stable_sort(rows, [](const WheelTaskRow& a, const WheelTaskRow& b) {
    return std::tie(a.can_receive, a.index) < std::tie(b.can_receive, b.index);
  });
  return rows;
}

// The completions today of the day's activity task at that position, from 1.
int GetTaskTime(int index) { return ShenDingData::Find() ? ShenDingData::Instance().GetTaskTimes(index) : 0; }

std::vector<int> GetZPHLRewardSign() { return BitsOf(DataOf(ACT_ID::ZPHL)["zphl_data"]["hl_sign"].AsInt64()); }

// Prizes are taken in the order of the pool, so the next cost is that of the first one not yet
// won: with marks 1, 1, 0 it is the third entry's. None once no unwon prize is found, or when the
// pool is empty.
std::optional<int64_t> GetIndexCostScore() {
  const std::vector<int> won = GetZPHLRewardSign();
  const std::vector<const Value*> pool = EntriesOf(ConfigOf(ACT_ID::ZPHL)["award_pool"]);
  for (size_t i = 0; i < pool.size() && i < won.size(); ++i) {
    if (won[i] == 0) return (*pool[i])["cost_score"].AsInt64();
  }
  return std::nullopt;
}

int64_t GetZPHLScore() { return DataOf(ACT_ID::ZPHL)["zphl_data"]["hl_score"].AsInt64(); }
std::vector<ActRecord> GetXunbaoList() { return Records(DataOf(ACT_ID::ZP)["xunbao_list"]); }

// Slot n takes the n-th rate of the platform's column, so both lists have to keep the same order.
// None until both the rates and the slots are there.
std::optional<std::vector<RebateSlot>> GetFanliNumList() {
  const Value& rates = ConfigOf(ACT_ID::DRAWFL)["rateconfig"];
  const Value& slots = DataOf(ACT_ID::DRAWFL)["fl_time_list"];
  if (!rates.IsTable() || EntriesOf(slots).empty()) return std::nullopt;
  const bool apple = IsIos() || PLATFORM == Platform::Mac;
  // Mac shares the iOS rates. The key `non_iso` has to match the configuration's spelling exactly.
  const Value& column = rates[apple ? "ios" : "non_iso"];
  std::vector<RebateSlot> rows;
  int k = 0;
  for (const Value* slot : EntriesOf(slots)) {
    const Value& rate = At(column, ++k);
    // The rate becomes a percentage here: 0.5 gives 50.
    rows.push_back({.slot = *slot, .reward = rate["reward"].AsInt64(), .giverate = rate["giverate"].AsDouble() * 100});
  }
  return rows;
}

namespace {
// Rebate draws earned by the gold consumed, capped; none while the step is 0.
std::optional<int64_t> RebatesEarned() {
  const Value& config = ConfigOf(ACT_ID::DRAWFL);
  const int64_t step = config["consumMoney"].AsInt64();
  if (step <= 0) return std::nullopt;
  // At 1000 a draw, 2500 consumed gives 2, as the division drops the rest; 3500 with a limit of 3
  // gives 3, and so does any larger sum.
  return std::min(DataOf(ACT_ID::DRAWFL)["gold_46_num"].AsInt64() / step, config["maxTime"].AsInt64());
}
}  // namespace

// None without a configuration, but 0 while the step is not positive. Otherwise the draws earned
// less those made: 3 earned and 1 made leave 2.
std::optional<int64_t> GetFanliNum() {
  if (!Configured(ACT_ID::DRAWFL)) return std::nullopt;
  const std::optional<int64_t> earned = RebatesEarned();
  return earned ? *earned - DataOf(ACT_ID::DRAWFL)["draw_46_num"].AsInt64() : 0;
}

std::optional<int64_t> GetFanliGold() {
  if (!Configured(ACT_ID::DRAWFL)) return std::nullopt;
  const Value& config = ConfigOf(ACT_ID::DRAWFL);
  const int64_t step = config["consumMoney"].AsInt64();
  const std::optional<int64_t> earned = RebatesEarned();
  // Covers both a step that is not positive, which would be unusable as the divisor below, and a
  // player who has reached the limit and has nothing more to earn.
  if (!earned || *earned >= config["maxTime"].AsInt64()) return 0;
  // At 1000 a step, 2500 consumed leaves 500 to go; exactly 2000 leaves a whole 1000, since the
  // second draw is already earned.
  return step - DataOf(ACT_ID::DRAWFL)["gold_46_num"].AsInt64() % step;
}

// `is_per` is stamped on each row as given; it tells a player's own records from the common list.
std::optional<std::vector<RebateRecord>> GetFanliRewardList(std::string_view text, bool is_per) {
  if (text.empty()) return std::nullopt;
  std::vector<RebateRecord> rows;
  for (const ActRecord& record : ActivityBrilliantData::ParseRewardRecord(text)) {
    rows.push_back({record.Field(0), record.Field(1), record.Field(2), is_per});
  }
  return rows;
}

std::optional<std::vector<RebateRecord>> GetQFFanliRecord() {
  return GetFanliRewardList(DataOf(ACT_ID::DRAWFL)["fl_qf_record"].AsString(), false);
}

// There is no separate record of the player's own draws: they are picked from the common list by
// role name and marked again as personal.
std::vector<RebateRecord> GetGRFanliRecord() {
  std::vector<RebateRecord> own;
  const std::string& me = RoleData::Instance().GetRoleName();
  // value_or gives a list of its own, which the loop keeps alive and from which rows may be moved.
  for (RebateRecord& row : GetQFFanliRecord().value_or(std::vector<RebateRecord>{})) {
    if (row.name != me) continue;
    row.is_per = true;
    own.push_back(std::move(row));
  }
  return own;
}

// --- Eggs, lucky bags and firecrackers

std::vector<EggRow> GetDestorList() {
  const Value& data = DataOf(ACT_ID::EGG);
  const std::vector<const Value*> eggs = EntriesOf(data["num_2_list"]);
  const Value& sign = data["sign"];
  std::vector<EggRow> rows;
  // Gives twelve rows whatever the data holds; an egg without a prize keeps the row's defaults.
  for (int i = 1; i <= 12; ++i) {
    EggRow row;
    // The two lists run in parallel: the place of the egg's number in num_2_list is the place of
    // its prize in num_list. If num_2_list holds 4 and 9, egg 9 is second and takes the second
    // entry of num_list.
    const auto named = std::ranges::find_if(eggs, [i](const Value* egg) { return (*egg)["value"].AsInt() == i; });
    if (named != eggs.end()) {
      const Value& won = At(data["num_list"], static_cast<int>(named - eggs.begin()) + 1);
      if (won.IsTable()) {
        row.idx = won["value"].AsInt();
        row.award_idx = won["idx"].AsInt();
      }
    }
    row.sign = sign.IsNull() ? 0 : Bit(sign.AsInt64(), i);
    rows.push_back(row);
  }
  return rows;
}

// How much to recharge for the next egg tier, in the recharge currency. With 600 charged, tiers at
// 500 and 1000 and a rate of 10, 400 is missing, which makes 40; a missing 405 is rounded up to
// 41.
int64_t GetEggGold() {
  const double charged = OtherData::Find() ? static_cast<double>(OtherData::Find()->GetDayChargeGoldNum()) : 0;
  double need = 0;
  for (const Value* row : EntriesOf(ConfigOf(ACT_ID::EGG)["egg_award"])) {
    // Stops at the first tier above the charge, so the tiers have to be configured in rising
    // order. Past the last one the need stays 0.
    if ((*row)["money"].AsDouble() > charged) {
      need = (*row)["money"].AsDouble() - charged;
      break;
    }
  }
  const double rate = ChongzhiData::GetRechargeRate();
  return Divides(rate) ? SatCast<int64_t>(std::ceil(need / rate)) : 0;
}

std::vector<DegreeTask> GetAct35TaskList() {
  std::vector<DegreeTask> rows;
  const Value& list = DataOf(ACT_ID::DEGREE)["task_list"];
  if (!list.IsArray()) return rows;
  for (const Value* task : EntriesOf(list)) {
    const int id = (*task)["task_id"].AsInt();
    // Found by the task's id, not by its place in the list; the record may hold any selection of
    // the configured tasks.
    const Value& content = At(ConfigOf(ACT_ID::DEGREE)["tasks"], id);
    rows.push_back({.task_id = id,
                    .task_target = (*task)["task_target"].AsInt64(),
                    .task_mine = (*task)["task_mine"].IsNull() ? Value::Array() : (*task)["task_mine"],
                    .task_content = content.IsNull() ? Value::Object() : content});
  }
  return rows;
}

// Gathers the awards marked best from all draw rows into one flat list, in configuration order.
std::vector<std::optional<ItemDataWrapper>> GetAct35BastAwardList() {
  std::vector<std::optional<ItemDataWrapper>> best;
  for (const Value* row : EntriesOf(ConfigOf(ACT_ID::DEGREE)["draw_awards"])) {
    for (const Value* award : EntriesOf((*row)["awards"])) {
      if ((*award)["is_best"].AsInt() != 1) continue;
      // ActAwards works on a list, so the single award is wrapped in one; an award that yields
      // nothing is left out.
      const std::vector<Award> one = ActAwards(Value::Array({*award}));
      if (!one.empty()) best.push_back(ItemData::InitItemDataByCfg(one.front()));
    }
  }
  return best;
}

std::vector<ActCountRow> GetFudaiSignList() {
  if (!Configured(ACT_ID::FD)) return {};
  // Rows stay in configuration order here, unlike the lists that put the unclaimed first.
  return Marked(ConfigOf(ACT_ID::FD)["awardList"], ACT_ID::FD);
}

// The firecrackers' slots come with the activity's data record.
FirecrackerSlots GetWardList() {
  return Slots("small_gift_index", "firecrackes_open_count", "small_firecrackes_count");
}
FirecrackerSlots GetBigWardList() { return Slots("big_gift_index", nullptr, "big_firecrackes_rewardcount"); }

// --- Appraisals

std::pair<int, int> GetAuthList() {
  const Value& data = DataOf(ACT_ID::YSJD);
  return {data["record_index"].AsInt(), data["autn_gift_index"].AsInt()};
}

double GetOnlineTime() {
  // The data counts the seconds online (`online_time`); the store keeps them with the clock at their coming.
  const Value& online = DataOf(ACT_ID::YSJD)["re_online"];
  // Element 0 is the seconds online and element 1 the clock when they were counted: 120 seconds
  // taken at 1000 read as 150 at 1030. These elements count from 0, unlike the positions given to
  // At.
  if (online.IsArray()) return online[0].AsDouble() + (Status::NowTime - online[1].AsDouble());
  const ActDrawState* state = ActDrawState::Find();
  if (!state) return 0;
  const auto [seconds, at] = state->GetAppraisalOnline();
  return seconds + (Status::NowTime - at);
}

std::pair<std::vector<int>, int> GetCellList() {
  const Value& data = DataOf(ACT_ID::YSJD);
  return {IntsOf(data["grift_index"]), data["shone_num"].AsInt()};
}

Appraisals GetMationList() {
  const Value& data = DataOf(ACT_ID::YSJD);
  return {data["All_open_count"].AsInt(), data["Free_open_count"].AsInt()};
}

std::optional<std::pair<std::vector<ActRecord>, int>> GetYSJDDrawRecord() {
  auto rows = RecordsOrNone(DataOf(ACT_ID::YSJD)["Auth_record_str"]);
  if (!rows) return std::nullopt;
  // Read before the rows are moved out, as a moved-from vector's size cannot be relied on.
  const int count = static_cast<int>(rows->size());
  return std::pair{std::move(*rows), count};
}

// Boxes, opening counts, pictures and claim marks are matched only by position: box 3 takes the
// third of each. A box added in the middle of giftBox therefore needs its entries in openCount and
// show_index too. A box without a picture shows picture 1.
std::vector<AppraisalBox> GetGiftList() {
  const Value& config = ConfigOf(ACT_ID::YSJD);
  const int64_t tag = DataOf(ACT_ID::YSJD)["Grif_get_tag"].AsInt64();
  std::vector<AppraisalBox> boxes;
  int i = 0;
  for (const Value* box : EntriesOf(config["giftBox"])) {
    ++i;
    const Value& picture = At(config["show_index"], i);
    boxes.push_back({.gift_box = *box,
                     .times = At(config["openCount"], i).AsInt64(),
                     .show_index = picture.IsNull() ? 1 : picture.AsInt(),
                     .sign = BitN(tag, i),
                     .grade = i});
  }
  return boxes;
}

std::vector<AppraisalBox> GetAuthawakeList() { return GetGiftList(); }

// The gem appraisal's blessing and record come with its data record.
int64_t GetBlessValue() { return DataOf(ACT_ID::BSJD)["now_bless_value"].AsInt64(); }
std::optional<std::vector<ActRecord>> GetIdentRecord() {
  return RecordsOrNone(DataOf(ACT_ID::BSJD)["ident_record_str"]);
}

// --- Treasure hunts

std::optional<std::vector<ActCountRow>> GetXunbaoRewardList() {
  if (!Configured(ACT_ID::XB)) return std::nullopt;
  // The whole configuration is the list here, not one field of it.
  std::vector<ActCountRow> rows = Marked(ConfigOf(ACT_ID::XB), ACT_ID::XB);
  SortUnclaimedFirst(rows);
  return rows;
}

// Uses a parser of its own, whose rows are RewardRecord and not the ActRecord of the other record
// lists.
std::vector<ActivityBrilliantData::RewardRecord> GetYaoqianList() {
  return ActivityBrilliantData::GetRewardList(DataOf(ACT_ID::YQ)["jilv"].AsString());
}

}  // namespace tavo::ActDrawQueries
