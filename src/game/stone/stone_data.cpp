/*
 * Keeps the gems set in the equipment, converts between gem ids, indices, kinds and levels,
 * composes bag gems and counts the red dot. Messages write equip_inset_info_; equip_data_list_
 * joins it with the worn pieces, and the sorted and best gem lists are caches rebuilt on demand
 * after OnBagChange marks them stale. Equipment indices and holes count from 1, equipment slots
 * from 0. Changes are stored before reminds are recounted and events go out, so that listeners
 * read the new state.
 */
#include "game/stone/stone_data.h"

#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_requests.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/stone/stone_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// A filter's number is not a gem kind: filter 4 begins with kind 5 and filter 6 with kind 4. Kinds
// 7 to 11 each stand in two lists, so kind 7 is found under filters 1 and 2.
constexpr int kFilter1[] = {1, 7, 8, 9};
constexpr int kFilter2[] = {2, 7, 10};
constexpr int kFilter3[] = {3, 8, 10};
constexpr int kFilter4[] = {5, 11};
constexpr int kFilter5[] = {6, 11};
constexpr int kFilter6[] = {4, 9};
// Indexed by filter. Entry 0 is empty because ComspoeAllStone takes filter 0 as all kinds and
// never looks it up here.
constexpr std::span<const int> kFilters[] = {{}, kFilter1, kFilter2, kFilter3, kFilter4, kFilter5, kFilter6};

const std::vector<int>* InlayTable() { return &Config(EquipInlayCfg); }

const ComposeTree* StoneCompose() { return FindIn(Config(ItemSynthesisConfig), kStoneComposeType); }

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

int Circle(const ItemRef& item) { return item ? ItemData::GetItemLevel(item->item_id).circle : 0; }

}  // namespace

StoneData::StoneData() {
  AddToTip();
  Own(EquipData::PieceGrowths().Add(8,
                                    [](int slot, ItemDataWrapper& piece) { piece.stone_slots = GetSlotStones(slot); }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::EquipInlayStone,
                                                    [] { return Find() ? Find()->InsetStoneRemindNum() : 0; }));
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [this](const EquipChange& change) {
    // Until the list is built there is nothing to update, as RebuildEquipList reads the worn
    // pieces itself.
    if (change.slot < 0 || change.slot >= kGrowthSlots || !equip_list_built_) return;
    if (StoneEquip* entry = FindIn(equip_data_list_, change.slot + 1)) {
      entry->equip = EquipData::Instance().GetEquipDataBySolt(change.slot);
    }
    RecountRemind(RemindName::EquipInlayStone);
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnBagChange(notice); });
}

std::span<const int> StoneData::stone_type_list(int filter) {
  return filter >= 0 && filter < std::ssize(kFilters) ? kFilters[filter] : std::span<const int>{};
}

// --- The inlay

void StoneData::SetEquipInsetInfo(const std::vector<StoneInlay>& info) {
  // The message holds the whole inlay, so a piece missing from it ends up without gems.
  equip_inset_info_.clear();
  for (const StoneInlay& entry : info) {
    if (entry.equip_index < 1 || entry.equip_index > kGrowthSlots) {
      Log("[StoneData] an inlay for equipment index {}, which is no base piece", entry.equip_index);
      continue;
    }
    equip_inset_info_[entry.equip_index] = entry.holes;
  }
  // Has to precede the recount, which reads the rebuilt list.
  RebuildEquipList();
  RecountRemind(RemindName::EquipInlayStone);
  DispatchEvent(STONE_INSERT_CHANGE);
  // No slot means that any piece may have changed; ChangeEquipInsetInfo names the one slot
  // instead.
  Fire(OtherEventType::STONE_INLAY_INFO_CHANGE, std::nullopt);
}

