// What the bag answers, and the order of its tabs.
#include <algorithm>
#include <tuple>

#include "base/lookup.h"
#include "config/bag_config.h"
#include "config/client_global_cfg.h"
#include "config/vip_cfg.h"
#include "game/bag/bag_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using BagType = BagData::BagType;

constexpr double kDurabilityPerStoneUse = 1000;
constexpr int kStarSoulStones[] = {6520, 6521, 6522, 6523};

// Ties the tab names used in the client's config to the tabs; GetItemBagType passes over a config
// entry whose name is not here.
constexpr std::pair<std::string_view, BagType> kTabNames[] = {
    {"equip", BagType::equip}, {"prop", BagType::prop},           {"stone", BagType::stone},
    {"fuwen", BagType::fuwen}, {"horoscope", BagType::horoscope},
};

// Lets the lookups return a reference even when nothing is found. The empty map is static because
// a reference to a local one would dangle.
const ItemMap& OrEmpty(const ItemMap* stacks) {
  static const ItemMap kNone;
  return stacks ? *stacks : kNone;
}

void Append(std::vector<ItemRef>& list, const ItemMap& stacks) {
  for (const auto& [series, stack] : stacks) list.push_back(stack);
}

std::vector<ItemRef> Select(const ItemMap& stacks, bool (*passes)(int item_id)) {
  std::vector<ItemRef> list;
  for (const auto& [series, stack] : stacks) {
    if (passes(stack->item_id)) list.push_back(stack);
  }
  return list;
}

// Tuples compare field by field and the smaller comes first, so the negated fields put high
// quality, high level and high item id in front. The circle outweighs a level below 1000: circle 2
// at level 80 gives 2080 and goes before circle 1 at level 900, which gives 1900.
bool EquipmentBefore(const ItemDataWrapper& a, const ItemDataWrapper& b) {
  const auto key = [](const ItemDataWrapper& item) {
    const auto [level, circle] = ItemData::GetItemLevel(item.item_id);
    const int quality = ItemData::GetItemConfig(item.item_id).showQuality.value_or(0);
    return std::tuple(-quality, item.type, -(circle * 1000 + level), -item.item_id, item.is_bind);
  };
  return key(a) < key(b);
}

// Type and item id are taken from the opposite side, which sorts them from high to low, while
// count and binding rise. Of two stacks of one item, the one of 5 goes before the one of 20.
bool GoodsBefore(const ItemDataWrapper& a, const ItemDataWrapper& b) {
  return std::tie(b.type, b.item_id, a.num, a.is_bind) < std::tie(a.type, a.item_id, b.num, b.is_bind);
}

}  // namespace

// Transfer stones are counted by what is left in them, so the result can be a fraction: stacks
// with 2500 durability in all count as 2.5. This is why the count is a double.
double BagData::GetItemNumInBagById(int item_id, std::optional<int> is_bind) const {
  if (ItemData::GetIsTransferStone(item_id)) {
    return static_cast<double>(GetItemDurabilityInBagById(item_id)) / kDurabilityPerStoneUse;
  }
  int64_t count = 0;
  // The kept total is looked up by item id alone, so a count for one binding has to walk the
  // stacks.
  if (is_bind) {
    for (const auto& [series, stack] : grid_data_series_list_) {
      if (stack->item_id == item_id && stack->is_bind == *is_bind) count += stack->num;
    }
  } else if (const int64_t* total = FindIn(bag_item_count_list_, item_id)) {
    count = *total;
  }
  return static_cast<double>(count);
}

int64_t BagData::GetItemNumInBagBySeries(ItemSeries series) const {
  const ItemRef stack = GetOneItemBySeries(series);
  return stack ? stack->num : 0;
}

// Sums over every stack of the item; without `is_bind` both bound and unbound stacks count.
int64_t BagData::GetItemDurabilityInBagById(int item_id, std::optional<int> is_bind) const {
  int64_t durability = 0;
  for (const auto& [series, stack] : GetSeriesByItemId(item_id)) {
    if (!is_bind || stack->is_bind == *is_bind) durability += stack->durability;
  }
  return durability;
}

// Adds the default cells, the cells of the player's VIP grade and the bought ones, then clamps the
// sum. With 40 default, 10 from VIP, 70 bought and a maximum of 100, the sum of 120 becomes 100; a
// negative sum becomes 0.
int BagData::GetBagGridNum() {
  const RoleData& role = RoleData::Instance();
  const int grade = role.GetStage(OBJ_ATTR::ACTOR_VIP_GRADE);
  const auto& grades = Config(VipConfig).VipGrade;
  const auto row = std::ranges::find(grades, grade, &VipGradeRow::vip);
  // Grade 0, or a grade that has no row in the table, adds no cells.
  const VipGradeRow* vip = grade > 0 && row != grades.end() ? &*row : nullptr;
  const BagSizes& sizes = Config(BagConfig);
  // The sum is made in 64 bits, so that a huge bought count cannot overflow before the clamp cuts
  // it down.
  const int64_t given = int64_t{sizes.default_grids} + (vip ? vip->bagAddGrid : 0);
  // The bought count is the server's, any 32-bit number; the bag never has more cells than it can be extended to.
  const int64_t most = std::max<int64_t>(sizes.max, given);
  return static_cast<int>(std::clamp<int64_t>(given + role.GetAttr(OBJ_ATTR::ACTOR_BAG_BUY_GRID_COUNT), 0, most));
}

