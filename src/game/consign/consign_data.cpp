/*
 * Keeps the market and the player's own listings, narrows and orders the market for display, and
 * supplies the price rows of red diamonds. Market listings that arrive pass a price check, go into
 * search_consign_items_data_ and raise OTHER_CONSIGN_DATA; GetSearchChoiceItemDataList reads that
 * list through the three chosen filter rows. Asking for exactly MinConsignGetNum rows also sorts
 * the stored list in place, so later calls for more rows build on that order.
 */
#include "game/consign/consign_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/operator_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo.h"
#include "game/consign/consign_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/item/item_kinds.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr std::string_view kKinds[] = {"type", "level", "profession"};

// Conditions of other kinds are skipped, and one of this kind below `value` fails the item: with
// 80 asked, 80 and 90 pass and 70 does not. `needs_one` decides for an item with no such
// condition.
bool AllConditionsAtLeast(const ItemConfig& config, UseCondition kind, int value, bool needs_one) {
  bool any = false;
  for (const ItemCondition& condition : config.conds) {
    if (condition.cond != kind) continue;
    any = true;
    if (condition.value < value) return false;
  }
  return any || !needs_one;
}

// Whether the listing's item passes the three chosen rows.
bool Passes(const ConsignListing& listing, const std::optional<ConsignChoiceRow>& type,
            const std::optional<ConsignChoiceRow>& level, const std::optional<ConsignChoiceRow>& job) {
  const ItemConfig& config = ItemData::GetItemConfig(listing.item_data.item_id);
  bool passes = true;
  if (type && type->row.value > 0 && !type->row.type.empty()) {
    passes = std::ranges::find(type->row.type, static_cast<int>(config.type)) != type->row.type.end();
  }
  if (level && level->search_type == "circles") {
    passes = passes && AllConditionsAtLeast(config, UseCondition::ucMinCircle, level->row.value, true);
  } else if (level && level->row.value != 0 && passes) {
    // Reached only while `passes` is still true, so this assignment cannot revive an item that
    // failed its type. An item without a level condition passes, whereas a circle row demands a
    // circle condition.
    passes = AllConditionsAtLeast(config, UseCondition::ucLevel, level->row.value, false);
  }
  if (job && job->row.value != 0) {
    // An item without a job condition fails a chosen profession, and one with several fails unless
    // all of them match.
    bool any = false;
    for (const ItemCondition& condition : config.conds) {
      if (condition.cond != UseCondition::ucJob) continue;
      any = true;
      if (condition.value != job->row.value) passes = false;
    }
    passes = passes && any;
  }
  return passes;
}

// A listing of the market is offered at its price only: one that no seller could have set is logged and left out.
bool ForSale(const ConsignListing& listing) {
  if (listing.item_price >= 1 && listing.item_price <= ConsignData::kMostPrice) return true;
  Log("the market listing {} of item {} has the price {}, out of range, and is left out", listing.item_handle,
      listing.item_data.item_id, listing.item_price);
  return false;
}

}  // namespace

ConsignData::ConsignData() {
  InitChoiceData();
  Initrechargecfg();
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_RED_DIAMONDS),
           [](const AttrChange& change) { OnRedDiamondsChange(change); });
}

// --- Listings

void ConsignData::SetMyConsignItemsData(const SCGetMyConsignItems& message) {
  my_consign_items_data_ = {message.item_num, message.item_list};
  DispatchEvent(MY_CONSIGN_DATA);
}

void ConsignData::SetSearchConsignItemsData(const SCSearchConsignItems& message) {
  std::vector<ConsignListing> page;
  for (const ConsignListing& listing : message.item_list) {
    if (ForSale(listing)) page.push_back(listing);
  }
  for (const ConsignListing& listing : page) ItemData::GetItemConfig(listing.item_data.item_id);
  // Must be worked out before `page` is moved from, as it needs the page's size. A message that
  // counts 50 with 50 listings, 2 of them left out, gives 48.
  const int shown = std::max(message.item_num - static_cast<int>(message.item_list.size() - page.size()), 0);
  ConsignListings& market = search_consign_items_data_;
  if (message.index == 0) {
    market = {shown, std::move(page)};
  } else {
    std::ranges::move(page, std::back_inserter(market.item_list));
    market.item_num += shown;
  }
  DispatchEvent(OTHER_CONSIGN_DATA);
}