// Changes one hole that the inlay already holds; it never adds a hole or a piece. Index 0 empties
// the hole, and a missing blind value leaves the old one.
void StoneData::ChangeEquipInsetInfo(int equip_slot, int stone_slot, int stone_index,
                                     std::optional<int> stone_is_blind) {
  std::vector<StoneHole>* holes = FindIn(equip_inset_info_, equip_slot);
  StoneHole* hole = holes ? FindAt(*holes, stone_slot - 1) : nullptr;
  if (!hole) {
    Log("[StoneData] a gem result for hole {} of equipment index {}, which the inlay does not hold", stone_slot,
        equip_slot);
    return;
  }
  hole->stone_index = stone_index;
  if (stone_is_blind) hole->stone_is_blind = *stone_is_blind;
  // The list has its own copy of the holes, so both have to be updated or the red dot would count
  // old gems.
  if (StoneEquip* entry = FindIn(equip_data_list_, equip_slot)) entry->inset_stones = *holes;
  // Only an inset passes both a gem and a blind value. Unloading passes index 0 and an upgrade no
  // blind value, so neither reports a successful inset.
  if (stone_index != 0 && stone_is_blind) DispatchEvent(STONE_INSERT_SUCCESS, equip_slot);
  RecountRemind(RemindName::EquipInlayStone);
  DispatchEvent(STONE_INSERT_CHANGE);
  // This event carries the slot from 0, while STONE_INSERT_SUCCESS above carries the index from 1.
  Fire(OtherEventType::STONE_INLAY_INFO_CHANGE, equip_slot - 1);
}

// Returns 0 both for an empty hole and for one the inlay does not hold.
int StoneData::GetHoleStone(int equip_slot, int stone_slot) const {
  const std::vector<StoneHole>* holes = FindIn(equip_inset_info_, equip_slot);
  const StoneHole* hole = holes ? FindAt(*holes, stone_slot - 1) : nullptr;
  return hole ? hole->stone_index : 0;
}

void StoneData::RebuildEquipList() const {
  equip_data_list_.clear();
  const EquipData* equip = EquipData::Find();
  for (const auto& [index, holes] : equip_inset_info_) {
    // The map's key is the index from 1, but the equip_index field inside holds the slot from 0.
    equip_data_list_[index] = {.equip_index = index - 1,
                               .equip = equip ? equip->GetEquipDataBySolt(index - 1) : nullptr,
                               .inset_stones = holes};
  }
  equip_list_built_ = true;
}

const std::map<int, StoneEquip>& StoneData::GetEquipDataList() const {
  if (!equip_list_built_) RebuildEquipList();
  return equip_data_list_;
}

std::array<int, 5> StoneData::GetSlotStones(int slot) {
  std::array<int, 5> stones{};
  const StoneData* data = Find();
  // kStoneHoles must not exceed the array's five entries. Holes that are not held, or missing
  // data, leave 0.
  for (int hole = 1; data && hole <= kStoneHoles; ++hole) stones[hole - 1] = data->GetHoleStone(slot + 1, hole);
  return stones;
}

// --- Gem lookups

bool StoneData::IsStone(int item_id) const { return GetStoneLevelAndSlot(item_id).first > 0; }

// Turns a gem index, counted from 1 through the inlay table, into its item id. An empty hole's 0
// gives nullopt.
std::optional<int> StoneData::GetStoneItemID(int stone_index) {
  const std::vector<int>* table = InlayTable();
  const int* id = table && stone_index > 0 ? FindAt(*table, stone_index - 1) : nullptr;
  return id ? std::optional(*id) : std::nullopt;
}

// Goes the other way: the id's position in the table plus 1 is the gem index, which is then split.
// A pair of zeros means no gem, and IsStone tests for just that.
std::pair<int, int> StoneData::GetStoneLevelAndSlot(int item_id) {
  const std::vector<int>* table = InlayTable();
  if (!table || item_id <= 0) return {0, 0};
  const auto found = std::ranges::find(*table, item_id);
  if (found == table->end()) return {0, 0};
  return FormatStoneLevelAndSlot(static_cast<int>(found - table->begin()) + 1);
}

// The table runs through all levels of a kind before the next kind. If kMaxStoneLevel were 10,
// index 23 would be level 3 of kind 3.
std::pair<int, int> StoneData::FormatStoneLevelAndSlot(int stone_index) {
  if (stone_index <= 0) return {0, 0};
  // A remainder of 0 is the top level, not level 0: with 10 levels, index 20 is level 10 of kind
  // 2. Without this case it would come out as level 0 of kind 3.
  const int level = stone_index % kMaxStoneLevel == 0 ? kMaxStoneLevel : stone_index % kMaxStoneLevel;
  return {level, (stone_index - level) / kMaxStoneLevel + 1};
}

