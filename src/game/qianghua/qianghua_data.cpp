/*
 * Mirrors the server's strengthening record of each base slot in list_, keyed by slot, and answers
 * questions about levels, costs, attributes and the suit from it and the config tables. Each kind
 * of server message updates the map first and sends its events afterwards, so a listener that asks
 * back reads the new levels. The constructor connects these answers to the item tips, the
 * equipment pieces and the red dot. The static methods look the data up through Find() and take a
 * slot without a record as level 0 or skip it.
 */
#include "game/qianghua/qianghua_data.h"

#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/level_rows.h"
#include "game/common/remind_manager.h"
#include "game/common/tip_hub.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < QianghuaData::MAX_STRENGTHEN_SLOT; }

const std::vector<GrowthCostRow>* CostRows(int slot) {
  const auto table = FindConfig(StrongConsumeCfg, slot);
  return table && !table->empty() ? &table->front() : nullptr;
}

}  // namespace

QianghuaData::QianghuaData() {
  Own(TipHub::Answers().Add(TipHub::TipAsk::Strengthened, [](const ItemDataWrapper&, const ItemConfig& config) {
    return IsStrengthEquip(EquipSlotModel::GetEquipIndexByType(config.type, GetBetterStrengthHandPos(config.type)));
  }));
  // The level belongs to the slot and not to the piece, so whatever piece lies in the slot takes
  // the slot's level.
  Own(EquipData::PieceGrowths().Add(
      5, [](int slot, ItemDataWrapper& piece) { piece.strengthen_level = GetStrengthLevel(slot); }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::EquipStrengthen,
                                                    [] { return Find() ? Find()->GetCanStrengthNum() : 0; }));
  // Coins, bag items and the open day each decide whether a next level can be paid for, so a
  // change in one of them recounts the dot.
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange& change) {
    if (change.key == OBJ_ATTR::ACTOR_COIN) DoRemindManager();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { DoRemindManager(); });
  Bind(OtherEventType::OPEN_DAY_CHANGE, [this](int) { DoRemindManager(); });
}

void QianghuaData::SetStrengthList(const std::vector<StrengthenRecord>& list) {
  // This list is the whole state: a slot that it leaves out loses its record. The one-key list is
  // merged into the map instead.
  list_.clear();
  Store(list);
  DispatchEvent(FLUSH_STRENGTHEN_ATTR);
  // nullopt stands for a change that is not tied to one slot; a single result sends its slot
  // number.
  Fire(OtherEventType::STRENGTH_INFO_CHANGE, std::nullopt);
  // The dot counts the levels too: without a recount it would keep what it counted before the list came.
  DoRemindManager();
}

void QianghuaData::SetOneKeyStrengthList(const std::vector<StrengthenRecord>& list) {
  // An empty list changes nothing and sends no event, the success event included.
  if (list.empty()) return;
  Store(list);
  DispatchEvent(FLUSH_STRENGTHEN_ATTR);
  Fire(OtherEventType::STRENGTH_INFO_CHANGE, std::nullopt);
  Fire(OtherEventType::STRENGTH_1KEY_SUCC);
}

void QianghuaData::Store(const std::vector<StrengthenRecord>& list) {
  for (const StrengthenRecord& record : list) {
    if (IsSlot(record.slot)) {
      list_[record.slot] = record;
    } else {
      Log("[QianghuaData] a strengthening record for slot {}, which is no base slot", record.slot);
    }
  }
}

void QianghuaData::StrengthenChange(const SCEquipstrengthenResult& message) {
  const StrengthenRecord& data = message.data;
  if (!IsSlot(data.slot)) {
    Log("[QianghuaData] a strengthening result for slot {}, which is no base slot", data.slot);
    DispatchEvent(STOP_STRENGTHEN);
    return DoRemindManager();
  }
  const int held = GetStrengthLevel(data.slot);
  // Only a level above the held one is stored: with 5 held, a result with 6 goes in, while one
  // with 5 stops the strengthening. A slot without a record counts as level 0 here.
  if (message.result == 0 || held >= data.strengthen_level) {
    DispatchEvent(STOP_STRENGTHEN);
  } else {
    list_[data.slot] = data;
    Fire(OtherEventType::STRENGTH_INFO_CHANGE, data.slot);
    DispatchEvent(STRENGTHEN_CHANGE);
  }
  DoRemindManager();
}

