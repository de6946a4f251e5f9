/*
 * Holds the xinfa levels that the server sends and works out, with the configs and the worn
 * pieces, what a slot can grow into and what that costs. The constructor reads the configs and
 * collects the item ids of the costs, by which the controller tells which bag changes matter.
 * SetHaoXinFaData replaces the whole list of levels, SetHaoXinFaResult patches a single one. The
 * lookups of levels and rows go through Find() and come back empty while no instance exists. Some
 * calls count xinfa slots from 1 and others from 0, so look at the callee before passing one on.
 */
#include "game/luxury_equip/luxury_equip_upgrade_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/view_def.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"

namespace tavo {
namespace {

// Gives the static queries an empty chain instead of null while there is no instance; kNone is
// static so that the returned pointer stays valid.
const EquipComposeCfg* Synthesis() {
  static const EquipComposeCfg kNone;
  const LuxuryEquipUpgradeData* data = LuxuryEquipUpgradeData::Find();
  return data ? &data->Chain() : &kNone;
}

}  // namespace

LuxuryEquipUpgradeData::LuxuryEquipUpgradeData() {
  if (Find() != this) return;
  synthesis_ = FindConfig(HoweEquipSynthesisCfg);
  howe_equip_consume_id_ = Chain().ConsumeIds();
  for (const auto& file : ConfigManager::Instance().Series(HoweMethod, 1)) {
    // An empty file still takes a place, because the position in this list is the xinfa slot;
    // leaving it out would shift the later slots down by one.
    xinfa_slot_cfg_.push_back(file->empty() ? std::vector<HoweMethodLevel>{} : file->front());
    for (const HoweMethodLevel& row : xinfa_slot_cfg_.back()) {
      for (const Consume& cost : row.consumes) xinfa_consume_id_.insert(cost.id);
    }
  }
}

const EquipComposeCfg& LuxuryEquipUpgradeData::Chain() const {
  static const EquipComposeCfg kNone;
  return synthesis_ && !synthesis_->empty() ? synthesis_->front() : kNone;
}

const EquipComposeRow* LuxuryEquipUpgradeData::GetUpgradeCfg(int slot, int item_id) {
  const EquipComposeRow* row = Synthesis()->Find(slot, item_id);
  // A row whose gates are closed for the current role is reported as no row, so callers need just
  // the one null test.
  return row && row->Open(ComposeRole::Current(), ComposeGate::EveryBound, true) ? row : nullptr;
}

int LuxuryEquipUpgradeData::GetEffectId(int slot, int item_id) {
  return Synthesis()->EffectOf(slot, item_id).value_or(0);
}

bool LuxuryEquipUpgradeData::GetCanUpgradeByPos(int slot) {
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot);
  // An empty slot is looked up as item 0, so it can be upgraded only if the chain has an open row
  // for that id.
  const EquipComposeRow* row = GetUpgradeCfg(slot, worn ? worn->item_id : 0);
  return row && BagData::CheckConsumesCount(row->consume);
}

int LuxuryEquipUpgradeData::GetCanUpIndex() {
  // While the compose page cannot be opened the red dot stays off, whatever the bag holds.
  if (!ViewDef("CrossBoss#LuxuryEquipCompose").CanOpen()) return 0;
  return std::ranges::any_of(EquipPos, [](const LuxuryEquipPos& pos) { return GetCanUpgradeByPos(pos.equip_slot); })
             ? 1
             : 0;
}

void LuxuryEquipUpgradeData::SetHaoXinFaData(const SCHaoXinFaData& message) {
  xinfa_data_.clear();
  // Levels are taken by position, the first entry being xinfa slot 1; the old list is cleared
  // first so that nothing is appended to it.
  for (const HaoXinfaEntry& entry : message.xinfa_data) xinfa_data_.push_back(entry.level);
  GlobalEventSystem().Fire(OtherEventType::LUXURY_XINFA_CHANGE, std::nullopt);
}

void LuxuryEquipUpgradeData::SetHaoXinFaResult(const SCHaoXinFaResult& message) {
  // The message counts slots from 0, and the test is against the levels received so far: a result
  // that comes before the full list changes no level.
  if (message.slot >= 0 && message.slot < std::ssize(xinfa_data_)) {
    xinfa_data_[message.slot] = message.level;
    // Message slot 0 becomes xinfa slot 1 and so names equipment slot 24. The full refresh above
    // passes nullopt instead, as it concerns no single slot.
    GlobalEventSystem().Fire(OtherEventType::LUXURY_XINFA_CHANGE, std::optional(GetXinfaEquipSlot(message.slot + 1)));
  }
  // Sent for a slot out of range too, so listeners hear of each answer.
  DispatchEvent(XINFA_UP_RESULT);
}

