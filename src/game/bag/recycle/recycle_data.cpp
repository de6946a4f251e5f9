// Recycling in the bag model: which stacks are candidates, which of them are marked, and what the marked ones give.
#include <algorithm>
#include <tuple>

#include "base/lookup.h"
#include "config/bag_config.h"
#include "config/equip_slots.h"
#include "game/bag/bag_data.h"
#include "game/common/sys_settings.h"
#include "game/common/tip_hub.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using enum ItemType;

// Two of each are worn; while a hand is free, nothing of the type is worse than what is worn.
constexpr ItemType kTwoHanded[] = {itBracelet,       itRing,           itSpecialRing, itHandedDownBracelet,
                                   itHandedDownRing, itGodWarBracelet, itGodWarRing};

int SortRank(ItemType type) { return Config(CLIENT_GAME_GLOBAL_CFG).RecycleRank(type); }

// Null when the melting config is absent or does not list the item. Callers then skip the stack,
// so it adds nothing to a total.
const EquipMelting::Entry* MeltingOf(int item_id) {
  const auto melting = FindConfig(BaseEquipMeltingConfig);
  return melting ? FindIn(melting->equipList, item_id) : nullptr;
}

// An award row of id 0 stands for the virtual item of its type.
int AwardItemId(const Award& row) {
  if (row.id != 0) return row.id;
  // A type without a virtual item ends up as id 0, so the totals of such rows gather under the key
  // 0.
  return ItemData::GetVirtualItemId(row.type).value_or(0);
}

const RecycleGroup* FindRecycleGroup(int group_index) {
  for (const RecycleGroup& group : Config(CLIENT_GAME_GLOBAL_CFG).item_recycle_show) {
    if (group.index == group_index) return &group;
  }
  return nullptr;
}

}  // namespace

void BagData::SetChioceItemid() {
  // The set is rebuilt from nothing on each call. An id listed by two ticked rows therefore stays
  // a candidate when one of them is unticked.
  item_list_.clear();
  for (const RecycleGroup& group : Config(CLIENT_GAME_GLOBAL_CFG).item_recycle_show) {
    for (const RecycleGroup::Row& row : group.list) {
      if (SysSettings::Recycles(row.index)) item_list_.insert(row.item_id.begin(), row.item_id.end());
    }
  }
}

void BagData::TypeChange() {
  // The set comes first, so that whoever handles the event already sees the new choice.
  SetChioceItemid();
  DispatchEvent(NEW_RECYCLE_CHANGE);
}

std::vector<BagData::RecycleName> BagData::GetRecycleNameList() {
  std::vector<RecycleName> names;
  const int day = TimeCtrl::GetCurOpenServerDay();
  for (const RecycleGroup& group : Config(CLIENT_GAME_GLOBAL_CFG).item_recycle_show) {
    // The opening day itself counts: a group with open_day 3 is listed from day 3 on.
    if (group.open_day <= day) names.push_back({group.name, group.index});
  }
  return names;
}

std::vector<RecycleGroup::Row> BagData::GetRecycleList(int group_index) {
  std::vector<RecycleGroup::Row> rows;
  const RecycleGroup* group = FindRecycleGroup(group_index);
  if (!group) return rows;
  const int day = TimeCtrl::GetCurOpenServerDay();
  const int circle = RoleData::Instance().GetCircle();
  for (const RecycleGroup::Row& row : group->list) {
    if (row.IsShown(day, circle)) rows.push_back(row);
  }
  return rows;
}

std::optional<int> BagData::GetRecycleOpenCircle(int group_index) {
  const RecycleGroup* group = FindRecycleGroup(group_index);
  // The minimum below needs at least one row. It is taken over the group's full list, including
  // rows that GetRecycleList would hide: circles 4, 2 and 6 give 2.
  if (!group || group->list.empty()) return std::nullopt;
  return std::ranges::min(group->list, {}, &RecycleGroup::Row::circle).circle;
}

// Rebuilds the candidates and keeps the player's own marks where it can. With reset, the
// candidates go back to the recommended marks.
void BagData::InitRecycleData(bool reset) {
  rey_gaid_.clear();
  for (const auto& [series, stack] : grid_data_series_list_) {
    if (!item_list_.contains(stack->item_id)) continue;
    rey_gaid_.push_back(stack);
    RecycleMark& mark = recycle_marks_[series];
    // A new mark holds no stack, so it differs from the current one and takes the recommendation.
    // The same happens when the series now belongs to another stack object. The link is weak, so a
    // mark does not keep a removed stack alive.
    if (reset || mark.stack.lock() != stack) mark = {stack, CheckRecommendRecycle(*stack)};
  }
  // Marks of stacks that have gone are forgotten.
  std::erase_if(recycle_marks_, [](const auto& entry) { return entry.second.stack.expired(); });
}