std::optional<StrengthenRecord> QianghuaData::GetOneStrengthList(int slot) const {
  const StrengthenRecord* record = FindIn(list_, slot);
  return record ? std::optional(*record) : std::nullopt;
}

std::optional<int> QianghuaData::GetOneStrengthLvByEquipIndex(int key) const {
  const auto record = GetOneStrengthList(key);
  return record ? std::optional(record->strengthen_level) : std::nullopt;
}

int QianghuaData::GetStrengthLevel(int slot) {
  const QianghuaData* data = Find();
  const auto record = data ? data->GetOneStrengthList(slot) : std::nullopt;
  return record ? record->strengthen_level : 0;
}

AttrList QianghuaData::GetStrengthenAttrCfg(int slot, int level, std::optional<int> prof) {
  if (!IsSlot(slot) || level < 0) return {};
  // Profession 0 counts as not given and falls back to the role's own.
  const int job = prof && *prof != 0 ? *prof : static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF));
  const auto table = FindConfig(EquipSlotStrongAttrsCfg, slot);
  if (!table || table->empty()) return {};
  const auto levels = FindIn(table->front(), job);
  if (!levels) return {};
  // Rows start at level 1, so level 5 reads position 4. Level 0 reads position 0 as well, and its
  // values are cleared below, which keeps the attribute types in the list.
  const std::vector<TypedAttr>* row = FindAt(*levels, std::max(level, 1) - 1);
  if (!row) return {};
  AttrList attrs = *row;
  if (level == 0) {
    for (TypedAttr& attr : attrs) attr.value = 0;
  }
  return attrs;
}

std::vector<Consume> QianghuaData::GetStrengthenConsume(int slot, int level) {
  if (!IsSlot(slot)) return {};
  const std::vector<GrowthCostRow>* rows = CostRows(slot);
  if (!rows) return {};
  const GrowthCostRow* next = LevelRows(*rows, OtherData::GetOpenServerDays()).Next(level);
  return next ? next->consumes : std::vector<Consume>{};
}

int QianghuaData::GetStrengthIndex(int equip_index) {
  // Turns an equipment index into a slot counted from 0. The -1 for other equipment matches no
  // record, so GetStrengthLevel answers 0 for it.
  return equip_index >= EquipIndex::Weapon && equip_index <= EquipIndex::Shoes ? equip_index - 1 : -1;
}

std::optional<AttrList> QianghuaData::GetStrengthenAttr(int slot, int level) const {
  AttrList sum;
  for (int each = 0; each < MAX_STRENGTHEN_SLOT; ++each) {
    const auto record = GetOneStrengthList(each);
    // One slot without a record or without attributes voids the whole answer, so a partial sum is
    // never returned.
    if (!record) return std::nullopt;
    const AttrList attrs = GetStrengthenAttrCfg(each, each == slot ? level : record->strengthen_level);
    if (attrs.empty()) return std::nullopt;
    sum = CommonDataManager::AddAttr(sum, attrs);
  }
  return sum;
}

int QianghuaData::GetAllStrengthLevel() const {
  int sum = 0;
  for (const auto& [slot, record] : list_) sum += record.strengthen_level;
  return sum;
}

int QianghuaData::GetMaxStrengthLevel() {
  // Counted from slot 0's cost rows on the first call and kept from then on, so the table has to
  // be loaded by that time. Slot 0 stands for the other slots.
  static const int top = [] {
    const std::vector<GrowthCostRow>* rows = CostRows(0);
    return rows ? static_cast<int>(rows->size()) : 0;
  }();
  return top;
}

std::pair<int, int> QianghuaData::GetQinghuaLvShowIndex(int level) {
  // Taking 1 off before the remainder keeps a full phase in its own phase: level 30 gives star 29
  // % 15 + 1 = 15 and phase (30 - 15) / 15 + 1 = 2.
  const int star = level <= 0 ? 0 : (level - 1) % max_level + 1;
  return {(level - star) / max_level + 1, star};
}

std::optional<std::pair<int, int>> QianghuaData::FormatStrengthStar(std::optional<int> level) {
  if (!level) return std::nullopt;
  const int band = *level / 12;
  const int count = *level % 12;
  // A full twelve stays in the band it completes: 24 divides into band 2 count 0 and becomes band
  // 1 count 12. Level 0 stays band 0 count 0.
  if (count == 0 && band > 0) return std::pair(band - 1, 12);
  return std::pair(band, count);
}