std::span<const int> StoneData::GetStoneSlotLimitList() {
  const auto& limits = Config(EquipInlayUnlockCondition);
  return limits.circles;
}

bool StoneData::IsHoleOpen(int hole, int circle) {
  const std::span<const int> limits = GetStoneSlotLimitList();
  const int* limit = FindAt(limits, hole - 1);
  // A circle equal to the limit opens the hole; a hole without a limit entry stays closed.
  return limit && circle >= *limit;
}

// An empty result means that no upgrade is to be had, either because there is no row or because
// the server has not been open long enough. Callers must test for empty before checking the costs.
std::vector<Consume> StoneData::GetStoneUpgradeConsumes(int level, int kind) {
  const auto* levels = FindAt(Config(StoneUpgradeCfg), kind - 1);
  const GrowthCostRow* row = levels ? FindAt(*levels, level - 1) : nullptr;
  if (!row) return {};
  if (row->opensvrday && OtherData::GetOpenServerDays() < *row->opensvrday) return {};
  return row->consumes;
}

void StoneData::SetSelectEquipSlot(std::optional<int> equip, std::optional<int> hole) {
  select_ = {equip.value_or(1), hole.value_or(1)};
}

// --- The bag's gems

std::vector<BagStone> StoneData::GetStoneBagList() {
  std::vector<BagStone> stones;
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(ItemType::itItemDiamond)) {
    const auto [level, kind] = GetStoneLevelAndSlot(item->item_id);
    const int stype = ItemData::GetItemConfig(item->item_id).stype.value_or(kind);
    stones.push_back({.item = item, .stone_lv = level, .stone_slot = kind, .stype = stype});
  }
  return stones;
}

// Sorted by kind, then from the highest level down, with equal gems in bag order. The returned
// list is the cache itself, and its contents are replaced on the first call after a gem change in
// the bag.
const std::vector<BagStone>& StoneData::GetBagStoneCfgList() const {
  if (!bag_need_flush_) return stone_bag_list_;
  stone_bag_list_ = GetStoneBagList();
  std::ranges::stable_sort(stone_bag_list_, [](const BagStone& a, const BagStone& b) {
    return a.stone_slot != b.stone_slot ? a.stone_slot < b.stone_slot : a.stone_lv > b.stone_lv;
  });
  bag_need_flush_ = false;
  return stone_bag_list_;
}

std::map<int, std::vector<BagStone>> StoneData::GetBagStoneCfgListSort() const {
  std::map<int, std::vector<BagStone>> by_kind;
  for (const BagStone& stone : GetBagStoneCfgList()) by_kind[stone.stone_slot].push_back(stone);
  return by_kind;
}

// Keeps the highest gem per stype, which comes from the item's config and falls back to the kind.
// On equal levels the first one stays.
const std::map<int, BagStone>& StoneData::GetBestStoneList() const {
  if (!best_need_flush_) return best_stone_list_;
  best_stone_list_.clear();
  for (const BagStone& stone : GetBagStoneCfgList()) {
    auto [kept, added] = best_stone_list_.try_emplace(stone.stype, stone);
    if (!added && stone.stone_lv > kept->second.stone_lv) kept->second = stone;
  }
  best_need_flush_ = false;
  return best_stone_list_;
}

bool StoneData::GetHasReplaceStone() const {
  const auto& best = GetBestStoneList();
  for (const auto& [index, entry] : GetEquipDataList()) {
    if (!entry.equip) continue;
    std::vector<int> held;
    for (const StoneHole& hole : entry.inset_stones) {
      if (hole.stone_index == 0) continue;
      const int kind = FormatStoneLevelAndSlot(hole.stone_index).second;
      const BagStone* better = FindIn(best, kind);
      const std::optional<int> id = GetStoneItemID(hole.stone_index);
      if (better && id && better->item->item_id > *id && better->item->num > 0) return true;
      held.push_back(kind);
    }
    // A second pass, because held must know the kinds of all holes first: a gem in hole 3 rules
    // out its kind for an empty hole 1.
    for (const StoneHole& hole : entry.inset_stones) {
      if (hole.stone_index != 0) continue;
      for (const auto& [stype, stone] : best) {
        if (!Contains(held, stype)) return true;
      }
    }
  }
  return false;
}