ItemRef BagData::GetOneItemBySeries(ItemSeries series) const {
  const ItemRef* stack = FindIn(grid_data_series_list_, series);
  return stack ? *stack : nullptr;
}

// Gives the first stack in the map's order, or null when the bag has none of the item.
ItemRef BagData::GetOneItem(int item_id) const {
  const ItemMap& stacks = GetSeriesByItemId(item_id);
  return stacks.empty() ? nullptr : stacks.begin()->second;
}

std::optional<ItemSeries> BagData::GetItemSeriesInBagById(int item_id) const {
  const ItemRef stack = GetOneItem(item_id);
  return stack ? std::optional(stack->series) : std::nullopt;
}

// The result refers to the bag's own map, not to a copy. A caller that changes the bag while it
// walks the stacks should take the list from GetDataByItemId instead.
const ItemMap& BagData::GetSeriesByItemId(int item_id) const {
  return OrEmpty(FindIn(item_id_by_series_list_, item_id));
}

std::vector<ItemRef> BagData::GetDataByItemId(int item_id) const {
  std::vector<ItemRef> list;
  Append(list, GetSeriesByItemId(item_id));
  return list;
}

const ItemMap& BagData::GetBagItemDataListByType(ItemType type) const {
  return OrEmpty(FindIn(bag_item_type_list_, type));
}

// Returns copies of the stacks' data, so changing them leaves the bag as it is. A config without
// an stype counts as -1 here.
std::vector<ItemDataWrapper> BagData::GetBagPiecesOfType(ItemType type, std::optional<int> stype) const {
  std::vector<ItemDataWrapper> pieces;
  for (const auto& [series, item] : GetBagItemDataListByType(type)) {
    if (item && (!stype || ItemData::GetItemConfig(item->item_id).stype.value_or(-1) == *stype))
      pieces.push_back(*item);
  }
  return pieces;
}

// Works on a copy of the type's map, since the erase below must not touch the bag's own index. An
// item whose config has no stype matches no number and is dropped.
ItemMap BagData::GetBagConstellationList(int stype) const {
  ItemMap souls = GetBagItemDataListByType(ItemType::itStarSoul);
  std::erase_if(souls,
                [stype](const auto& soul) { return ItemData::GetItemConfig(soul.second->item_id).stype != stype; });
  return souls;
}

std::vector<ItemRef> BagData::GetBagConstellationAndStoneList() const {
  std::vector<ItemRef> list;
  Append(list, GetBagItemDataListByType(ItemType::itStarSoul));
  for (int stone : kStarSoulStones) Append(list, GetSeriesByItemId(stone));
  // Low quality comes first, then low item id; the negated count puts the larger of two stacks of
  // one item in front.
  std::ranges::stable_sort(list, {}, [](const ItemRef& stack) {
    return std::tuple(ItemData::GetItemConfig(stack->item_id).quality, stack->item_id, -stack->num);
  });
  return list;
}

std::vector<ItemRef> BagData::GetBagEquipList() const { return Select(grid_data_series_list_, ItemData::GetIsEquip); }

std::vector<ItemRef> BagData::GetBagHandList() const { return Select(grid_data_series_list_, ItemData::GetIHandEquip); }

std::vector<ItemRef> BagData::GetBagEquipAndFuwenList() const {
  return Select(grid_data_series_list_, [](int id) { return ItemData::GetIsEquip(id) || ItemData::GetIsFuwen(id); });
}

// The worn piece sets the score to beat, and only a strictly higher one replaces it. Null
// therefore means that nothing in the bag is better than `worn`; on a tie the earlier stack stays.
ItemRef BagData::GetBestEqByType(ItemType type, const ItemRef& worn) const {
  const auto score_of = [](const ItemRef& piece) {
    return ItemData::GetItemScore(ItemData::GetItemConfig(piece->item_id));
  };
  ItemRef best;
  int64_t best_score = worn ? score_of(worn) : -1;
  for (const auto& [series, stack] : GetBagItemDataListByType(type)) {
    if (const int64_t score = score_of(stack); score > best_score) {
      best = stack;
      best_score = score;
    }
  }
  return best;
}

// The first config entry that has both a known tab name and the type decides; a type listed
// nowhere has no tab.
std::optional<BagType> BagData::GetItemBagType(ItemType type) {
  for (const auto& [name, types] : Config(CLIENT_GAME_GLOBAL_CFG).bag_type_list) {
    if (const auto tab = ValueOf(kTabNames, name); tab && types.contains(type)) return tab;
  }
  return std::nullopt;
}

// Does nothing until need_clear_up_ is set. The flag is cleared before the event goes out, so a
// listener that calls this again returns at once.
void BagData::SortAllBagList() {
  if (!need_clear_up_) return;
  // The equipment grid is recognised by its address, as a grid does not know which tab it is.
  for (BagGrid& grid : bag_info_list_) grid.Sort(&grid == &Grid(BagType::equip) ? EquipmentBefore : GoodsBefore);
  need_clear_up_ = false;
  DispatchEvent(BAG_SORTED);
}

}  // namespace tavo