void ConsignData::AddConsignItem(const ConsignListing& item_info) {
  if (!ForSale(item_info)) return;
  search_consign_items_data_.item_list.push_back(item_info);
  ++search_consign_items_data_.item_num;
  DispatchEvent(OTHER_CONSIGN_DATA);
}

void ConsignData::DelConsignItem(int item_handle) {
  auto& list = search_consign_items_data_.item_list;
  const auto found = std::ranges::find(list, item_handle, &ConsignListing::item_handle);
  // A listing left out for its price is not in the list, so its removal ends here and does not
  // lower the count a second time.
  if (found == list.end()) return;
  list.erase(found);
  --search_consign_items_data_.item_num;
  DispatchEvent(OTHER_CONSIGN_DATA);
}

void ConsignData::SetResult(const SCConsignItem& message) {
  result_ = message.result;
  DispatchEvent(PUTAWAY_RESULT);
}

// The pointer goes into the stored list, so it holds only until the market is next changed or
// sorted.
const ConsignListing* ConsignData::FindListing(int item_handle) const {
  const auto& list = search_consign_items_data_.item_list;
  const auto found = std::ranges::find(list, item_handle, &ConsignListing::item_handle);
  return found == list.end() ? nullptr : &*found;
}

const ConsignListing* ConsignData::FindListingOf(ItemSeries series) const {
  for (const ConsignListings* listings : {&search_consign_items_data_, &my_consign_items_data_}) {
    for (const ConsignListing& listing : listings->item_list) {
      if (listing.item_data.series == series) return &listing;
    }
  }
  return nullptr;
}

bool ConsignData::GetItemSellerIsMe(const ConsignListing* listing) {
  // Without the check for an empty name, a listing with no seller would match a role whose name is
  // still empty.
  if (!listing || listing->seller_name.empty()) return false;
  return listing->seller_name == RoleData::Instance().GetRoleVo().name;
}

// --- Filters

void ConsignData::InitChoiceData() {
  // Choices count from 1, the first row. Both stored lists of listings are cleared along with
  // them.
  for (const std::string_view kind : kKinds) cur_choice_index_list_[std::string(kind)] = 1;
  my_consign_items_data_ = {};
  search_consign_items_data_ = {};
}

std::vector<ConsignChoiceRow> ConsignData::GetSearchChoiceData(std::string_view kind) {
  std::vector<ConsignChoiceRow> rows;
  const auto table = FindConfig(ConsignmentType);
  if (!table) return rows;
  const auto add = [&rows](const std::vector<ConsignChoice>& list, const char* tag) {
    for (const ConsignChoice& row : list) rows.push_back({row, tag});
  };
  if (kind == "type") add(table->typeList, "types");
  // Circles follow the levels in one numbering: with 5 level rows, choice 6 is the first circle.
  // The tag tells Passes which condition to test.
  if (kind == "level") {
    add(table->levels, "levels");
    add(table->circles, "circles");
  }
  if (kind == "profession") add(table->jobs, "jobs");
  return rows;
}

void ConsignData::SetNowChoiceData(std::string_view kind, std::optional<int> index) {
  // None, 0 and negative numbers become 1. There is no upper bound here; GetNowChoiceData gives
  // nothing for a number past the last row.
  cur_choice_index_list_[std::string(kind)] = index && *index > 0 ? *index : 1;
}

int ConsignData::GetNowChoiceIndex(std::string_view kind) const {
  const auto found = cur_choice_index_list_.find(kind);
  return found == cur_choice_index_list_.end() ? 1 : found->second;
}

std::optional<ConsignChoiceRow> ConsignData::GetNowChoiceData(std::string_view kind) const {
  const std::vector<ConsignChoiceRow> rows = GetSearchChoiceData(kind);
  const ConsignChoiceRow* row = FindAt(rows, GetNowChoiceIndex(kind) - 1);
  return row ? std::optional(*row) : std::nullopt;
}