void StoneData::OnBagChange(const BagNotice& notice) {
  bool touched = false;
  for (const BagChange& change : notice.GetChangeDataList()) {
    // A LIST change names no single item and always counts; otherwise the data may be null and is
    // tested before use.
    if (change.change_type == ITEM_CHANGE_TYPE::LIST || (change.data && IsStone(change.data->item_id))) {
      touched = true;
      break;
    }
  }
  if (!touched) return;
  // Set before the recount, which reads the best gems and would otherwise use the old ones.
  bag_need_flush_ = best_need_flush_ = true;
  RecountRemind(RemindName::EquipInlayStone);
  Fire(OtherEventType::BAG_STONE_CHANGED);
  // Carries on a running compose with the same filter, since the gems just made may serve as input
  // for the next level.
  if (compose_bool_) ComspoeAllStone(compose_type_);
}

// --- Composing

void StoneData::ComspoeAllStone(int filter) {
  // Cleared first and set again only when a request goes out. A pass that finds nothing to compose
  // thus ends the chain that OnBagChange keeps going.
  compose_bool_ = false;
  compose_type_ = filter;
  const ComposeTree* tree = StoneCompose();
  if (!tree) return;
  std::vector<int> kinds;
  if (filter == 0) {
    for (int kind = 1; kind <= std::ssize(tree->list); ++kind) kinds.push_back(kind);
  } else {
    std::ranges::copy(stone_type_list(filter), std::back_inserter(kinds));
  }
  const BagData& bag = BagData::Instance();
  for (const int kind : kinds) {
    const ComposeGroup* group = FindAt(tree->list, kind - 1);
    for (int entry = 1; group && entry <= std::ssize(group->itemList); ++entry) {
      const std::vector<Consume>& consume = group->itemList[entry - 1].consume;
      if (consume.empty()) continue;
      const int64_t need = consume.front().count.value_or(0);
      const auto have = static_cast<int64_t>(bag.GetItemNumInBagById(consume.front().id));
      // Skips a need of 0 or less too, which would otherwise divide by zero below.
      if (need <= 0 || have < need) continue;
      // Only whole sets count: 7 held at 3 each give 2 composes and leave 1 gem.
      const int64_t times = have / need;
      compose_bool_ = true;
      BagRequests::SendComposeItem(kStoneComposeType, kind, entry, times > 1, static_cast<int>(times));
    }
  }
}

bool StoneData::IsComposeOpen(const ComposeRecipe& recipe, int role_level, int circle, int open_days) {
  // A recipe without an open limit counts as closed, while a single limit missing within it counts
  // as 0 and is met.
  if (!recipe.has_openlimit) return false;
  const tavo::ComposeOpenLimit& limit = recipe.openlimit;
  return limit.level.value_or(0) <= role_level && limit.circle.value_or(0) <= circle &&
         limit.serverday.value_or(0) <= open_days;
}

// Composes as many sets of one gem as the bag covers. The gem's level serves as the recipe's
// number within its kind.
void StoneData::OneKeyComposeStone(int item_id) {
  const auto [level, kind] = GetStoneLevelAndSlot(item_id);
  const ComposeTree* tree = StoneCompose();
  const ComposeGroup* group = tree ? FindAt(tree->list, kind - 1) : nullptr;
  const ComposeRecipe* recipe = group ? FindAt(group->itemList, level - 1) : nullptr;
  const Consume* input = recipe && !recipe->consume.empty() ? &recipe->consume.front() : nullptr;
  const RoleData& role = RoleData::Instance();
  const bool allowed =
      input && input->id == item_id &&
      IsComposeOpen(*recipe, static_cast<int>(role.GetAttr(OBJ_ATTR::CREATURE_LEVEL)),
                    static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE)), OtherData::GetOpenServerDays());
  if (!allowed) return SysMsgCtrl::FloatingTopRightText(Language::Stone::StoneSlotTip5);
  const int64_t need = input->count.value_or(0);
  const auto have = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(item_id));
  if (need <= 0 || have < need) return SysMsgCtrl::FloatingTopRightText(Language::Stone::StoneSlotTip4);
  BagRequests::SendComposeItem(kStoneComposeType, kind, level, true, static_cast<int>(have / need));
}

