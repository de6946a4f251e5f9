/*
 * Holds the options as 32-bit words by slot and derives from them the two lists that say which
 * drops are picked up and which show their names. A server message refills the slots and rebuilds
 * both lists; a later write rebuilds the pick-up entries of just those groups whose auto-play
 * switch changed. Filter and recycle flags are toggled in the store, their slots are noted, and a
 * separate call sends them together. Toggling a filter flag leaves the lists alone, so the caller
 * must pair it with the list changes or the two disagree until the next rebuild.
 */
#include "game/setting/setting_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "config/skill_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/common_consts.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/game_vo.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kProfCount = 3;
// The treasure hunt's number lies in the recycle flags, from its lowest bit here downwards.
constexpr int kXunbaoFlag = 247;
constexpr int kXunbaoBits = 8;

// The list getters return references, so they need an object that outlives the call when there is
// no SettingData.
const ItemFilter kNoFilter;

// Anything outside 1 to 3 goes to row 0, which is empty in both tables, so a prof of 4 gives no
// skills instead of reading past the end.
int ProfRow(int prof) { return prof >= 1 && prof <= kProfCount ? prof : 0; }

// The name column does not depend on the group's auto-play switch; the pick-up column does.
bool IsLive(const PickupGroup& group, FilterColumn column) {
  return column == FilterColumn::Name || SettingData::GetOneGuajiSetting(PickupGroupFlag(group.index));
}

// Has the scene look at its drops again.
void AnnounceList(FilterColumn column) {
  // The flag need not have changed. It is fired with its current value as a signal that the list
  // has.
  const auto announce = [](const Event<int, bool>& event, int slot, int flag) {
    GlobalEventSystem().Fire(event, flag, SettingData::GetFlag(slot, flag));
  };
  if (column == FilterColumn::Pickup) {
    announce(SettingEventType::GUAJI_SETTING_CHANGE, HOT_KEY::GUAJI_SETTING, GUAJI_SETTING_TYPE::AUTO_PICKUP_MIN);
  } else {
    announce(SettingEventType::SYSTEM_SETTING_CHANGE, HOT_KEY::SYS_SETTING, SETTING_TYPE::SHIELD_FALL_NAME);
  }
}

}  // namespace

const SettingData::SkillChoices& SettingData::SKILL(int prof) {
  static const SkillChoices kChoices[] = {{}, {{3}, {4}}, {{12, 83}, {17, 18}}, {{22}, {28, 27}}};
  return kChoices[ProfRow(prof)];
}

std::span<const int> SettingData::SkillOption(int prof) {
  static const std::vector<int> kOptions[] = {{}, {4, 6, 7, 8, 123, 9, 10, 16}, {16}, {25, 26}};
  return kOptions[ProfRow(prof)];
}

bool SettingData::ShowSkillAutoSetting(int skill_id) {
  // Searches the tables of all professions, not just the player's own.
  for (int prof = 1; prof <= kProfCount; ++prof) {
    if (std::ranges::count(SkillOption(prof), skill_id) > 0) return true;
  }
  return false;
}

bool SettingData::CanSetAutoSkill(int skill_id) {
  return ShowSkillAutoSetting(skill_id) || std::ranges::find(SPECIAL_SKILL_LIST, skill_id) != SPECIAL_SKILL_LIST.end();
}

// --- The slots

uint32_t SettingData::GetDataByIndex(int slot) {
  const Slot* found = Find() ? FindIn(Find()->user_default_, slot) : nullptr;
  return found ? found->value : 0;
}

bool SettingData::IsUnset(int slot) {
  const Slot* found = FindIn(Instance().user_default_, slot);
  // A written 0 differs from no value: SetDataByIndex() stores type 1 with it, so the defaults do
  // not replace it.
  return !found || (found->value == 0 && found->type == 0);
}

std::optional<SkillBarEntry> SettingData::GetOneShowSkill(int slot) {
  const uint32_t word = GetDataByIndex(slot);
  return word == 0 ? std::nullopt : std::optional(SkillBarEntry::Unpack(word));
}

void SettingData::SetSettingData(const SCGameSetData& message) {
  // Set before the default rows are toggled below, because saves are refused while the flag is
  // false.
  const bool is_first = !std::exchange(is_tongbu_server_data_, true);
  // A slot that the message leaves out becomes unset again, even if it was changed locally.
  user_default_.clear();
  for (const auto& slot : message.save_list) user_default_[slot.index] = {slot.value, slot.type};
  // The waiting toggles were made on words that have just been replaced, so nothing of them is
  // left to send.
  filter_flags_.pending_slots.clear();
  recycle_flags_.pending_slots.clear();

  CalcItemPickupShow();
  if (is_first && RoleData::Instance().GetRoleVo().first_sign != 0) SetDefaultRecycleRows();
  BagData::Instance().SetChioceItemid();
}

void SettingData::SetDataByIndex(int slot, uint32_t value) {
  // Must be taken before the write. The XOR keeps just the bits that differ, and these pick the
  // groups to rebuild.
  const uint32_t changed = GetDataByIndex(slot) ^ value;
  user_default_[slot] = {value, 1};
  if (slot != HOT_KEY::GUAJI_SETTING) return;
  for (const PickupGroup& group : Config(CLIENT_GAME_GLOBAL_CFG).item_pickup_show) {
    if (changed & FlagBit(PickupGroupFlag(group.index))) CalcGroup(group, FilterColumn::Pickup);
  }
}

