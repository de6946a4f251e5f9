/*
 * Turns the activities' configuration and data records into the rows that the shop, exchange, gift
 * and real-money pages show. The two sides are joined by position, counted from 1: configured row
 * i goes with data entry i and mark bit i, so a loop advances its counter before it skips a row,
 * and sorting comes last. Bit is passed such positions from 1, BitN positions from 0. Where a
 * function tests Configured first, an empty optional means an activity that is not configured,
 * while an empty list means one without rows. No list is cached here; a call builds its result
 * anew.
 */
#include "game/activity_brilliant/shop/activity_shop_queries.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "base/format.h"
#include "config/activity_samples_cfg.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/bag/bag_data.h"
#include "game/item/item_data.h"
#include "manager/config_manager.h"

namespace tavo::ActShopQueries {
namespace {

using namespace ActQuery;

const Value& DataOf(ACT_ID act_id) { return ActivityBrilliantData::GetActData(act_id); }
// Inside this namespace the overload hides the one in ActQuery, so callers that hold an activity
// number instead of an ACT_ID must write ActQuery::ConfigOf in full.
const Value& ConfigOf(ACT_ID act_id) { return ActQuery::ConfigOf(ActNum(act_id)); }
bool Configured(ACT_ID act_id) { return ActivityBrilliantData::GetActCfgByIndex(act_id) != nullptr; }

// The bought mark of shelf position n; no mark while the data has no `sign`.
int ShelfSign(const Value& data, int n) { return data.Has("sign") ? Bit(data["sign"].AsInt64(), n) : 0; }

// The goods on a shelf: position n holds a key into the configured `items`.
template <typename Make>
std::vector<ShelfRow> Shelf(ACT_ID act_id, const char* shelf, Make make) {
  // The shelf in the data gives the order, and the configured `items` give the content. `make`
  // fills the goods' own fields; position, mark and activity number are set here afterwards, so
  // `make` need not know them.
  std::vector<ShelfRow> rows;
  const Value& data = DataOf(act_id);
  const Value& items = ConfigOf(act_id)["items"];
  int n = 0;
  for (const Value* key : EntriesOf(data[shelf])) {
    // Counted before any skip, so that the index sent with a purchase and the mark bit stay those
    // of the shelf. With keys 5, 99, 7 and no item 99, the rows get the indexes 1 and 3, not 1 and
    // 2.
    ++n;
    const Value& item = At(items, key->AsInt());
    if (!item.IsObject()) continue;
    ShelfRow row = make(item);
    // Goods without an award are dropped, except on the QG shelf, which keeps them with an empty
    // `award`; its readers must check before they take the first one.
    if (row.award.empty() && act_id != ACT_ID::QG) continue;
    row.index = n;
    row.sign = ShelfSign(data, n);
    row.act_id = ActNum(act_id);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Fills only what an item's configuration states; Shelf adds the index, the bought mark and the
// activity number.
ShelfRow PricedRow(const Value& item) {
  return {.award = ActAwards(item["award"]),
          .money = item["money"].AsInt64(),
          .old_money = item["money_old"].AsInt64(),
          .money_type = item["money_type"].AsInt(),
          .paypoint = item["paypoint"].AsInt64()};
}

// Walks the goals in configured order and returns the first that is reached but not claimed.
// Otherwise it returns the goal after the last reached one, to show as the next target. The keys
// choose between the step and the floor rewards, which share this logic.
std::optional<PavilionClaim> CanLingquIdx(const char* rows_key, const char* need_key, const char* progress_key,
                                          const char* marks_key) {
  if (!Configured(ACT_ID::CBG)) return std::nullopt;
  const Value& data = DataOf(ACT_ID::CBG);
  const int64_t progress = data[progress_key].AsInt64();
  const Value& marks = data[marks_key];
  const std::vector<const Value*> rows = EntriesOf(ConfigOf(ACT_ID::CBG)[rows_key]);
  // Index 1 stands when no goal is reached or none is configured, so a caller must not take it as
  // proof that row 1 exists.
  PavilionClaim show{.claimable = false, .index = 1};
  for (int i = 1; i <= std::ssize(rows); ++i) {
    // Without marks every goal counts as claimed, so nothing is offered for claiming before the
    // data has arrived.
    const bool claimed = marks.IsNull() || Bit(marks.AsInt64(), i) == 1;
    const bool reached = progress >= (*rows[static_cast<size_t>(i - 1)])[need_key].AsInt64();
    if (reached && !claimed) return PavilionClaim{.claimable = true, .index = i};
    // Goals 10, 20 and 30 with progress 20: with goal 1 claimed, goal 2 is returned as claimable;
    // with both claimed, the index moves on to 3. At the last goal it stays there instead of
    // running past the list.
    if (reached) show.index = i == std::ssize(rows) ? i : i + 1;
  }
  return show;
}

// How a gift's picture is drawn when nothing says otherwise.
Value DefaultEffectCfg() {
  return Value::Object({{"img_effect", 1}, {"img_pos_shift", Value::Array({Value(0), Value(0)})}});
}

// The purchases made of gear k: the `change_time` of its `rechaege_data` entry.
int GearTime(ACT_ID act_id, int k) {
  // The entries are searched by `zs_num`, which holds the gear's position, so their order does not
  // matter. The first match wins, and a gear without an entry counts as never bought.
  for (const Value* entry : EntriesOf(DataOf(act_id)["rechaege_data"])) {
    if ((*entry)["zs_num"].AsInt() == k) return (*entry)["change_time"].AsInt();
  }
  return 0;
}

}  // namespace

// --- Shelves

std::optional<std::vector<ShelfRow>> GetShopItemList() {
  if (!Configured(ACT_ID::SHOP)) return std::nullopt;
  return Shelf(ACT_ID::SHOP, "item_list", PricedRow);
}

std::optional<SpecialOfferShelf> GetTHlibaoItemList() {
  if (!Configured(ACT_ID::THLB)) return std::nullopt;
  const Value& data = DataOf(ACT_ID::THLB);
  return SpecialOfferShelf{.rows = Shelf(ACT_ID::THLB, "thlb_buy_times_list", PricedRow),
                           .money_44_spot = data["money_44_spot"].AsInt64(),
                           .money_44_integral = data["money_44_integral"].AsInt64()};
}

// There is no Configured test here, so a missing configuration and an empty shelf both give an
// empty list.
std::vector<ShelfRow> GetQianggouItemList() {
  return Shelf(ACT_ID::QG, "item_list", [](const Value& item) {
    ShelfRow row = PricedRow(item);
    row.discount = item["discount"].AsInt();
    return row;
  });
}

int64_t GetLuckyValue(int act_id) { return ActivityBrilliantData::GetActData(act_id)["luck_num"].AsInt64(); }
int GetShopFlushNum(int act_id) { return ActivityBrilliantData::GetActData(act_id)["flush_num"].AsInt(); }

// The cabinet's slots, refreshes and their marks come with its data record.
std::optional<std::vector<ShelfRow>> GetCabinetItemList() {
  // Unlike Shelf, this keeps only the first award of an item and carries the featured flag, but it
  // follows the same position rule.
  if (!Configured(ACT_ID::ZBG)) return std::nullopt;
  std::vector<ShelfRow> rows;
  const Value& data = DataOf(ACT_ID::ZBG);
  const Value& items = ConfigOf(ACT_ID::ZBG)["items"];
  int n = 0;
  for (const Value* key : EntriesOf(data["cabinet_list"])) {
    ++n;
    const Value& item = At(items, key->AsInt());
    // An empty slot, with a key of 0 or less, still uses up its position, so the marks of the
    // slots behind it do not shift.
    if (key->AsInt() <= 0 || !item.IsObject()) continue;
    std::vector<Award> awards = ActAwards(item["award"]);
    if (awards.empty()) continue;
    rows.push_back({.index = n,
                    .award = {awards.front()},
                    .money = item["money"].AsInt64(),
                    .money_type = item["money_type"].AsInt(),
                    .isspecial = item["isspecial"].AsInt(),
                    .sign = ShelfSign(data, n),
                    .act_id = ActNum(ACT_ID::ZBG)});
  }
  return rows;
}

// The rows are copied from the full cabinet, so they keep their shelf index and can be bought by
// it. A cabinet that is not configured gives an empty list here.
std::vector<ShelfRow> GetShowCabinetList() {
  std::vector<ShelfRow> featured;
  if (const auto rows = GetCabinetItemList()) {
    std::ranges::copy_if(*rows, std::back_inserter(featured), [](const ShelfRow& row) { return row.isspecial > 0; });
  }
  return featured;
}

std::optional<std::vector<CabinetRefreshRow>> GetCabinetRefreshList(bool vip) {
  if (!Configured(ACT_ID::ZBG)) return std::nullopt;
  const int64_t marks = DataOf(ACT_ID::ZBG)["flush_sign"].AsInt64();
  std::vector<CabinetRefreshRow> rows;
  int i = 0;
  for (const Value* entry : EntriesOf(ConfigOf(ACT_ID::ZBG)["refreshtimes"])) {
    // Counted over both kinds of reward, since VIP and common rewards share one run of mark bits.
    // If row 1 is common and row 2 is VIP, the VIP list starts with index 2 and reads bit 2.
    ++i;
    const int viplv = (*entry)["viplv"].AsInt();
    if ((viplv > 0) != vip) continue;
    rows.push_back({.index = i,
                    .award = ActAwards((*entry)["award"]),
                    .sign = Bit(marks, i),
                    .times = (*entry)["times"].AsInt(),
                    .viplv = viplv});
  }
  // Unclaimed rewards come first, then the lower VIP level, then the configured order. The index
  // is stored in the row beforehand, so moving a row does not change which reward it stands for.
  std::ranges::stable_sort(rows, [](const CabinetRefreshRow& a, const CabinetRefreshRow& b) {
    return std::tie(a.sign, a.viplv, a.index) < std::tie(b.sign, b.viplv, b.index);
  });
  return rows;
}

int GetZBGFlushTimes() { return DataOf(ACT_ID::ZBG)["flush_times"].AsInt(); }
int64_t GetZBGFlushCost() { return ConfigOf(ACT_ID::ZBG)["params"][2].AsInt64(); }

// --- Exchanges

std::optional<std::vector<JieriRow>> GetJieriItemList() {
  if (!Configured(ACT_ID::JR)) return std::nullopt;
  std::vector<JieriRow> rows;
  // The bag may be absent; every exchange that needs an item is then shown as not affordable.
  const BagData* bag = BagData::Find();
  int i = 0;
  for (const Value* entry : EntriesOf(ConfigOf(ACT_ID::JR)["exchanges"])) {
    ++i;
    JieriRow row{.index = i, .consume = ActConsumes((*entry)["consume"]), .award = ActAwards((*entry)["award"])};
    std::map<int, int64_t> needed;
    // Costs are summed by id before the comparison, because one item can appear in several
    // entries. Entries of 3 and 2 of the same item need 5 in the bag; tested one by one, 3 would
    // seem enough. An entry without a count adds 0.
    for (const Consume& cost : row.consume) needed[cost.id] += cost.count.value_or(0);
    // An exchange without any cost passes, as all_of is true for an empty map.
    row.can_lingqu = std::ranges::all_of(needed, [bag](const auto& need) {
      return bag && bag->GetItemNumInBagById(need.first) >= static_cast<double>(need.second);
    });
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<DuihuanRow> GetDuihuanItemList() {
  std::vector<DuihuanRow> rows;
  const Value& data = DataOf(ACT_ID::DH);
  const int64_t points = data["mine_num"].AsInt64();
  int i = 0;
  for (const Value* entry : EntriesOf(ConfigOf(ACT_ID::DH))) {
    ++i;
    const int64_t cost = (*entry)["cost"].AsInt64();
    // `can_duihuan` compares points with the cost and nothing else: 50 points cover a cost of 50.
    // The caps, the counts so far and the mark are separate fields, which a reader has to weigh as
    // well.
    rows.push_back({.index = i,
                    .item_id = (*entry)["item_id"].AsInt(),
                    .cost = cost,
                    .award = ActAwards((*entry)["award"]),
                    .fullDress = (*entry)["fullDress"].AsInt(),
                    .personal = (*entry)["personal"].AsInt(),
                    .my_num = At(data["num_list"], i).AsInt(),
                    .all_num = At(data["num_2_list"], i).AsInt(),
                    .can_duihuan = points >= cost,
                    .sign = ShelfSign(data, i)});
  }
  return rows;
}

std::optional<std::vector<SuperExchangeRow>> GetSuperExchangeList() {
  if (!Configured(ACT_ID::JPDH)) return std::nullopt;
  const Value& made = DataOf(ACT_ID::JPDH)["super_exc_list"];
  std::vector<SuperExchangeRow> rows;
  int i = 0;
  for (const Value* entry : EntriesOf(ConfigOf(ACT_ID::JPDH))) {
    ++i;
    SuperExchangeRow row{.award = ActAwards((*entry)["award"]),
                         .consume = ActConsumes((*entry)["consume"]),
                         .personLimit = (*entry)["personLimit"].AsInt(),
                         .systemLimit = (*entry)["systemLimit"].AsInt()};
    // The counts stay unset when the data has no entry for this offer, so that an unknown count
    // can be told from a count of 0.
    if (const Value& counts = At(made, i); counts.IsTable()) {
      row.gr_num = counts["gr_num"].AsInt();
      row.qf_num = counts["qf_num"].AsInt();
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<int> GetGradeList() {
  std::vector<int> grades;
  for (const Value* entry : EntriesOf(DataOf(ACT_ID::JBXG)["grade_list"])) grades.push_back((*entry)["grade"].AsInt());
  return grades;
}

std::optional<std::vector<ScoreShopRow>> GetJQPDLeftItemList() {
  if (!Configured(ACT_ID::JQPD)) return std::nullopt;
  const Value& data = DataOf(ACT_ID::JQPD);
  std::vector<ScoreShopRow> rows;
  int i = 0;
  for (const Value* entry : EntriesOf(ConfigOf(ACT_ID::JQPD)["exchange"])) {
    ++i;
    rows.push_back({.index = i,
                    .award = ActAwards((*entry)["award"]),
                    .score = (*entry)["score"].AsInt64(),
                    .sign = ShelfSign(data, i)});
  }
  // Bought rows move to the end and the others keep their configured order. The mark was read by
  // position before the sort.
  std::ranges::stable_sort(rows, [](const ScoreShopRow& a, const ScoreShopRow& b) {
    return std::tie(a.sign, a.index) < std::tie(b.sign, b.index);
  });
  return rows;
}

// --- Gift packs

int GetMSGIFTLevel() {
  const Value& data = DataOf(ACT_ID::MSGIFT);
  if (!data.Has("sign")) return 1;
  const int64_t sign = data["sign"].AsInt64();
  const int levels = static_cast<int>(EntriesOf(ConfigOf(ACT_ID::MSGIFT)["GiftLevels"]).size());
  for (int i = 0; i < levels; ++i) {
    if (BitN(sign, i) == 0) return i + 1;
  }
  return 0;
}

// Joins the configured gift n with its part of the shared `buy_level` mask, then reads the price
// and awards of one level only, the one on sale.
std::optional<std::pair<GiftGridInfo, std::vector<ItemDataWrapper>>> GetGiftMsgByIndex(int n) {
  const std::vector<const Value*> gifts = EntriesOf(ConfigOf(ACT_ID::THGIFT));
  if (n < 1 || n > std::ssize(gifts)) return std::nullopt;
  const Value& gift = *gifts[static_cast<size_t>(n - 1)];
  const int64_t bought = DataOf(ACT_ID::THGIFT)["buy_level"].AsInt64();
  const std::vector<const Value*> levels = EntriesOf(gift["GiftLevels"]);
  GiftGridInfo info{.level_max = static_cast<int>(levels.size()),
                    .id = gift["id"].AsInt(),
                    .giftName = gift["giftName"].AsString(),
                    .img_effect = gift["imgEffect"].AsInt(),
                    .effect_cfg = gift["effect_cfg"].IsNull() ? DefaultEffectCfg() : gift["effect_cfg"]};
  // Each gift owns four bits of the mask: gift 1 has bits 0 to 3, gift 2 bits 4 to 7. The level is
  // the number of set bits, so a mask of 0x30 puts gift 2 at level 2 and gift 1 at level 0.
  for (int bit = 4 * (n - 1); bit < 4 * n; ++bit) info.level += BitN(bought, bit);
  int on_sale = info.level + 1;
  // With three levels and two bought, level 3 is on sale. With all three bought, the last level is
  // still described, but `can_buy` is false.
  if (info.level >= info.level_max) {
    on_sale = info.level_max;
    info.can_buy = false;
  }
  std::vector<ItemDataWrapper> items;
  // If the level is not configured, the price fields keep their zeros and the item list stays
  // empty, yet the gift itself is still returned.
  if (const Value& level = At(gift["GiftLevels"], on_sale); level.IsObject()) {
    info.need_yuanbao = level["money"]["count"].AsInt64();
    info.item_id = level["item"].AsInt();
    info.zslv = level["zslv"].AsInt();
    info.money = level["money"];
    for (const Award& award : ActAwards(level["award"])) {
      // An award that yields no item data is left out, so the list can be shorter than the
      // configured awards.
      if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(std::move(*item));
    }
  }
  return std::pair{std::move(info), std::move(items)};
}

int GetGiftGridMaxCount() { return static_cast<int>(EntriesOf(ConfigOf(ACT_ID::THGIFT)).size()); }

std::optional<std::vector<GiftGridRow>> GetGiftGridData() {
  std::vector<GiftGridRow> rows;
  for (int n = 1; n <= GetGiftGridMaxCount(); ++n) {
    auto gift = GetGiftMsgByIndex(n);
    if (!gift) continue;
    // Read before `msg` is moved into the row, since the info must not be used after the move.
    const int sold = gift->first.level >= gift->first.level_max ? 1 : 0;
    rows.push_back({.msg = std::move(gift->first), .index = n, .sign = sold});
  }
  if (rows.empty()) return std::nullopt;
  // Gifts with a level left to buy come first, in configured order, so a row's place in the result
  // is not its gift number; use `index` for that.
  std::ranges::stable_sort(rows, [](const GiftGridRow& a, const GiftGridRow& b) {
    return std::tie(a.sign, a.index) < std::tie(b.sign, b.index);
  });
  return rows;
}

bool GetGiftGridCanSelect(int n) {
  const auto rows = GetGiftGridData();
  if (!rows) return false;
  // Searched by `index`, because the sort has separated gift numbers from places in the list.
  const auto row = std::ranges::find(*rows, n, &GiftGridRow::index);
  return row != rows->end() && row->sign == 1;
}

std::optional<Value> GetGiftEffectCfg(std::optional<int> id) {
  if (!id) return std::nullopt;
  if (const auto table = ConfigManager::Find() ? FindConfig(PreferentialGift) : nullptr) {
    for (const SpecialOfferLook& row : table->SpecialOffer) {
      // A row with the right id but no settings does not end the search; a later row with the same
      // id may still supply them.
      if (row.id == *id && !row.effect_cfg.IsNull()) return row.effect_cfg;
    }
  }
  return DefaultEffectCfg();
}

// The day and the purchases come with the activity's data record.
std::vector<SuperValueGift> GetCZLBData() {
  std::vector<SuperValueGift> rows;
  const Value& data = DataOf(ACT_ID::CZLB);
  const Value& bought = data["item_list"];
  int k = 0;
  // The configuration holds one list of offers per activity day, and `act_days` picks it. A day
  // without a list gives no rows.
  for (const Value* item : EntriesOf(At(ConfigOf(ACT_ID::CZLB), data["act_days"].AsInt()))) {
    ++k;
    const Value& price = At((*item)["consumes"], 1);
    const std::vector<Award> awards = ActAwards((*item)["awards"]);
    // Only the first cost and the first award are used. The award is tested for presence, since
    // front() on an empty vector is undefined.
    rows.push_back({.index = k,
                    .src_price = (*item)["src_price"].AsInt64(),
                    .curr_price = price["count"].AsInt64(),
                    .money_type = price["type"].AsInt(),
                    .discount = (*item)["discount"].AsInt(),
                    .max_buy_tms = (*item)["buy_tms"].AsInt(),
                    .award = awards.empty() ? std::nullopt : std::optional<Award>(awards.front()),
                    .buy_tms = At(bought, k)["spare_times"].AsInt()});
  }
  return rows;
}

std::optional<std::vector<Award>> GetShowItemList(int act_id, int page) {
  const Value& list = ActQuery::ConfigOf(act_id)["ShowList"]["list"];
  if (!ActivityBrilliantData::CheckActOpen(act_id) || !list.IsTable()) return std::nullopt;
  const int type = ActQuery::ConfigOf(act_id)["showType"].AsInt();
  // A `showType` of 1, 2 or 3 gives pages of 13, 14 or 15 entries; other values fall back to 13.
  const int size = 12 + (type >= 1 && type <= 3 ? type : 1);
  const std::vector<const Value*> ids = EntriesOf(list);
  std::vector<Award> entries;
  // Pages count from 1 and are always filled to full size. With 13 per page, page 2 covers 14 to
  // 26; a list of 20 ids leaves its last six entries without an id.
  for (int j = size * (page - 1) + 1; j <= size * page; ++j) {
    Award entry{.count = 1};
    if (j >= 1 && j <= std::ssize(ids)) entry.id = ids[static_cast<size_t>(j - 1)]->AsInt();
    entries.push_back(entry);
  }
  return entries;
}

std::optional<int> GetShowItemListType(int act_id) {
  const Value& config = ActQuery::ConfigOf(act_id);
  if (!ActivityBrilliantData::CheckActOpen(act_id) || config.IsNull()) return std::nullopt;
  return config["showType"].AsInt();
}

// The grid's level and tasks come with the activity's data record.
int GetActivityGridLevel() {
  const Value& level = DataOf(ACT_ID::XYC)["red_rope_level"];
  if (level.IsNull()) return 1;
  const int pool = static_cast<int>(EntriesOf(ConfigOf(ACT_ID::XYC)["pool"]).size());
  for (int n = 0; n < pool; ++n) {
    if (BitN(level.AsInt64(), n) == 0) return n + 1;
  }
  return std::max(pool, 1);
}

// The exchange's `is_exchange` comes with its data record; none until a record carries it.
std::optional<bool> GetIsExchange() {
  const Value& flag = DataOf(ACT_ID::DH)["is_exchange"];
  if (flag.IsNull()) return std::nullopt;
  // The flag is accepted as a boolean or as a number, where anything but 0 means true.
  return flag.IsBool() ? flag.AsBool() : flag.AsInt64() != 0;
}

std::optional<std::vector<GridTaskRow>> GetActivityGridData() {
  const Value& tasks = ConfigOf(ACT_ID::XYC)["livenessTask"];
  if (!tasks.IsTable()) return std::nullopt;
  const Value& done = DataOf(ACT_ID::XYC)["red_rope_type"];
  std::vector<GridTaskRow> rows;
  int i = 0;
  for (const Value* task : EntriesOf(tasks)) {
    ++i;
    // The task's own id, not its position, finds both the title and the progress; the position
    // only becomes `tag`. The title is looked up only within the table's range, from entry 1 on,
    // and is otherwise empty.
    const int id = (*task)["id"].AsInt();
    rows.push_back({.task = *task,
                    .tag = i,
                    .title = id >= 1 && id < std::ssize(Language::ActivityBrilliant::LivenessTaskTitles)
                                 ? Language::ActivityBrilliant::LivenessTaskTitles[id]
                                 : "",
                    .finish_num = At(done, id)["finish_target_time"].AsInt()});
  }
  return rows;
}

// --- Real money

std::vector<FanliGear> GetFanliData() {
  std::vector<FanliGear> rows;
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::DBFL);
  if (!cfg) return rows;
  int k = 0;
  for (const Value* gear : EntriesOf(cfg->config)) {
    ++k;
    // The purchases are looked up by configured position, so this must happen before the sort by
    // price. With a maximum of 3 and 1 used, 2 remain and the gear is not bought up.
    const int used = GetGearTime(k);
    const int most = (*gear)["max_tms"].AsInt();
    rows.push_back({.act_id = cfg->act_id,
                    .cmd_id = cfg->cmd_id,
                    .rmb_num = (*gear)["rmb"].AsInt64(),
                    .zs_num = (*gear)["zs_count"].AsInt64(),
                    .beishu = (*gear)["mult_count"].AsInt(),
                    .remind_num = most - used,
                    .is_falg = most <= used});
  }
  // The sort is stable, so gears of equal price keep their configured order.
  std::ranges::stable_sort(rows, {}, &FanliGear::rmb_num);
  return rows;
}

int GetGearTime(int k) { return GearTime(ACT_ID::DBFL, k); }

std::vector<ZhigouGift> GetZhigouData() {
  std::vector<ZhigouGift> rows;
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::XSZG);
  if (!cfg) return rows;
  int k = 0;
  for (const Value* gift : EntriesOf(cfg->config["paycfg"])) {
    ++k;
    const int used = GetXsGearTime(k);
    const int most = (*gift)["max_tms"].AsInt();
    rows.push_back({.index = k,
                    .act_id = cfg->act_id,
                    .cmd_id = cfg->cmd_id,
                    .rmb_num = (*gift)["rmb"].AsInt64(),
                    .vip_exp = (*gift)["svip_exp"].AsInt64(),
                    .max_tms = most,
                    .gift_name = (*gift)["giftName"].AsString(),
                    .buy_time = used,
                    .is_double = (*gift)["mult_count"].AsInt(),
                    .awards = ActAwards((*gift)["awards"]),
                    .is_falg = most <= used,
                    .is_have_time = most <= used ? 0 : 1});
  }
  // Gifts that can still be bought come first, as -1 sorts before 0, then by position. make_tuple
  // is needed because std::tie cannot bind the negated temporary.
  std::ranges::stable_sort(rows, [](const ZhigouGift& a, const ZhigouGift& b) {
    return std::make_tuple(-a.is_have_time, a.index) < std::make_tuple(-b.is_have_time, b.index);
  });
  return rows;
}

int GetXsGearTime(int k) { return GearTime(ACT_ID::XSZG, k); }

// --- The treasure pavilion and the tower draw

const Value& GetCanbaogeData() { return DataOf(ACT_ID::CBG); }

std::vector<ActivityBrilliantData::RewardRecord> GetCanbaogeLingquRecord() {
  return ActivityBrilliantData::GetRewardList(DataOf(ACT_ID::CBG)["awrad_record"].AsString());
}

std::vector<ActivityBrilliantData::RewardRecord> GetExchangeRecordList() {
  return ActivityBrilliantData::GetRewardList(DataOf(ACT_ID::CBG)["duihuan_record"].AsString());
}

// Steps and floors have separate goals, progress and claim marks, so claiming one never affects
// the other's answer.
std::optional<PavilionClaim> CheckAndGetStepCanLingquIdx() {
  return CanLingquIdx("speicalpoint", "point", "step_num", "step_lingqu_sign");
}

std::optional<PavilionClaim> CheckAndGetFloorCanLingquIdx() {
  return CanLingquIdx("totalpiles", "piles", "floor_num", "floor_lingqu_sign");
}

bool IsActCanbaogeOpen() { return Configured(ACT_ID::CBG); }

int GetTowerLevel() {
  // A missing, zero or negative level is shown as level 1.
  const int level = DataOf(ACT_ID::TTT)["tower_level"].AsInt();
  return level > 0 ? level : 1;
}

std::vector<ActivityBrilliantData::RewardRecord> GetDrawRecordList() {
  return ActivityBrilliantData::GetRewardList(DataOf(ACT_ID::TTT)["draw_record"].AsString());
}

int64_t GetTowerDrawCost() { return ConfigOf(ACT_ID::TTT)["money"].AsInt64(); }
bool IsActBabelTowerOpen() { return Configured(ACT_ID::TTT); }

// --- The GM shop

std::vector<GmShopTab> GetShopTabbar() {
  std::vector<GmShopTab> tabs;
  const Value& items = ConfigOf(ACT_ID::GMSHOP)["items"];
  std::vector<int> keys;
  // The tabs may be configured as an array, whose positions become the keys, or under text keys,
  // which the next loop parses.
  for (int k = 1; k <= std::ssize(items.Items()); ++k) keys.push_back(k);
  for (const Value::Member& member : items.Members()) {
    int k = 0;
    const auto [end, error] = std::from_chars(member.key.data(), member.key.data() + member.key.size(), k);
    // The entire key must be a number: "12" is taken, while "12a" stops early and is skipped.
    if (error == std::errc() && end == member.key.data() + member.key.size()) keys.push_back(k);
  }
  // Sorted as numbers, so tab 10 follows tab 9 and not tab 1.
  std::ranges::sort(keys);
  for (const int k : keys) {
    // Tab 1 has a name of its own, so the numbering of the others starts one later: key 3 is shown
    // as "GM2". `index` keeps the key, which GetIndexData and GetShopData expect.
    tabs.push_back(
        {.name = k == 1 ? std::string(Language::ActivityBrilliant::GmShopWelfare) : Format("GM%d", k - 1), .index = k});
  }
  return tabs;
}

std::set<int> GetIndexData(int tab) {
  std::set<int> goods;
  for (const Value* row : EntriesOf(At(ConfigOf(ACT_ID::GMSHOP)["items"], tab))) {
    goods.insert((*row)["goods_id"].AsInt());
  }
  return goods;
}

int GetIndexBuyNum(int tab) {
  // As a set, the ids let goods listed twice in a tab count once, when the purchase records are
  // added up below.
  const std::set<int> goods = GetIndexData(tab);
  int bought = 0;
  for (const GmShopBought& entry : ActivityBrilliantData::GetGmShopBuyData()) {
    if (goods.contains(entry.good_id)) bought += entry.count;
  }
  return bought;
}

int GetBuyOneNum(int goods_id) { return ActivityBrilliantData::GetGmShopBought(goods_id); }

std::vector<GmShopGoods> GetShopData(int tab) {
  std::vector<GmShopGoods> rows;
  for (const Value* row : EntriesOf(At(ConfigOf(ACT_ID::GMSHOP)["items"], tab))) {
    const int goods_id = (*row)["goods_id"].AsInt();
    const int limit = (*row)["limit"].AsInt();
    // A limit of 0 means no cap. With a limit of 5, four purchases leave `is_num` at 1 and the
    // fifth turns it to 0.
    rows.push_back({.goods_id = goods_id,
                    .money_type = (*row)["money_type"].AsInt(),
                    .y_price = (*row)["money"].AsInt64(),
                    .original_price = (*row)["original_price"].AsInt64(),
                    .rewards = ActAwards((*row)["rewards"]),
                    .limit = limit,
                    .is_num = limit == 0 || limit - GetBuyOneNum(goods_id) > 0 ? 1 : 0});
  }
  // Goods that can still be bought come first, then the lower id; the configured order decides
  // only between rows equal in both.
  std::ranges::stable_sort(rows, [](const GmShopGoods& a, const GmShopGoods& b) {
    return std::make_tuple(-a.is_num, a.goods_id) < std::make_tuple(-b.is_num, b.goods_id);
  });
  return rows;
}

}  // namespace tavo::ActShopQueries