// --- The red dot

int StoneData::GetRemindBySlot(int equip_index) const {
  const StoneEquip* entry = FindIn(GetEquipDataList(), equip_index);
  if (!entry || !entry->equip) return 0;
  const auto& best = GetBestStoneList();
  std::vector<int> held;
  // Gems in closed holes count here as well, so their kinds are not suggested for an empty hole.
  for (const StoneHole& hole : entry->inset_stones) {
    if (hole.stone_index != 0) held.push_back(FormatStoneLevelAndSlot(hole.stone_index).second);
  }
  const int circle = Circle(entry->equip);
  for (int h = 1; h <= std::ssize(entry->inset_stones); ++h) {
    if (!IsHoleOpen(h, circle)) continue;
    const StoneHole& hole = entry->inset_stones[h - 1];
    if (hole.stone_index != 0) {
      const auto [level, kind] = FormatStoneLevelAndSlot(hole.stone_index);
      const BagStone* better = FindIn(best, kind);
      if (better && better->stone_lv > level) return 1;
      const std::vector<Consume> cost = GetStoneUpgradeConsumes(level, kind);
      // The empty test keeps a gem without an available upgrade from passing as one that costs
      // nothing.
      if (!cost.empty() && BagData::CheckConsumesCount(cost)) return 1;
    } else {
      for (const auto& [stype, stone] : best) {
        // An empty hole only counts if the bag has a kind that this piece does not hold yet.
        if (!Contains(held, stype)) return 1;
      }
    }
  }
  return 0;
}

int StoneData::InsetStoneRemindNum() const {
  int sum = 0;
  for (const auto& [index, holes] : equip_inset_info_) {
    sum += GetRemindBySlot(index);
    // Stops at 2, so the result is 0, 1 or 2 and not the full number of pieces.
    if (sum > 1) break;
  }
  return sum;
}

// --- What the gems add

AttrList StoneData::GetStoneAllArrt(int equip_index) {
  const StoneData* data = Find();
  const StoneEquip* entry = data ? FindIn(data->GetEquipDataList(), equip_index) : nullptr;
  if (!entry || !entry->equip) return {};
  AttrList total;
  for (const StoneHole& hole : entry->inset_stones) {
    // An empty hole has no item id and adds nothing.
    const std::optional<int> id = GetStoneItemID(hole.stone_index);
    if (id) total = CommonDataManager::AddAttr(total, ItemData::GetItemConfig(*id).staitcAttrs);
  }
  return total;
}

int64_t StoneData::GetStonePower() {
  const int prof = RoleData::Instance().GetRoleBaseProf();
  int64_t power = 0;
  for (int index = 1; index <= kGrowthSlots; ++index) {
    // Scores each piece's gems separately for the role's profession and adds up the scores. Pieces
    // that are not worn bring an empty list.
    power += CommonDataManager::GetAttrSetScore(GetStoneAllArrt(index), prof);
  }
  return power;
}

int StoneData::GetStoneAllLevel() {
  const StoneData* data = Find();
  if (!data) return 0;
  int sum = 0;
  // The worn piece's holes 1 to 6, as the piece carries them.
  constexpr int kCountedHoles = 6;
  for (const auto& [index, entry] : data->GetEquipDataList()) {
    if (!entry.equip) continue;
    // first() must not be asked for more holes than there are, hence the minimum.
    const auto holes = std::span(entry.inset_stones).first(std::min<size_t>(entry.inset_stones.size(), kCountedHoles));
    for (const StoneHole& hole : holes) sum += FormatStoneLevelAndSlot(hole.stone_index).first;
  }
  return sum;
}

}  // namespace tavo