void SettingData::Toggle(FlagArray& flags, int flag) {
  if (!flags.Has(flag)) return;
  const int slot = flags.SlotOf(flag);
  // Flag 40 lies in the second slot, since 39 / 31 = 1, and is flag 39 % 31 + 1 = 9 of that word.
  SetDataByIndex(slot, GetDataByIndex(slot) ^ FlagArray::BitOf(flag));
  // Being a set, it sends a slot's word once however many of its flags were toggled.
  flags.pending_slots.insert(slot);
}

void SettingData::SendPending(FlagArray& flags) {
  std::vector<CSGameOptionsSaveReq::Slot> list;
  for (const int slot : std::exchange(flags.pending_slots, {})) list.push_back({slot, GetDataByIndex(slot)});
  if (!list.empty()) SettingCtrl::SendGameOptionsSaveReq(std::move(list));
}

// --- The pick-up filter

const ItemFilter& SettingData::GetPuckupList() { return Find() ? Find()->item_pickup_list_ : kNoFilter; }

const ItemFilter& SettingData::GetItemNameShowList() { return Find() ? Find()->item_name_show_list_ : kNoFilter; }

bool SettingData::GetPuckupFilterSign(int flag) {
  const FlagArray& flags = Instance().filter_flags_;
  // The range test is needed because the bit is inverted: a flag without a slot would otherwise
  // read as selected.
  return flags.Has(flag) && !flags.IsSet(flag);
}

void SettingData::CalcItemPickupShow() {
  for (const FilterColumn column : {FilterColumn::Pickup, FilterColumn::Name}) {
    ListOf(column) = {};
    for (const PickupGroup& group : Config(CLIENT_GAME_GLOBAL_CFG).item_pickup_show) CalcGroup(group, column);
  }
  AnnounceList(FilterColumn::Pickup);
  AnnounceList(FilterColumn::Name);
}

void SettingData::CalcGroup(const PickupGroup& group, FilterColumn column) {
  ItemFilter& list = ListOf(column);
  std::set<int> settled;  // The first selected row of a money type gives its minimum.
  for (const PickupGroup::Row& row : group.list) {
    const bool selected = IsLive(group, column) && GetPuckupFilterSign(FilterFlag(row.index, column));
    // An item id shared by several rows ends with the state of the last one.
    for (const int item_id : row.item_id) list.by_item_id[item_id] = selected;
    if (!row.virtual_value) continue;
    const int type = static_cast<int>(row.virtual_value->money_type);
    if (settled.contains(type)) continue;
    // With 10 off, 50 on and 100 on, the minimum is first MAX_LOOPS, then 50, and 100 is skipped
    // as the type is settled. With none selected it stays MAX_LOOPS, which is also what
    // ClimbLadder() passes.
    list.min_count_by_type[type] = selected ? row.virtual_value->amount : COMMON_CONSTS::MAX_LOOPS;
    if (selected) settled.insert(type);
  }
}

void SettingData::ChangeSettingList(const PickupGroup& group, std::span<const int> item_ids, FilterColumn column) {
  // While a group is switched off, its items are entered as false, and a flip would turn them on.
  // Their flags can still change; CalcGroup() picks these up when the switch comes on.
  if (!IsLive(group, column)) return;
  // Flips instead of assigning, so it must run exactly once for each change of the row's flag.
  for (const int item_id : item_ids) ListOf(column).by_item_id[item_id] ^= true;
  AnnounceList(column);
}

void SettingData::ChangeVirtualSettingList(const PickupGroup& group, int money_type, int64_t minimum,
                                           FilterColumn column) {
  if (!IsLive(group, column)) return;
  ListOf(column).min_count_by_type[money_type] = minimum;
  AnnounceList(column);
}

// --- Recycling

bool SettingData::GetRecycleSign(int flag) { return Find() && Find()->recycle_flags_.IsSet(flag); }

void SettingData::SetDefaultRecycleRows() {
  const int day = OtherData::GetOpenServerDays();
  for (const RecycleGroup& group : Config(CLIENT_GAME_GLOBAL_CFG).item_recycle_show) {
    if (group.open_day > day) continue;
    for (const RecycleGroup::Row& row : group.list) {
      // A row that is already on must be skipped, because the toggle below would switch it off.
      if (!row.check || !row.IsShown(day, RoleData::Instance().GetCircle()) || GetRecycleSign(row.index)) continue;
      ReyChangeSetting(row.index);
      SendReyChangeSetting();
    }
  }
}

int SettingData::GetXunbaoRecycle() {
  int value = 0;
  // Flag 247 is bit 0 and flag 240 is bit 7, so the value 5 is held as flags 247 and 245.
  for (int bit = 0; bit < kXunbaoBits; ++bit) value |= GetRecycleSign(kXunbaoFlag - bit) << bit;
  return value;
}

void SettingData::SetXunbaoRecycle(int value) {
  const int changed = value ^ GetXunbaoRecycle();
  for (int bit = 0; bit < kXunbaoBits; ++bit) {
    // Going from 5 to 6 gives 5 ^ 6 = 3, so flags 247 and 246 flip. Higher bits are ignored: 256
    // is stored as 0. All eight flags share one slot, so a change sends one word for them.
    if (changed >> bit & 1) Instance().ReyChangeSetting(kXunbaoFlag - bit);
  }
  SendReyChangeSetting();
}

}  // namespace tavo
