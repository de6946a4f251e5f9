// The cross accessories of CrossServerData: the grade and stars of each slot, what the next grade or star costs and
// needs, the red dots and the attributes.
#include "base/format.h"
#include "base/lookup.h"
#include "config/equip_slots.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/cross_server/cross_server_data.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace CS = Language::CrossServer;

constexpr char kOk[] = "1eff00";
constexpr char kShort[] = "ff2828";

// position -> slot index, from AccessoryEquipTypePos and the index of each type.
const std::map<int, int>& PositionToIndex() {
  // Built on the first call and kept from then on, so the config has to be available by that time;
  // without it the map stays empty and no position has a slot. Types whose slot lies outside the
  // cross accessories are left out.
  static const auto map = [] {
    std::map<int, int> out;
    const auto table = FindConfig(AccessoryEquipTypePos);
    if (!table) return out;
    for (const auto& [position, type] : *table) {
      const int index = EquipSlotModel::GetEquipIndexByType(static_cast<ItemType>(type));
      if (index >= EquipIndex::CrossEquipBeginIndex && index <= EquipIndex::CrossEquipEndIndex) out[position] = index;
    }
    return out;
  }();
  return map;
}

// These config files hold a list of tables of which the first alone is used. Null stands for a
// missing or an empty file.
template <class Row>
const std::vector<Row>* FirstTable(const std::shared_ptr<const std::vector<std::vector<Row>>>& file) {
  return file && !file->empty() ? &file->front() : nullptr;
}

// Wraps a text in the markup for colour and size: "Max" becomes {colorandsize;ff2828;26;Max}.
std::string MaxLine(const char* text) { return std::string("{colorandsize;") + kShort + ";26;" + text + "}"; }

// Each entry is compared with the bag by itself, so amounts of one item spread over two entries
// are not added up. An empty list passes, which is why the callers rule out an empty result first.
bool BagCovers(const std::vector<ItemDataWrapper>& items) {
  for (const ItemDataWrapper& item : items) {
    if (BagData::Instance().GetItemNumInBagById(item.item_id) < static_cast<double>(item.num)) return false;
  }
  return true;
}

bool LinesMet(const CrossEquipConsume& consume) {
  for (const CrossEquipConsume::Line& line : consume.fujiao_rich_contents) {
    if (!line.is_ok) return false;
  }
  return true;
}

}  // namespace

// Has to run before SetCrossEquipData, which updates existing records and adds none. Running it
// again sets each slot back to grade 0 without stars.
void CrossServerData::InitCrossEquip() {
  for (int index = EquipIndex::CrossEquipBeginIndex; index <= EquipIndex::CrossEquipEndIndex; ++index) {
    cross_eq_list_[index] = CreateCrossEquipData(index, ConverToCrossEqCfgIndex(index));
  }
}

CrossEquipRecord CrossServerData::CreateCrossEquipData(int index, std::optional<int> position) {
  return {.cross_grade = 0, .cross_stars = 0, .equip_index = index, .cfg_index = position};
}

// Takes over the grades and stars that were sent. Slots not in the list keep what they had, and of
// two entries for one slot the later wins. A position without a slot is logged and skipped, so one
// bad entry does not stop the rest.
void CrossServerData::SetCrossEquipData(const std::vector<CrossEquipEntry>& list) {
  for (const CrossEquipEntry& entry : list) {
    const std::optional<int> index = ConverToCrossEqIndex(entry.pos);
    if (!index) {
      Log("[CrossServerData] a cross accessory at position {}, which has no slot", entry.pos);
      continue;
    }
    auto record = cross_eq_list_.find(*index);
    if (record == cross_eq_list_.end()) continue;
    record->second.cross_stars = entry.total_star;
    record->second.cross_grade = entry.grade;
  }
}

CrossEquipRecord CrossServerData::GetCrossEquipData(int index) const {
  const CrossEquipRecord* record = FindIn(cross_eq_list_, index);
  // An unknown slot gets a new record of grade 0, so callers need no check of their own; its
  // config position may still be empty, and the table lookups then give null.
  return record ? *record : CreateCrossEquipData(index, ConverToCrossEqCfgIndex(index));
}