bool BagData::CheckRecommendRecycle(const ItemDataWrapper& item) {
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  const std::optional<int> sex = config.Condition(UseCondition::ucGender);
  // A piece for the other sex is recommended whatever its score.
  if (sex && *sex != RoleData::Instance().GetSex()) return true;
  const ItemRef base = GetEquipLevel(config);
  const int64_t base_score = base ? ItemData::GetItemScoreByData(*base) : 0;
  // A tie counts as no gain, so an equal piece is recommended. With nothing to compare against the
  // base is 0, and a piece scoring 100 is kept.
  return base_score >= ItemData::GetItemScoreByData(item);
}

HubList<int, BagData::RecycleBase>& BagData::RecycleBases() {
  static HubList<int, RecycleBase> list;
  return list;
}

ItemRef BagData::GetEquipLevel(const ItemConfig& config) {
  // An answer that holds a null piece is still an answer: it ends the search here, and the piece
  // is compared with a score of 0.
  if (std::optional<ItemRef> base = RecycleBases().FirstAnswer(config)) return *base;
  if (ItemData::GetIsHeroEquip(config.item_id)) {
    return TipHub::WornPiece(ReplaceShowType::HeroEquip, static_cast<int>(config.type));
  }
  // The table of worn pieces is built on first need and reused for as long as recycle_bases_ is
  // set.
  if (!recycle_bases_) InitRecycelEquipList();
  const ItemRef* base = FindIn(*recycle_bases_, config.type);
  return base ? *base : nullptr;
}

void BagData::InitRecycelEquipList() {
  std::map<ItemType, ItemRef> bases;
  std::map<ItemType, int64_t> scores;
  for (int slot = 0; slot <= EquipSlot::itMaxEquipPos; ++slot) {
    const ItemRef worn = TipHub::WornPiece(ReplaceShowType::BasicEquipment, slot);
    if (!worn) continue;
    const ItemConfig& config = ItemData::GetItemConfig(worn->item_id);
    const int64_t score = ItemData::GetItemScore(config, worn.get());
    const auto [at, is_new] = scores.try_emplace(config.type, score);
    // The weakest worn piece of a type becomes its base. With rings scoring 300 and 250 the base
    // is 250, so a ring of 260 is kept because it would improve one hand.
    if (is_new || score < at->second) {
      at->second = score;
      bases[config.type] = worn;
    }
  }
  const auto worn = [](ItemType type, int hand) {
    return TipHub::WornPiece(ReplaceShowType::BasicEquipment, EquipSlotModel::GetEquipSlotByType(type, hand));
  };
  for (ItemType type : kTwoHanded) {
    // With one hand free the type loses its base, so GetEquipLevel returns null and the score to
    // beat falls to 0.
    if (!worn(type, EQUIP_HAND_POS::LEFT) || !worn(type, EQUIP_HAND_POS::RIGHT)) bases.erase(type);
  }
  recycle_bases_ = std::move(bases);
}

std::vector<ItemRef> BagData::GetRecycleGrid() const {
  std::vector<ItemRef> list = rey_gaid_;
  std::ranges::stable_sort(list, [this](const ItemRef& a, const ItemRef& b) {
    // False sorts before true, so the negation puts marked stacks first, then come the type's rank
    // and the item id. The sort is stable, so stacks equal in these keep their order from
    // rey_gaid_.
    return std::tuple(!IsMarkedForRecycle(a->series), SortRank(a->type), a->item_id) <
           std::tuple(!IsMarkedForRecycle(b->series), SortRank(b->type), b->item_id);
  });
  return list;
}

bool BagData::IsMarkedForRecycle(ItemSeries series) const {
  const RecycleMark* mark = FindIn(recycle_marks_, series);
  // Comparing the stack objects keeps an old mark from passing to a different stack that now has
  // the same series.
  return mark && mark->marked && mark->stack.lock() == GetOneItemBySeries(series);
}

void BagData::CancelRecycleGridData(ItemSeries series, bool marked) {
  // A series that is not in the bag gets no mark, but the event goes out all the same.
  if (const ItemRef stack = GetOneItemBySeries(series)) recycle_marks_[series] = {stack, marked};
  DispatchEvent(RECYCLE_LIST_CHANGE);
}

int BagData::GetRecycleLimit() {
  const auto melting = FindConfig(BaseEquipMeltingConfig);
  return melting ? melting->limitCount : DEFAULT_RECYCLE_LIMIT;
}