std::vector<ConsignListing> ConsignData::GetSearchChoiceItemDataList(int count) {
  auto& market = search_consign_items_data_.item_list;
  if (count == MinConsignGetNum) {
    // The cache is emptied because the worn equipment may have changed since the last sort. The
    // stable sort keeps listings that compare equal in their former order.
    better_cache_.clear();
    std::ranges::stable_sort(
        market, [this](const ConsignListing& a, const ConsignListing& b) { return SortConsignData(a, b); });
  }
  const auto type = GetNowChoiceData("type");
  const auto level = GetNowChoiceData("level");
  const auto job = GetNowChoiceData("profession");
  // A kind without rows asks nothing of an item.
  const auto zero = [](const std::optional<ConsignChoiceRow>& row) { return !row || row->row.value == 0; };
  std::vector<ConsignListing> rows;
  const bool unfiltered = zero(type) && zero(level) && zero(job);
  for (const ConsignListing& listing : market) {
    // A count of 0, the default, ends the loop at once and gives an empty list.
    if (std::ssize(rows) >= count) break;
    if (unfiltered || Passes(listing, type, level, job)) rows.push_back(listing);
  }
  return rows;
}

bool ConsignData::IsEnoughLimit(const ItemDataWrapper& item) {
  // Answers are kept by item id, so the sort, which asks again with each comparison, has an id
  // compared with the worn equipment just once.
  if (const bool* known = FindIn(better_cache_, item.item_id)) return *known;
  const EquipData* equip = EquipData::Find();
  const bool better =
      !IS_ON_CROSSSERVER && equip && ItemKinds::GetIsEquipType(item.type) && equip->GetIsBetterEquip(item).has_value();
  better_cache_[item.item_id] = better;
  return better;
}

bool ConsignData::SortConsignData(const ConsignListing& a, const ConsignListing& b) {
  const ItemConfig& ca = ItemData::GetItemConfig(a.item_data.item_id);
  const ItemConfig& cb = ItemData::GetItemConfig(b.item_data.item_id);
  const bool a_equip = ItemKinds::GetIsEquipType(ca.type);
  const bool b_equip = ItemKinds::GetIsEquipType(cb.type);
  if (a_equip != b_equip) return a_equip;
  // 100 for beating what is worn outweighs the 10 for the lower circle or level and the 1 for the
  // lower id. If both beat it, circle 3 with id 500 scores 1110 and circle 4 with id 400 scores
  // 1101, so the first goes ahead.
  int score_a = 1000 + (IsEnoughLimit(a.item_data) ? 100 : 0);
  int score_b = 1000 + (IsEnoughLimit(b.item_data) ? 100 : 0);
  // When neither beats the worn equipment they count as equal, and the stable sort leaves them in
  // place.
  if (score_a == 1000 && score_b == 1000) return false;
  const ItemLevel la = ItemData::GetItemLevel(a.item_data.item_id);
  const ItemLevel lb = ItemData::GetItemLevel(b.item_data.item_id);
  // Levels are compared only within the same circle, so a lower circle goes first even at a higher
  // level.
  if (la.circle != lb.circle) {
    (la.circle < lb.circle ? score_a : score_b) += 10;
  } else if (la.level != lb.level) {
    (la.level < lb.level ? score_a : score_b) += 10;
  }
  if (a.item_data.item_id != b.item_data.item_id) {
    (a.item_data.item_id < b.item_data.item_id ? score_a : score_b) += 1;
  }
  return score_a > score_b;
}

std::vector<ItemDataWrapper> ConsignData::GetBagItemDataList() {
  std::vector<ItemDataWrapper> items;
  for (const auto& [series, item] : BagData::Instance().GetDataListSeries()) {
    if (item && item->is_bind == 0 && ItemData::GetItemConfig(item->item_id).sellBuyType != 0) items.push_back(*item);
  }
  return items;
}

// --- Red diamonds

void ConsignData::Initrechargecfg() {
  // Cleared first so that a second call does not double the rows.
  recharge_cfg_list_.clear();
  const auto& table = Config(RedDiamondPriceTable(IsIos()));
  for (const PricePoint& point : table.recharge_list) {
    recharge_cfg_list_.push_back({.id = point.id,
                                  .money = static_cast<double>(point.money),
                                  .gold = static_cast<double>(point.gold),
                                  .money_type = Language::Common::MoneyTypeStr[0]});
  }
}

const std::vector<PriceRow>& ConsignData::GetRechargeCfg() const {
  return backstage_recharge_cfg_list_.empty() ? recharge_cfg_list_ : backstage_recharge_cfg_list_;
}

void ConsignData::OnRedDiamondsChange(const AttrChange& change) {
  // A rise from 120 to 150 shows 30; a fall gives a negative number and opens nothing.
  const int64_t gained = change.value - change.old_value;
  if (gained > 0) ConsignCtrl::OpenRedDrilleTip(gained);
}

}  // namespace tavo