// Searches the map backwards. If two positions led to the same slot, the lower one would be
// returned, as the map is sorted by position.
std::optional<int> CrossServerData::ConverToCrossEqCfgIndex(int index) {
  for (const auto& [position, slot] : PositionToIndex()) {
    if (slot == index) return position;
  }
  return std::nullopt;
}

std::optional<int> CrossServerData::ConverToCrossEqIndex(int position) {
  const int* index = FindIn(PositionToIndex(), position);
  return index ? std::optional(*index) : std::nullopt;
}

const std::vector<AccessoryUpgradeRow>* CrossServerData::GetCrossEqUpgradeCfg(std::optional<int> position) {
  return position ? FirstTable(FindConfig(UpAccessoryCfg, *position)) : nullptr;
}

const std::vector<AccessoryMohuaRow>* CrossServerData::GetCrossEqMohuaCfg(std::optional<int> position) {
  return position ? FirstTable(FindConfig(StrongAccessoryCfg, *position)) : nullptr;
}

const std::vector<std::vector<TypedAttr>>* CrossServerData::GetCrossEqMohuaAttrsCfg(std::optional<int> position) {
  return position ? FirstTable(FindConfig(AttrAccessoryCfg, *position)) : nullptr;
}

std::vector<int> CrossServerData::GetCrossEquipList() {
  std::vector<int> list;
  for (int index = EquipIndex::CrossEquipBeginIndex; index < EquipIndex::CrossEquipEndIndex; ++index) {
    list.push_back(index);
  }
  return list;
}

// Tells what the step from the present grade to the next costs and needs. The row of grade g pays
// for going to g + 1. The flag is true only at the top grade, with a line that is never met; a
// missing table or row gives an empty result and false, which CrossEqCanUpgrade takes as a no.
std::pair<CrossEquipConsume, bool> CrossServerData::GetCrossEquipUpgradeConsume(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  const auto* rows = GetCrossEqUpgradeCfg(record.cfg_index);
  const int grade = record.cross_grade;
  const AccessoryUpgradeRow* row = rows && grade >= 0 ? FindAt(*rows, grade) : nullptr;
  if (!row) return {{}, false};
  CrossEquipConsume consume;
  // The last row has no step after it: with rows for grades 0 to 4, grade 4 is the top.
  if (!FindAt(*rows, grade + 1)) {
    consume.fujiao_rich_contents.push_back({.content = MaxLine(CS::MaxJie), .is_ok = false});
    return {consume, true};
  }
  // The count starts at 1, so the first entry of the row's cost is not among the items shown or
  // checked against the bag.
  for (size_t i = 1; i < row->consume.size(); ++i) consume.items.push_back(ItemData::FormatItemData(row->consume[i]));
  const RoleData& role = RoleData::Instance();
  // Circle and level must both be reached; they share one line and one colour.
  const bool ok =
      role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= row->circle && role.GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= row->level;
  const char* state = ok ? CS::DaCheng : CS::WeiDaCheng;
  const std::string need = Format(CS::NeedCircleLevelStr, ok ? kOk : kShort, row->circle, row->level, state);
  consume.fujiao_rich_contents.push_back({.content = need, .is_ok = ok});
  return {consume, false};
}

// The counterpart for stars, with the same meaning of the flag. At 13 stars the row at index 13
// gives the cost of the 14th; at the end of the table the flag is true and the line unmet.
std::pair<CrossEquipConsume, bool> CrossServerData::GetCrossEquipMohuaConsume(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  const auto* rows = GetCrossEqMohuaCfg(record.cfg_index);
  if (!rows) return {{}, false};
  CrossEquipConsume consume;
  // Row s - 1 forges star s, so the next star's row stands at the present total.
  const AccessoryMohuaRow* row = record.cross_stars >= 0 ? FindAt(*rows, record.cross_stars) : nullptr;
  if (!row) {
    consume.fujiao_rich_contents.push_back({.content = MaxLine(CS::MaxLevel), .is_ok = false});
    return {consume, true};
  }
  for (const Award& award : row->consume) consume.items.push_back(ItemData::FormatItemData(award));
  // A star can be locked behind a grade: a row with startStage 2 is open from grade 2 on.
  const bool ok = row->startStage <= record.cross_grade;
  consume.fujiao_rich_contents.push_back(
      {.content = Format(CS::NeedGradeStr, ok ? kOk : kShort, row->startStage, ok ? CS::DaCheng : CS::WeiDaCheng),
       .is_ok = ok});
  return {consume, false};
}

