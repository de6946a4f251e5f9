/*
 * Keeps the hunt's state as the server last reported it and answers the pages' questions about it.
 * Setters store a message first, then raise events for open pages and recount the reminders that
 * depend on the change. Queries join that state with the config tables, the role, the bag and the
 * server's open day, and mostly return fresh lists. Stages, slots, tiers and exchange groups are
 * counted from 1, so many lookups subtract 1. Reminders come back through GetRemindIndex, which
 * finds the current instance by itself.
 */
#include "game/explore/explore_data.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "config/item_display_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/hud_icons.h"
#include "game/common/remind_manager.h"
#include "game/equip/equip_data.h"
#include "game/explore/explore_strings.h"
#include "game/item/item_data.h"
#include "game/item/item_kinds.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_200_bag.h"

namespace tavo {
namespace {

// Can be null, so the helpers below supply a fallback of 0 or an empty name.
const RoleData* Role() { return RoleData::Find(); }
int RoleSex() { return Role() ? Role()->GetSex() : 0; }
// Returns a reference, so the empty name is a static that outlives the call.
const std::string& MainRoleName() {
  static const std::string kNone;
  return Role() ? Role()->GetRoleName() : kNone;
}
// Counts whichever item id it is given; a missing bag or an id of 0 or less counts as none.
int64_t MapsInBag(int item_id) {
  const BagData* bag = BagData::Find();
  return bag && item_id > 0 ? static_cast<int64_t>(bag->GetItemNumInBagById(item_id)) : 0;
}
// Absent, or small enough to hold for every role, or reached.
bool Reached(std::optional<int> need, int small, int64_t have) { return !need || *need <= small || *need <= have; }

// Keeps the newest entry first and drops the oldest once the list exceeds kMostRecords.
template <class Row>
void PushFront(std::deque<Row>& list, Row row) {
  list.push_front(std::move(row));
  if (list.size() > ExploreData::kMostRecords) list.pop_back();
}

}  // namespace

namespace {

constexpr int kCaptionPlace = 20;

constexpr char kRareTreasureLink[] = "Explore#RareTreasure";

// The seconds left of the rare treasure's period, read as the pages read its end: the open-server day on which it is
// over. None before the first record, or for another icon.
std::optional<double> RareTreasureRemaining(const std::string& link) {
  const ExploreData* data = ExploreData::Find();
  if (link != kRareTreasureLink || !data || data->GetRareTreasureData().end_time <= 0) return std::nullopt;
  const auto now = static_cast<int64_t>(CountdownLabel::Now(CountdownClock::Device));
  const int64_t end_day = data->GetRareTreasureData().end_time;
  return static_cast<double>(ExploreData::RarePeriodLeft(now, end_day, OtherData::GetOpenServerDays()));
}

// The rare treasure's icon counts down to the day its period ends on, like the pages: in days and hours as the wheel
// says it while a day or more is left, then by the clock, and says that it is the period's end that it counts to.
std::string RareTreasureCaption(const std::string& link) {
  constexpr double kDay = 86400;
  // No remaining time is read as 0, so an unknown end and a finished period both give an empty
  // caption.
  const double left = RareTreasureRemaining(link).value_or(0);
  if (left <= 0) return {};
  // The switch is at exactly one day: 86400 seconds are shown in words, 86399 by the clock.
  const std::string shown =
      left >= kDay ? CountdownLabel::FormatLeft(left, CountdownStyle::Words) : TimeUtil::FormatSecond(left);
  return Format("{color;%s;%s}", COLORSTR::GREEN, Format(Language::Explore::PeriodEndsIn, shown));
}

}  // namespace

// Registers the icon texts and the four reminders, then listens for bag changes and recycled
// equipment.
ExploreData::ExploreData() {
  TakeInstance();  // a second object has been reported and takes over
  Own(HudIcons::Captions().Add(kCaptionPlace, RareTreasureCaption));
  Own(HudIcons::Remainings().Add(kCaptionPlace, RareTreasureRemaining));
  for (const char* name : {RemindName::CanExploreXunbao, RemindName::CanExploreXunbao2, RemindName::ExploreRareTreasure,
                           RemindName::ExploreStorage}) {
    // The check calls a static method that looks the object up anew, so the reminder holds no
    // pointer to this object.
    Own(RemindManager::Instance().RegisterCheckRemind(name, [name] { return GetRemindIndex(name); }));
  }
  // The bag is looked up once, here, so BagData has to exist before this object is made for bag
  // changes to be heard.
  if (BagData* bag = BagData::Find()) AddEvent(*bag, BagData::BAG_ITEM_CHANGE, [this] { OnBagDataChange(); });
  Bind(KnapsackEventType::EQUIP_RECYCLED, [](const SCEquipRecycleResult& result) { SetXunBaoBag(result); });
}

// Adds the rest of today to the full days between today and the end day. On open day 3 with end
// day 5 and 3600 seconds left today, it gives 3600 + 1 * 86400 = 90000. The period is thus over as
// the end day begins, and on that day the result is 0 or less.
int64_t ExploreData::RarePeriodLeft(int64_t now, int64_t end_day, int open_day) {
  constexpr int64_t kDay = 86400;
  return TimeUtil::NowDayTimeEnd(now) - now + (end_day - open_day - 1) * kDay;
}

// The three limits must all hold. A missing table or limit falls back to a default one, and
// without a role the level and circle count as 0. The middle argument lets a level or day limit of
// 1 pass without a look at the actual value.
bool ExploreData::IsOpen() {
  const auto table = FindConfig(DmkjConfig);
  const HuntOpenLimit limit = table && table->openlimit ? *table->openlimit : HuntOpenLimit{};
  const RoleData* role = Role();
  const int64_t level = role ? role->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const int64_t circle = role ? role->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  return Reached(limit.level, 1, level) && Reached(limit.serverday, 1, OtherData::GetOpenServerDays()) &&
         Reached(limit.circle, 0, circle);
}

// --- Setters

void ExploreData::SetXunBaoBlessing(const SCXunBaoBlessingInfo& message) {
  exploredata_ = {.bz_score = message.bz_score, .own_all_num = message.own_all_num};
  if (message.lhmb) rareplace_data_ = *message.lhmb;
  DispatchEvent(EXPLORE_SCORE_CHANGE);
  RecountRemind(RemindName::ExploreRareTreasure);
}

// Does the same for the message that answers a draw, so the score is current without a separate
// request.
void ExploreData::SetXunBaoBlessing(const SCXunBaoResult& message) {
  exploredata_ = {.bz_score = message.bz_score, .own_all_num = message.own_all_num};
  if (message.lhmb) rareplace_data_ = *message.lhmb;
  DispatchEvent(EXPLORE_SCORE_CHANGE);
  RecountRemind(RemindName::ExploreRareTreasure);
}

// own_rew_num holds one claimed bit per count reward and own_xb_num the role's draws.
// GetOwnRewardState compares the two, hence the recount.
void ExploreData::SetOwnRewardData(const SCXunBaoBlessingInfo& message) {
  pro_list_ = {.own_rew_num = message.own_rew_num, .own_xb_num = message.own_xb_num};
  new_xunbao_times_ = message.new_own_xb_num;
  DispatchEvent(EXPLORE_SCORE_CHANGE);
  RecountRemind(RemindName::ExploreRareTreasure);
}

// Touches the score alone and leaves own_all_num as it was.
void ExploreData::SetExchangeResult(const SCExchangeResult& message) {
  exploredata_.bz_score = message.xb_score;
  DispatchEvent(EXPLORE_SCORE_CHANGE);
}

void ExploreData::SetXunBaoInfo(const SCXunBaoInfo& message) {
  exploredata_.bz_score = message.xunbao_jifen;
  DispatchEvent(EXPLORE_SCORE_CHANGE);
}

// A bool_add of 1 adds to the list, 0 just empties it, and another value replaces it. Records are
// pushed to the front in turn, so the last one in the message is shown first.
void ExploreData::SetXunBaoRecord(const SCXunBaoRecord& message) {
  if (message.bool_add != 1) record_list_.world_record_list = {};
  if (message.bool_add != 0) {
    for (const WorldRecordEntry& record : message.record_list) {
      ItemDataWrapper item{.item_id = record.item_id, .num = record.item_num};
      PushFront(record_list_.world_record_list,
                HuntRecord{.role_name = record.role_name, .item_data = item, .need_broadcast = record.need_broadcast});
      // Broadcasts are limited to added records, so loading a whole list does not announce old
      // wins again.
      if (message.bool_add == 1 && record.need_broadcast == 1) AddXunbaoBroadcast(record);
    }
  }
  DispatchEvent(EXPLORE_RECORD_CHANGE);
}

void ExploreData::AddXunbaoBroadcast(const WorldRecordEntry& record) {
  const ItemConfig& config = ItemData::GetItemConfig(record.item_id);
  // An item id of 0 in the config marks an item without a row, which has no name or colour to
  // announce.
  if (config.item_id == 0) return;
  SysMsgCtrl::ExploreAllServerBroadcast(Format(Language::Explore::Broadcast, RichTextUtil::Plain(record.role_name),
                                               Format("%06x", config.color), RichTextUtil::Plain(config.name)));
}

// Raises no event of its own; a caller that needs a redraw has to bring one about.
void ExploreData::SetOwnRewardList(HuntRecord entry) { PushFront(record_list_.own_reward_list, std::move(entry)); }

// Merges by series rather than replacing: an item already stored is overwritten, and one missing
// from the message stays until it is erased by SetXunBaoBag.
void ExploreData::SetWearHouseData(const SCWearHouseData& message) {
  for (const ItemDataWrapper& item : message.storage_list) storage_list_[item.series] = item;
  DispatchEvent(WEAR_HOUSE_DATA_CHANGE);
  RecountRemind(RemindName::ExploreStorage);
}

// Unlike the full warehouse message, this raises no WEAR_HOUSE_DATA_CHANGE and just recounts the
// reminder.
void ExploreData::ExploreStorageAddItem(const ItemDataWrapper& item) {
  storage_list_[item.series] = item;
  RecountRemind(RemindName::ExploreStorage);
}

// An unknown series is ignored. The entry stays whatever the count, and as the storage reminder
// asks just whether the map is empty, it needs no recount.
void ExploreData::SetExploreStorageItemNum(const SCExploreStorageItemNumChange& message) {
  if (auto it = storage_list_.find(message.series); it != storage_list_.end()) it->second.num = message.count;
}

// Erasing a series that is not stored does nothing, so a repeated message is harmless to the map.
void ExploreData::SetXunBaoBag(const SCMoveToBag& message) {
  for (const ItemSeries& series : message.item_list) storage_list_.erase(series);
  DispatchEvent(WEAR_HOUSE_DATA_CHANGE);
  RecountRemind(RemindName::ExploreStorage);
}

// Static because the event binding holds no object. Items recycled from another place are ignored;
// those from the warehouse leave the map by the same path as a move to the bag.
void ExploreData::SetXunBaoBag(const SCEquipRecycleResult& message) {
  if (message.from_index != RecycleFrom::TreasureWarehouse || !Find()) return;
  Find()->SetXunBaoBag(SCMoveToBag{.item_list = message.item_list});
}

// index is the running stage, counted from 1; the sums over stages below rely on that.
void ExploreData::SetWorldData(const SCWorldRewardData& message) {
  xb_time_ = message.xb_time;
  rew_list_ = {.index = message.index, .xb_list = message.xb_list, .get_rew_info = message.rew_data};
  DispatchEvent(EXPLORE_SCORE_CHANGE);
}

void ExploreData::SetRareTreasureData(const SCRareTreasureData& message) {
  RareTreasure& data = rare_treasure_data_;
  data.end_time = message.end_time;
  // A pool number of 0 or less means that none was given, and is stored as absent.
  data.award_pools_index = message.award_pools_index > 0 ? std::optional(message.award_pools_index) : std::nullopt;
  data.record_list = message.record_list;
  data.explore_times = message.explore_times;
  data.award_times = message.award_times;
  // The 33 places let slots be used as 1 to 32, leaving 0 unused. The bits are stored in reverse:
  // bit 31 goes to slot 1 and bit 0 to slot 32.
  std::array<bool, 33> flags{};
  for (int bit = 0; bit < 32; ++bit) flags[static_cast<size_t>(32 - bit)] = (message.award_tag >> bit) & 1u;
  data.award_tag = flags;
  data.award_index = message.award_index;
  // Listeners may read the data at once, so the events come after the last field is set.
  DispatchEvent(RARE_REASURE);
  RecountRemind(RemindName::ExploreRareTreasure);
  Fire(MainUIEventType::UPDATE_RARETREASURE_ICON);
}

void ExploreData::SetNewXunBaoResult(const SCNewXunBaoResult& message) {
  new_xunbao_times_ = message.times;
  DispatchEvent(NEW_XUNBAO_TIMES);
}

// The storage reminder is left out because it looks at the warehouse map, not at the bag.
void ExploreData::OnBagDataChange() {
  RecountRemind(RemindName::CanExploreXunbao);
  RecountRemind(RemindName::CanExploreXunbao2);
  RecountRemind(RemindName::ExploreRareTreasure);
}

// --- Queries

bool ExploreData::IsOpenItemShow() const {
  const std::string& own = MainRoleName();
  return std::ranges::any_of(record_list_.world_record_list,
                             [&](const HuntRecord& record) { return record.role_name == own; });
}

// Returns copies, which stay valid whatever happens to the table afterwards. A missing level of
// the config gives a default trove with its own scene list.
std::pair<DmkjTable::LoongTrove, std::vector<DmkjTable::LoongScene>> ExploreData::GetRareplaceCfg() {
  const auto table = FindConfig(DmkjConfig);
  const DmkjTable::LoongTrove trove = table && table->LoongDmCfg && table->LoongDmCfg->LoongKingTreasureTroveCfg
                                          ? *table->LoongDmCfg->LoongKingTreasureTroveCfg
                                          : DmkjTable::LoongTrove{};
  return {trove, trove.LoongSceneCfg};
}

// Gives the sorting group of an item type: 1 to 9 go to group 3, 11 to 99 to group 2, and the
// rest, 10 included, to group 1. Lower groups are listed first.
int ExploreData::GetItemIntervalNum(ItemType type) {
  const int value = static_cast<int>(type);
  if (value >= 1 && value <= 9) return 3;
  if (value >= 11 && value <= 99) return 2;
  return 1;
}

// Orders by group upwards, then by circle, level and item id downwards. Equal ids compare as
// equal, which keeps this a valid ordering for the sort.
bool ExploreData::SortItemListFunc(const ItemDataWrapper& a, const ItemDataWrapper& b) {
  const int group_a = GetItemIntervalNum(ItemData::GetItemConfig(a.item_id).type);
  const int group_b = GetItemIntervalNum(ItemData::GetItemConfig(b.item_id).type);
  if (group_a != group_b) return group_a < group_b;
  const ItemLevel level_a = ItemData::GetItemLevel(a.item_id), level_b = ItemData::GetItemLevel(b.item_id);
  if (level_a.circle != level_b.circle) return level_a.circle > level_b.circle;
  if (level_a.level != level_b.level) return level_a.level > level_b.level;
  return a.item_id > b.item_id;
}

std::vector<ItemDataWrapper> ExploreData::SortWearHouseList(const std::map<ItemSeries, ItemDataWrapper>& storage) {
  std::vector<ItemDataWrapper> list;
  for (const auto& [series, item] : storage) list.push_back(item);
  // The map yields items by series, and the stable sort keeps that order for pieces with the same
  // item id.
  std::stable_sort(list.begin(), list.end(), SortItemListFunc);
  return list;
}

std::vector<ItemDataWrapper> ExploreData::GetWearHouseAllData() const { return SortWearHouseList(storage_list_); }

namespace {

// These are the draws of each stage by itself, not running totals. Without the table the list is
// empty and the sums below are 0.
std::vector<int64_t> StageDraws() {
  std::vector<int64_t> draws;
  if (const auto table = FindConfig(DmkjConfig)) {
    for (const HuntStage& stage : table->fullSvrAwards) draws.push_back(stage.dmTimes);
  }
  return draws;
}

// Adds the first stages of the list. With 100, 200 and 300 draws, 2 stages give 300; a count of 0
// or less gives 0, and one beyond the end gives the full 600.
int64_t SumUpTo(const std::vector<int64_t>& draws, int stages) {
  int64_t sum = 0;
  for (int i = 0; i < stages && i < std::ssize(draws); ++i) sum += draws[static_cast<size_t>(i)];
  return sum;
}

}  // namespace

// xb_time_ counts within the running stage, so the finished stages are added. In stage 2 of 100,
// 200 and 300 draws, an xb_time_ of 50 gives 150.
int64_t ExploreData::GetWorldTime() const { return xb_time_ + SumUpTo(StageDraws(), rew_list_.index - 1); }

// The total at which the running stage ends: 300 for stage 2 in the same example.
int64_t ExploreData::GetNowTime() const { return SumUpTo(StageDraws(), rew_list_.index); }

// The difference of two totals is the running stage's own size, 300 - 100 = 200 in that example.
// An index past the last stage gives 0, which ChancePercent handles.
int64_t ExploreData::GetIndexSubtract() const {
  const std::vector<int64_t> draws = StageDraws();
  return SumUpTo(draws, rew_list_.index) - SumUpTo(draws, rew_list_.index - 1);
}

// Turns the stage sizes into running totals: 100, 200 and 300 become 100, 300 and 600.
std::vector<int64_t> ExploreData::GetExploreTime() const {
  std::vector<int64_t> sums;
  int64_t sum = 0;
  for (int64_t draws : StageDraws()) sums.push_back(sum += draws);
  return sums;
}

// No value means that at least kStages prizes have been given out, so no stage is running. A 0
// means that the role is not on the running stage's list.
std::optional<int> ExploreData::GetNowIndexState() const {
  if (std::ssize(rew_list_.get_rew_info) >= kStages) return std::nullopt;
  const std::string& own = MainRoleName();
  for (const WorldStageEntry& entry : rew_list_.xb_list) {
    if (entry.role_name == own) return entry.xb_num;
  }
  return 0;
}

// Rounds down, so 3 draws of 40 are 7.5 and show as 7. The check avoids dividing by zero when the
// stage has no size.
int ExploreData::ChancePercent(int own, int64_t stage_draws) {
  if (stage_draws <= 0) return 0;
  return static_cast<int>(std::floor(static_cast<double>(own) / static_cast<double>(stage_draws) * 100));
}

std::vector<ExploreData::StageRow> ExploreData::GetPrizeInfo(int stage) const {
  std::vector<StageRow> rows;
  for (const WorldPrizeEntry& prize : rew_list_.get_rew_info) {
    if (prize.rew_type != stage) continue;
    rows.push_back({prize.role_name, prize.level, prize.guild_name, prize.xb_num, prize.rew_type});
  }
  return rows;
}

// The running stage is listed from its participants. Other stages, and all of them once kStages
// prizes are out, are listed from the prize winners.
std::vector<ExploreData::StageRow> ExploreData::GetTimeList(int stage) const {
  if (stage != rew_list_.index || std::ssize(rew_list_.get_rew_info) >= kStages) return GetPrizeInfo(stage);
  std::vector<StageRow> rows;
  for (const WorldStageEntry& entry : rew_list_.xb_list) {
    rows.push_back({entry.role_name, entry.level, entry.guild_name, entry.xb_num, entry.rew_type});
  }
  return rows;
}

namespace {

// The static pointer keeps the table alive after the return, as the caller gets a pointer into it.
// Use the result before calling again, because the next call may swap the table.
const std::vector<HuntStage>* CountRows(int pool) {
  static std::shared_ptr<const DmkjTable> table;
  table = FindConfig(DmkjConfig);
  if (!table) return nullptr;
  const auto it = table->individualCfg.find(pool);
  return it == table->individualCfg.end() ? nullptr : &it->second;
}

}  // namespace

// Returns 1 at the first reward that is reached and unclaimed. Reward i is bit i - 1, so
// own_rew_num 3 marks rewards 1 and 2 as claimed. The test for 32 comes first to keep the shift
// within the width of the flags.
int ExploreData::GetOwnRewardState() const {
  const std::vector<HuntStage>* rows = CountRows(rare_treasure_data_.Pool());
  if (!rows) return 0;
  for (int i = 1; i <= std::ssize(*rows); ++i) {
    const bool claimed = i <= 32 && (pro_list_.own_rew_num >> (i - 1)) & 1u;
    if ((*rows)[static_cast<size_t>(i - 1)].dmTimes <= pro_list_.own_xb_num && !claimed) return 1;
  }
  return 0;
}

std::vector<HuntCountReward> ExploreData::GetWorldRewItem() const {
  std::vector<HuntCountReward> list;
  const std::vector<HuntStage>* rows = CountRows(rare_treasure_data_.Pool());
  if (!rows) return list;
  for (int i = 1; i <= std::ssize(*rows); ++i) {
    const HuntStage& row = (*rows)[static_cast<size_t>(i - 1)];
    list.push_back({.index = i,
                    .num = row.dmTimes,
                    .own_xb_num = pro_list_.own_xb_num,
                    .own_state = i <= 32 ? static_cast<int>((pro_list_.own_rew_num >> (i - 1)) & 1u) : 0,
                    .item = ItemData::InitItemListByCfg(row.awards)});
  }
  // Unclaimed rewards come first and claimed ones sink to the end, both in index order: if 1 of 3
  // is claimed, the list reads 2, 3, 1.
  std::stable_sort(list.begin(), list.end(), [](const HuntCountReward& a, const HuntCountReward& b) {
    return std::pair(a.own_state, a.index) < std::pair(b.own_state, b.index);
  });
  return list;
}

// The first table found is kept for good, so the returned reference stays valid. While none is
// found, each call tries again.
const std::map<int, RareTreasurePool>& ExploreData::GetRareTreasureCfg() {
  static const std::map<int, RareTreasurePool> kNone;
  static std::shared_ptr<const std::map<int, RareTreasurePool>> kept;
  if (!kept) kept = FindConfig(LoongDmPool);
  return kept ? *kept : kNone;
}

// The slots are list 0 of the pool's `awardpool`, as the page shows them.
int ExploreData::GetRareTreasureRemind() const {
  // Needs attempts left, flags already received, a known pool and at least one slot not yet won.
  const RareTreasure& data = rare_treasure_data_;
  if (data.award_times <= 0 || !data.award_tag) return 0;
  const auto& pools = GetRareTreasureCfg();
  const auto pool = pools.find(data.Pool());
  if (pool == pools.end()) return 0;
  for (int slot = 1; slot <= std::ssize(pool->second.Slots()); ++slot) {
    if (!data.SlotWon(slot)) return 1;
  }
  return 0;
}

namespace {

// An absent sex or day means no restriction. The day is passed in because the two exchange lists
// read it from different columns.
bool OfferedTo(const ExchangeRow& row, std::optional<int> open_day) {
  return (!row.sex || *row.sex == RoleSex()) && (!open_day || *open_day <= OtherData::GetOpenServerDays());
}

// Turns a group number counted from 1 into a row, or null when it is out of range.
const ExchangeGroup* Group(const std::vector<ExchangeGroup>& groups, int group) {
  return group >= 1 && group <= std::ssize(groups) ? &groups[static_cast<size_t>(group - 1)] : nullptr;
}

}  // namespace

std::vector<HuntExchange> ExploreData::GetExchangeList(int group) {
  std::vector<HuntExchange> list;
  const auto table = FindConfig(TreasureIntegral);
  const ExchangeGroup* rows = table ? Group(*table, group) : nullptr;
  if (!rows) return list;
  for (const ExchangeRow& row : rows->ExChangeData) {
    if (!OfferedTo(row, row.openServerDay)) continue;
    // One award is shown for each row; a row without awards yields a default entry rather than
    // being skipped.
    const Award first = row.award.empty() ? Award{} : row.award.front();
    list.push_back({.item_id = first.id,
                    .num = first.count,
                    .is_bind = first.bind,
                    .score = row.needScore,
                    .index = rows->type,
                    .consume = row.consume,
                    .id = row.id});
  }
  return list;
}

// Group 3 is the swap list, keyed by the first item to be given up. Rows without a cost share key
// 0, and a later row with the same key replaces the earlier one.
std::map<int, HuntSwap> ExploreData::GetEquipExchangeList() {
  std::map<int, HuntSwap> swaps;
  const auto table = FindConfig(TreasureIntegral);
  const ExchangeGroup* rows = table ? Group(*table, 3) : nullptr;
  if (!rows) return swaps;
  for (const ExchangeRow& row : rows->ExChangeData) {
    if (!OfferedTo(row, row.needOpendays)) continue;
    const int key = row.consume.empty() ? 0 : row.consume.front().id;
    swaps[key] = {.award = row.award.empty() ? std::nullopt : ItemData::InitItemDataByCfg(row.award.front()),
                  .score = row.needScore,
                  .consume = row.consume,
                  .id = row.id};
  }
  return swaps;
}

// The tests grow stricter from group to group: 5 needs just the score, 6 also the first cost item
// in the bag, and the others also a cost item that would be a better piece of equipment. Group 3
// has no reminder.
bool ExploreData::GetTabbarremind(int group) const {
  const auto table = FindConfig(TreasureIntegral);
  const ExchangeGroup* rows = table ? Group(*table, group) : nullptr;
  if (!rows || group == 3) return false;
  const int64_t score = exploredata_.bz_score;
  for (const ExchangeRow& row : rows->ExChangeData) {
    if (row.needScore > score) continue;
    if (group == 5) return true;
    if (row.consume.empty()) continue;
    const Consume& cost = row.consume.front();
    if (MapsInBag(cost.id) < cost.count.value_or(0)) continue;
    if (group == 6) return true;
    const ItemConfig& config = ItemData::GetItemConfig(cost.id);
    if (!ItemKinds::IsBaseEquipType(config.type) || !EquipData::Find()) continue;
    // The comparison needs an item, not an id, so a plain single piece is made from the config.
    ItemDataWrapper piece{.item_id = cost.id, .num = 1, .type = config.type};
    if (EquipData::Instance().GetIsBetterEquip(piece)) return true;
  }
  return false;
}

// Picks the rows of the latest open day reached for the role's profession and counts their groups.
// Without a group asked for, the rows stay empty and just the count is of use.
std::pair<std::vector<DreamRow>, int> ExploreData::GetDreamList(std::optional<int> group) {
  std::vector<DreamRow> rows;
  int groups = 0;
  const auto table = FindConfig(DreamConfig);
  if (!table) return {rows, groups};
  const int today = OtherData::GetOpenServerDays();
  const int prof = Role() ? Role()->GetRoleBaseProf() : 0;
  int highest = 0;
  for (const DreamRow& row : *table) {
    if (row.openServerDay > today || row.prof != prof) continue;
    // A later day starts afresh and throws away what earlier days collected. With days 1, 5 and 10
    // on day 7, the rows of day 5 remain. This relies on the table running from earlier to later
    // days, since a lower day is not filtered out here.
    if (row.openServerDay > highest) {
      highest = row.openServerDay;
      rows.clear();
      groups = 1;
    }
    groups = std::max(groups, row.showGroup);
    if (group && row.showGroup == *group) rows.push_back(row);
  }
  return {rows, groups};
}

// Works in two passes: the first chooses one period from the table, the second gathers the awards
// of the rows that carry exactly that period, by group.
std::map<int, std::vector<Award>> ExploreData::InitNewXunbao() {
  std::map<int, std::vector<Award>> groups;
  const auto table = FindConfig(DreamNew);
  if (!table) return groups;
  const int combined = OtherData::Find() ? OtherData::Instance().GetCombindDays() : 0;
  const int today = OtherData::GetOpenServerDays();
  struct Choice {
    std::optional<int> first, last, open_day;
  };
  std::optional<Choice> choice;
  for (const DreamNewRow& row : *table) {
    const std::optional<int> first = row.First();
    // A range counted in combined days that has begun takes precedence. It also replaces a choice
    // made by open day, and among several that fit, the last one wins. One that is already over is
    // skipped without being tried by its open day.
    const bool in_range = first && *first >= 1 && *first <= combined;
    if (in_range) {
      if (!row.Last() || *row.Last() >= combined) choice = Choice{first, row.Last(), row.openServerDay};
      continue;
    }
    if (!row.openServerDay) continue;
    // The open day decides just while no combined range has been chosen.
    const bool by_open_day = !choice || !choice->first || *choice->first <= 0;
    // The first row with an open day is taken as it stands; after that a row must have a higher
    // day that has been reached. With days 1, 5 and 10 on day 7, the choice goes from 1 to 5 and
    // stays there.
    const bool later = !choice || (choice->open_day.value_or(0) < *row.openServerDay &&
                                   (*row.openServerDay <= 1 || *row.openServerDay <= today));
    if (by_open_day && later) choice = Choice{first, row.Last(), row.openServerDay};
  }
  if (!choice) return groups;
  for (const DreamNewRow& row : *table) {
    // Absent values compare as equal to each other, so rows without a range match a choice without
    // one.
    if (row.First() == choice->first && row.Last() == choice->last && row.openServerDay == choice->open_day) {
      groups[row.showGroup.value_or(0)].push_back(row.award);
    }
  }
  return groups;
}

std::vector<ItemStack> ExploreData::GetDreamData() {
  constexpr size_t kShown = 13;
  const auto stages = FindConfig(kDreamTable);
  if (!stages) return {};
  const int circle = Role() ? Role()->GetStage(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  std::vector<ItemStack> items = DreamItems(*stages, OtherData::GetOpenServerDays(), circle);
  // Cuts a longer list to its first 13 items; a shorter one is left alone, as resizing it would
  // add blank entries.
  if (items.size() > kShown) items.resize(kShown);
  return items;
}

// --- Reminders

int ExploreData::TierRemind(const DmkjTable* table) {
  // The item of tier 1 is counted once and used for the three tiers, so their counts must refer to
  // that same item.
  const HuntTier* first = table ? table->Tier(1) : nullptr;
  const int64_t maps = MapsInBag(first ? first->item.id : 0);
  int best = 0;
  // The highest affordable tier wins: with needs of 1, 10 and 50 and 12 items in the bag, the
  // result is 2. Tiers without a count are passed over.
  for (int tier = 1; tier <= 3; ++tier) {
    const HuntTier* row = table ? table->Tier(tier) : nullptr;
    if (row && row->count && *row->count <= maps) best = tier;
  }
  return best;
}

// The temporary shared pointer lives until the call returns, so the raw pointer stays valid
// throughout TierRemind.
int ExploreData::GetXunbaoRemindIndex() { return TierRemind(FindConfig(DmkjConfig).get()); }

int ExploreData::GetNewXunbaoRemindIndex() { return TierRemind(FindConfig(NewDmkjCfg).get()); }

// The two draw reminders depend on the bag and config alone, so they are answered before the check
// for an instance. The others need stored data and give 0 without it, as does an unknown name.
int ExploreData::GetRemindIndex(const std::string& name) {
  const ExploreData* data = Find();
  if (name == RemindName::CanExploreXunbao) return GetXunbaoRemindIndex();
  if (name == RemindName::CanExploreXunbao2) return GetNewXunbaoRemindIndex();
  if (!data) return 0;
  // The sum runs from 0 to 2, one for a free slot to win and one for a count reward to claim.
  if (name == RemindName::ExploreRareTreasure) return data->GetRareTreasureRemind() + data->GetOwnRewardState();
  if (name == RemindName::ExploreStorage) return data->storage_list_.empty() ? 0 : 1;
  return 0;
}

}  // namespace tavo