int QianghuaData::GetBetterStrengthHandPos(ItemType type) {
  if (type != ItemType::itBracelet && type != ItemType::itRing) return EQUIP_HAND_POS::LEFT;
  const int left = GetStrengthIndex(EquipSlotModel::GetEquipIndexByType(type, EQUIP_HAND_POS::LEFT));
  const int right = GetStrengthIndex(EquipSlotModel::GetEquipIndexByType(type, EQUIP_HAND_POS::RIGHT));
  return GetStrengthLevel(left) < GetStrengthLevel(right) ? EQUIP_HAND_POS::RIGHT : EQUIP_HAND_POS::LEFT;
}

// Answers 0 or 1, not a number of slots: the first slot that has a record, holds a piece and can
// pay its whole cost ends the search.
int QianghuaData::GetCanStrengthNum() const {
  const EquipData* equip = EquipData::Find();
  if (!equip) return 0;
  for (int slot = 0; slot < MAX_STRENGTHEN_SLOT; ++slot) {
    const auto record = GetOneStrengthList(slot);
    if (!record || !equip->GetEquipDataBySolt(record->slot)) continue;
    const std::vector<Consume> cost = GetStrengthenConsume(slot, record->strengthen_level);
    if (!cost.empty() && BagData::CheckConsumesCount(cost)) return 1;
  }
  return 0;
}

// Lists the slots that can be paid for, each with the value 1. Unlike GetCanStrengthNum, it asks
// for no record and no piece in the slot, and it weighs only the first item of the cost.
std::map<int, int> QianghuaData::IsCanStrength() const {
  std::map<int, int> can;
  const BagData* bag = BagData::Find();
  for (int slot = 0; slot < MAX_STRENGTHEN_SLOT; ++slot) {
    const int level = GetStrengthLevel(slot);
    const std::vector<Consume> cost = GetStrengthenConsume(slot, level);
    if (cost.empty() || !cost.front().count || !bag || level >= GetMaxStrengthLevel()) continue;
    if (bag->GetItemNumInBagById(cost.front().id) >= static_cast<double>(*cost.front().count)) can[slot] = 1;
  }
  return can;
}

// Finds the first slot that lags behind slot 0: levels 6, 6, 5 give slot 2. With no slot behind,
// or no record for slot 0, it returns to slot 0.
int QianghuaData::GetStrengthCurIndex() const {
  const auto first = GetOneStrengthList(0);
  if (!first) return 0;
  for (int slot = 0; slot < MAX_STRENGTHEN_SLOT; ++slot) {
    if (GetStrengthLevel(slot) < first->strengthen_level) return slot;
  }
  return 0;
}

int QianghuaData::StarSuitIndex() const {
  const auto rows = FindConfig(SlotPlusCfg);
  if (!rows) return 0;
  const int sum = GetAllStrengthLevel();
  int reached = 0;
  for (int i = 0; i < std::ssize(*rows); ++i) {
    // The loop runs to the end and keeps the last row met, which relies on rows in rising order of
    // level. With needs of 50, 100 and 150, a sum of 120 gives 2.
    if ((*rows)[i].level <= sum) reached = i + 1;
  }
  return reached;
}

std::pair<AttrList, int> QianghuaData::GetStarSuitAttr(int index) {
  const auto rows = FindConfig(SlotPlusCfg);
  const GrowthSuitRow* row = rows ? LevelRows(*rows, OtherData::GetOpenServerDays()).Open(index) : nullptr;
  if (!row) return {{}, 0};
  return {row->attrs, row->level};
}

int64_t QianghuaData::GetAllPower() {
  const EquipData* equip = EquipData::Find();
  if (!equip) return 0;
  AttrList sum;
  for (int slot = 0; slot < MAX_STRENGTHEN_SLOT; ++slot) {
    const auto record = Find() ? Find()->GetOneStrengthList(slot) : std::nullopt;
    // A level counts towards the power only while its slot holds a piece; GetStrengthenAttr and
    // GetAllStrengthLevel count it either way.
    if (!record || !equip->GetEquipDataBySolt(slot)) continue;
    sum = CommonDataManager::AddAttr(sum, GetStrengthenAttrCfg(slot, record->strengthen_level));
  }
  return CommonDataManager::GetAttrSetScore(sum, RoleData::Instance().GetRoleBaseProf());
}

void QianghuaData::DoRemindManager() const { RecountRemind(RemindName::EquipStrengthen); }

}  // namespace tavo