// True when the stars, the role and the bag all allow the next grade. At grade 2 it takes 20
// stars, so 19 fail; at grade 0 it takes none.
bool CrossServerData::CrossEqCanUpgrade(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  // Every grade's ten stars come before the next grade; a slot not yet activated passes.
  if (record.cross_stars < record.cross_grade * kCrossEquipStarsPerGrade) return false;
  const auto [consume, top] = GetCrossEquipUpgradeConsume(index);
  // An empty result means that there is no config for the slot. Without this check the two tests
  // below would pass, as they find nothing to object to. At the top grade it is the unmet line
  // that gives the no.
  if (consume.items.empty() && consume.fujiao_rich_contents.empty()) return false;
  return LinesMet(consume) && BagCovers(consume.items);
}

bool CrossServerData::CrossEqCanMohua(int index) const {
  if (!IsCrossEquipAct(index)) return false;
  const auto [consume, top] = GetCrossEquipMohuaConsume(index);
  if (consume.items.empty() && consume.fujiao_rich_contents.empty()) return false;
  return LinesMet(consume) && BagCovers(consume.items);
}

// Between 0 and 2: one point for a star that can be forged and one for a grade that can be
// reached. GetCrossEquipUpRemind adds these up over the slots.
int CrossServerData::GetCrossEquipRemindByIndex(int index) const {
  return (CrossEqCanMohua(index) ? 1 : 0) + (CrossEqCanUpgrade(index) ? 1 : 0);
}

int CrossServerData::GetCrossEquipUpRemind() const {
  int total = 0;
  for (const int index : GetCrossEquipList()) total += GetCrossEquipRemindByIndex(index);
  return total;
}

// Collects, on the first call, the items whose arrival may change the red dots, and keeps the set
// for later calls. It takes the star and grade material from the first row of each table, and the
// items of every grade.
const std::set<int>& CrossServerData::GetCrossEquipListenItems() const {
  if (cross_eq_items_) return *cross_eq_items_;
  std::set<int>& items = cross_eq_items_.emplace();
  for (const int index : GetCrossEquipList()) {
    const std::optional<int> position = ConverToCrossEqCfgIndex(index);
    if (const auto* mohua = GetCrossEqMohuaCfg(position); mohua && !mohua->empty() && !mohua->front().consume.empty()) {
      items.insert(mohua->front().consume.front().id);
    }
    if (const auto* upgrade = GetCrossEqUpgradeCfg(position);
        upgrade && !upgrade->empty() && upgrade->front().consume.size() > 1) {
      items.insert(upgrade->front().consume[1].id);
    }
  }
  if (const auto stages = FindConfig(AccessoryStageToItem)) {
    for (const auto& [position, grades] : *stages) {
      for (const auto& [grade, item_id] : grades) items.insert(item_id);
    }
  }
  // An id of 0 stands for no item and must not match a notice.
  items.erase(0);
  return items;
}

// Asks for a recount only when the item matters, and tells the caller whether it did.
bool CrossServerData::TryRemindCrossEqByItemId(int item_id) const {
  if (!GetCrossEquipListenItems().contains(item_id)) return false;
  RecountRemind(RemindName::CrossEquipCanUp);
  return true;
}

bool CrossServerData::IsCrossEqMaxGrade(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  const auto* rows = GetCrossEqUpgradeCfg(record.cfg_index);
  // A slot without a table is not at the top. Otherwise the grade is the highest when the table
  // has no row after it.
  return rows && record.cross_grade + 1 >= 0 && !FindAt(*rows, record.cross_grade + 1);
}

// Stars within the present grade, out of the total: 27 stars at grade 3 are 27 - 2 * 10 = 7.
int CrossServerData::GetCrossEquipMohuaStarNum(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  return record.cross_stars - (record.cross_grade - 1) * kCrossEquipStarsPerGrade;
}