std::map<int, int64_t> BagData::GetRecycle(const std::vector<ItemRef>& list) const {
  std::map<int, int64_t> totals;
  // The limit cuts the list by position, marked or not: with a limit of 2, a marked stack in third
  // place adds nothing. In the order of GetRecycleGrid the marked ones lead. Raising a negative
  // limit to 0 before the cast keeps it from turning into a huge size.
  const size_t limit = std::min(list.size(), static_cast<size_t>(std::max(GetRecycleLimit(), 0)));
  for (size_t position = 0; position < limit; ++position) {
    const ItemRef& stack = list[position];
    if (!stack || !IsMarkedForRecycle(stack->series)) continue;
    const EquipMelting::Entry* entry = MeltingOf(stack->item_id);
    if (!entry) continue;
    for (const Award& row : entry->award) totals[AwardItemId(row)] += row.count;
  }
  return totals;
}

std::pair<std::vector<ItemSeries>, int> BagData::GetEquipIndexAndSeriesTable(const std::vector<ItemRef>& list) const {
  std::vector<ItemSeries> series;
  const size_t limit = static_cast<size_t>(std::max(GetRecycleLimit(), 0));
  for (const ItemRef& stack : list) {
    // Here the limit counts the series gathered so far, so unmarked stacks on the way do not use
    // it up.
    if (series.size() >= limit) break;
    if (stack && stack->series && IsMarkedForRecycle(stack->series)) series.push_back(stack->series);
  }
  const int count = static_cast<int>(series.size());
  return {std::move(series), count};
}

std::optional<BagData::RecycleDetail> BagData::GetEquipRecycleDetail() const {
  const auto [series, count] = GetEquipIndexAndSeriesTable(GetRecycleGrid());
  // No marked stack gives no detail at all. A detail that is returned can still be all zeros, when
  // none of the chosen stacks has a melting entry.
  if (count == 0) return std::nullopt;
  RecycleDetail detail;
  for (ItemSeries one : series) {
    const ItemRef stack = GetOneItemBySeries(one);
    const EquipMelting::Entry* entry = stack ? MeltingOf(stack->item_id) : nullptr;
    if (!entry) continue;
    detail.jade_debris += entry->jade_debris * stack->num;
    detail.doublepay_bindgold += entry->doublepay_bindgold * stack->num;
    for (const Award& row : entry->award) {
      // Gains grow with the stack: a row of 200 on a stack of 5 adds 1000. Award types without a
      // case below are left out of the detail.
      const int64_t gain = row.count * stack->num;
      switch (row.type) {
        case tagAwardType::qatExp: detail.exp += gain; break;
        case tagAwardType::qat_7: detail.bind_gold += gain; break;
        case tagAwardType::qat_67: detail.fuwen += gain; break;
        default: break;
      }
    }
  }
  return detail;
}

// Marks play no part here: the stacks within the limit count as they come. The call also has a
// side effect, as its item totals replace the records that GetMyWordXunBaoRecord hands out.
std::pair<std::map<int, int64_t>, std::map<int, int64_t>> BagData::GetRecycleEffData(const std::vector<ItemRef>& list) {
  std::map<int, int64_t> virtual_items, items;
  const size_t limit = std::min(list.size(), static_cast<size_t>(std::max(GetRecycleLimit(), 0)));
  for (size_t position = 0; position < limit; ++position) {
    const EquipMelting::Entry* entry = list[position] ? MeltingOf(list[position]->item_id) : nullptr;
    if (!entry) continue;
    for (const Award& row : entry->award) (row.IsItem() ? items : virtual_items)[AwardItemId(row)] += row.count;
  }
  SetRecycleShowData(items);
  return {virtual_items, items};
}

void BagData::SetRecycleShowData(const std::map<int, int64_t>& items) {
  // Records of an earlier recycle that were not yet taken are dropped. The new ones follow the
  // map's order, by rising item id.
  rey_item_data_.clear();
  for (const auto& [item_id, num] : items) rey_item_data_.push_back({.item_id = item_id, .num = num});
}

std::optional<ItemDataWrapper> BagData::GetMyWordXunBaoRecord() {
  if (rey_item_data_.empty()) return std::nullopt;
  // Copied before the erase, which destroys the element. Each call uses up one record, and an
  // empty result tells the caller that there are no more.
  ItemDataWrapper first = rey_item_data_.front();
  rey_item_data_.erase(rey_item_data_.begin());
  return first;
}

void BagData::AutomaticRecycle() {
  // The flag is switched before sending, so that the settings go out with its new state.
  SysSettings::ToggleRecycling(AUTO_RECYCLE_FLAG);
  SysSettings::SendRecycling();
}

bool BagData::GetAutomaticState() { return SysSettings::Recycles(AUTO_RECYCLE_FLAG); }

}  // namespace tavo