int LuxuryEquipUpgradeData::GetHaoEquipList(int xinfa_slot) {
  const LuxuryEquipUpgradeData* data = Find();
  const int* level = data ? FindAt(data->xinfa_data_, xinfa_slot - 1) : nullptr;
  return level ? *level : 0;
}

const std::vector<HoweMethodLevel>& LuxuryEquipUpgradeData::GetXinfaConfig(int xinfa_slot) {
  static const std::vector<HoweMethodLevel> kNone;
  const LuxuryEquipUpgradeData* data = Find();
  const auto* rows = data ? FindAt(data->xinfa_slot_cfg_, xinfa_slot - 1) : nullptr;
  return rows ? *rows : kNone;
}

std::vector<HaoXinfaRow> LuxuryEquipUpgradeData::GetHaoXinfaData() {
  std::vector<HaoXinfaRow> rows;
  for (int i = 1; i <= kSlots; ++i) {
    const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(GetXinfaEquipSlot(i));
    // Slots without a piece are left out, so a position in the result is not a slot: with just 24
    // and 27 worn, the second row carries slot 3, counted from 0.
    if (!worn) continue;
    const int level = GetHaoEquipList(i);
    // The row of level 1 is at index 0, so the current level is itself the index of the next row:
    // level 3 reads index 3, which is level 4. Past the last row there is no cost, and the order
    // falls back to 1.
    const HoweMethodLevel* next = FindAt(GetXinfaConfig(i), level);
    rows.push_back({.slot = i - 1,
                    .equip = worn,
                    .level = level,
                    .consumes = next ? next->consumes : std::vector<Consume>{},
                    .orderType = next ? next->orderType : 1});
  }
  return rows;
}

bool HaoXinfaRow::CanRaise() const {
  // An empty cost means that there is no next level, so it must answer no here instead of passing
  // as a cost that is met.
  if (!equip || consumes.empty()) return false;
  return ItemData::GetItemConfig(equip->item_id).orderType.value_or(0) >= orderType &&
         BagData::CheckConsumesCount(consumes);
}

int LuxuryEquipUpgradeData::IsUpGradeXinfa() {
  const auto rows = GetHaoXinfaData();
  return std::ranges::any_of(rows, &HaoXinfaRow::CanRaise) ? 1 : 0;
}

AttrList LuxuryEquipUpgradeData::GetXinfaAttr(int slot, int level) {
  const auto& rows = GetXinfaConfig(slot + 1);
  // Levels 0 and 1 both pick the first row; level 0 then has its values cleared on a copy, so the
  // config stays untouched and the attribute types still show.
  const HoweMethodLevel* row = FindAt(rows, std::max(level, 1) - 1);
  if (!row) return {};
  AttrList attrs = row->attrs;
  if (level <= 0) {
    for (TypedAttr& attr : attrs) attr.value = 0;
  }
  return attrs;
}

// The index is a position from 1 among the worn pieces, as the xinfa page lists them, and not a
// slot. It plays no part when all is set.
AttrList LuxuryEquipUpgradeData::GetHaoXinfaAllAttr(bool all, int index) {
  const auto rows = GetHaoXinfaData();
  if (!all) {
    const HaoXinfaRow* row = FindAt(rows, index - 1);
    return row ? GetXinfaAttr(row->slot, row->level) : AttrList{};
  }
  AttrList sum;
  for (const HaoXinfaRow& row : rows) sum = CommonDataManager::AddAttr(sum, GetXinfaAttr(row.slot, row.level));
  return sum;
}

int LuxuryEquipUpgradeData::GetXinfaEquipSlot(int xinfa_slot) {
  return xinfa_slot >= 1 && xinfa_slot <= kSlots ? XinFaEquip[xinfa_slot - 1] : -1;
}

int LuxuryEquipUpgradeData::GetXinfaByEquipSlot(int slot) {
  // Equipment slot 24 gives 1 and 34 gives 11. The tip's filler tests for a result above 0 to pass
  // over other equipment.
  return slot >= kFirstSlot && slot < kFirstSlot + kSlots ? slot - kFirstSlot + 1 : -1;
}

}  // namespace tavo