int CrossServerData::GetCrossEquipEffid(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  const auto* rows = GetCrossEqUpgradeCfg(record.cfg_index);
  const AccessoryUpgradeRow* row = rows && record.cross_grade >= 0 ? FindAt(*rows, record.cross_grade) : nullptr;
  // Effect 50 stands in when the row is missing or names no effect.
  return row && row->item_eff ? *row->item_eff : 50;
}

std::string CrossServerData::GetCrossEquipName(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  const auto* rows = GetCrossEqUpgradeCfg(record.cfg_index);
  const AccessoryUpgradeRow* row = rows && record.cross_grade >= 0 ? FindAt(*rows, record.cross_grade) : nullptr;
  return row ? row->name : "";
}

// The award of the present row is the accessory that the next upgrade yields, so the present grade
// is the right index here and not the one after it.
std::optional<ItemDataWrapper> CrossServerData::GetNextUpgradeEquipData(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  const auto* rows = GetCrossEqUpgradeCfg(record.cfg_index);
  const AccessoryUpgradeRow* row = rows && record.cross_grade >= 0 ? FindAt(*rows, record.cross_grade) : nullptr;
  if (!row || !row->award) return std::nullopt;
  return ItemData::FormatItemData(*row->award);
}

namespace {

// Finds the item that stands for a slot at a grade. A gap anywhere on the way, be it the position,
// the config or the grade, gives 0, which the callers read as no item.
int GradeItemId(int index, int grade) {
  const std::optional<int> position = CrossServerData::ConverToCrossEqCfgIndex(index);
  const auto stages = FindConfig(AccessoryStageToItem);
  if (!position || !stages) return 0;
  const std::map<int, int>* grades = FindIn(*stages, *position);
  const int* item_id = grades ? FindIn(*grades, grade) : nullptr;
  return item_id ? *item_id : 0;
}

}  // namespace

std::optional<ItemDataWrapper> CrossServerData::GetCrossEquipItem(int index) const {
  const int item_id = GradeItemId(index, GetCrossEquipData(index).cross_grade);
  if (item_id == 0) return std::nullopt;
  return ItemDataWrapper{.item_id = item_id, .num = 1, .is_bind = 1};
}

AttrList CrossServerData::GetUpgradeEquipAttrs(int index, int grade) {
  const int item_id = GradeItemId(index, grade);
  return item_id ? ItemData::GetItemConfig(item_id).staitcAttrs : AttrList{};
}

// Row s - 1 holds the attributes at s stars, so 1 star reads index 0. With 0 stars there is no row
// and the result is empty, which the callers turn into an empty list.
std::optional<AttrList> CrossServerData::GetMohuaEquipAttrs(int index, int stars) {
  const auto* rows = GetCrossEqMohuaAttrsCfg(ConverToCrossEqCfgIndex(index));
  const std::vector<TypedAttr>* row = rows && stars >= 1 ? FindAt(*rows, stars - 1) : nullptr;
  return row ? std::optional(*row) : std::nullopt;
}

// The attributes of a slot are those of its star total plus those of the item of its grade; either
// part may be empty.
AttrList CrossServerData::GetCurUpgradeEquipAttrs(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  return CommonDataManager::AddAttr(GetMohuaEquipAttrs(index, record.cross_stars).value_or(AttrList{}),
                                    GetUpgradeEquipAttrs(index, record.cross_grade));
}

// Raises the grade alone and keeps the stars, so the difference from the current attributes is
// what the upgrade itself brings. At the top grade the next item is missing and only the star part
// is left.
AttrList CrossServerData::GetNextUpgradeEquipAttrs(int index) const {
  const CrossEquipRecord record = GetCrossEquipData(index);
  return CommonDataManager::AddAttr(GetMohuaEquipAttrs(index, record.cross_stars).value_or(AttrList{}),
                                    GetUpgradeEquipAttrs(index, record.cross_grade + 1));
}

AttrList CrossServerData::GetEquipAllAttrs(std::optional<int> index) const {
  return index ? GetCurUpgradeEquipAttrs(*index) : AttrList{};
}

}  // namespace tavo
