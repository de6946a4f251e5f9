// The kill-array master: a level for each of the four kill-array slots, capped by the order of the piece worn there,
// raised one attempt at a time; and the advance of the worn piece, which composes it into the next one.
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/saturate.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/item/item_strings.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/rexue_god_equip/rexue_god_equip_strings.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_206_god_equip.h"

namespace tavo {
namespace {

// Master slots count from 1 to 4 in this class, while the server counts them from 0.
constexpr int kMasterSlots = 4;

bool IsMasterSlot(int slot) { return slot >= 1 && slot <= kMasterSlots; }

// The level rows of a slot, with level n at index n - 1. A slot missing from the table gives an
// empty span. The span is a view into the config table, not a copy.
std::span<const DominateLevel> LevelsOf(int slot) {
  const auto& table = Config(DominateSlotCfg);
  const auto found = table.find(slot);
  return found == table.end() ? std::span<const DominateLevel>{} : std::span(found->second);
}

// Null both when nothing is worn and when the equipment data does not exist yet.
ItemRef WornAt(int equip_slot) {
  return EquipData::Find() ? EquipData::Instance().GetEquipDataBySolt(equip_slot) : nullptr;
}

// An empty slot and a piece without an order both count as order 1.
int OrderOf(const ItemRef& piece) { return piece ? ItemData::GetItemConfig(piece->item_id).orderType.value_or(1) : 1; }

// Master slot 1 is itKillArrayShaPos and slot 3 lies two places after it, which relies on the four
// equipment slots being consecutive.
int EquipSlotOf(int master_slot) { return EquipSlot::itKillArrayShaPos + master_slot - 1; }

}  // namespace

// Takes the server's answer to one attempt. The message's slot is moved up by one to make the key,
// so its slot 2 is stored under 3; a slot out of range is logged and changes nothing.
void ReXueGodEquipData::SetMasterLevel(const SCSetMasterLevel& message) {
  const int slot = message.slot + 1;
  if (!IsMasterSlot(slot)) return Log("SetMasterLevel read server is error! slot {}", message.slot);
  // Read before the entry is overwritten, as the event below compares the old level with the new
  // one.
  const int old_level = GetMasterLevelBySlot(slot);
  master_with_level_[slot] = {.level = message.level, .slot = message.slot, .tmpaddrate = message.tmpaddrate};
  // The result is 1 for a raised level, 2 for an unchanged one and 3 for a lowered one: going from
  // 4 to 5 sends 1. Listeners already see the new level.
  DispatchEvent(MASTER_WITH_RESULT, old_level < message.level ? 1 : old_level == message.level ? 2 : 3);
}

// A list with entries replaces all stored levels, and entries past the fourth are ignored. An
// empty list keeps what is stored.
void ReXueGodEquipData::SetMasterAllLevel(const SCSetMasterAllLevel& message) {
  if (message.level_list.empty()) return;
  master_with_level_.clear();
  for (int i = 0; i < std::ssize(message.level_list) && i < kMasterSlots; ++i) {
    const MasterSlotLevel& entry = message.level_list[i];
    master_with_level_[i + 1] = {.level = entry.level, .slot = i, .tmpaddrate = entry.tmpaddrate};
  }
}

std::optional<MasterLevel> ReXueGodEquipData::GetMasterLevelDataBySlot(int slot) const {
  const auto found = master_with_level_.find(slot);
  return found == master_with_level_.end() ? std::nullopt : std::optional(found->second);
}

// Level 0 stands for a slot never reported as well as for missing data.
int ReXueGodEquipData::GetMasterLevelBySlot(int slot) {
  const ReXueGodEquipData* data = Find();
  const std::optional<MasterLevel> entry = data ? data->GetMasterLevelDataBySlot(slot) : std::nullopt;
  return entry ? entry->level : 0;
}

// Spells the level in digit images: 12 becomes num_29_1, num_29_2 and then num_29_ji. Level 0
// gives no text.
std::string ReXueGodEquipData::GetMasterRichTextLevelBySlot(int slot) {
  const int level = GetMasterLevelBySlot(slot);
  if (level <= 0) return {};
  std::string text;
  for (const char digit : std::to_string(level)) {
    text += Format("{image;%s;}", ResPath::GetCommon(std::string("num_29_") + digit));
  }
  return text + Format("{image;%s;}", ResPath::GetCommon("num_29_ji"));
}

int64_t ReXueGodEquipData::GetMasterLevelPower(int slot) {
  const std::optional<MasterAttrs> attrs = GetMasterAttr(slot, GetMasterLevelBySlot(slot));
  if (!attrs || !RoleData::Find()) return 0;
  return CommonDataManager::GetAttrSetScore(attrs->now, RoleData::Instance().GetRoleBaseProf());
}

// Takes an equipment slot, unlike GetMasterLevelPower, which takes a master slot from 1 to 4.
int64_t ReXueGodEquipData::GetMasterJiePower(int equip_slot) {
  if (equip_slot < EquipSlot::itKillArrayShaPos || equip_slot > EquipSlot::itKillArrayLifePos) return 0;
  const ItemRef worn = WornAt(equip_slot);
  return worn ? ItemData::GetItemScoreByData(worn) : 0;
}

// Two kinds of nothing: a bad slot or a level below 1 gives no value, while a level past the
// table's end gives an empty row. Callers that test only for a value therefore still go on with a
// level past the last.
std::optional<DominateLevel> ReXueGodEquipData::GetMasterLevelData(int slot, int level) {
  if (!IsMasterSlot(slot) || level <= 0) return std::nullopt;
  const auto levels = LevelsOf(slot);
  const DominateLevel* row = FindAt(levels, level - 1);
  return row ? *row : DominateLevel{};
}

std::optional<std::vector<Consume>> ReXueGodEquipData::GetMasterConsume(int slot, int level) {
  const std::optional<DominateLevel> row = GetMasterLevelData(slot, level);
  if (!row) return std::nullopt;
  return row->consumes;
}

// Here the level is the current one, and 0 is allowed. At level 3 the attributes now come from
// index 2 and the next from index 3; at level 0 the first list is empty, and at the last level the
// second one is.
std::optional<MasterAttrs> ReXueGodEquipData::GetMasterAttr(int slot, int level) {
  if (!IsMasterSlot(slot) || level < 0) return std::nullopt;
  const auto levels = LevelsOf(slot);
  const DominateLevel* now = level > 0 ? FindAt(levels, level - 1) : nullptr;
  const DominateLevel* next = FindAt(levels, level);
  return MasterAttrs{.now = now ? now->attrs : AttrList{}, .next = next ? next->attrs : AttrList{}};
}

std::optional<int> ReXueGodEquipData::GetMasterOpenDay(int slot, int level) {
  const std::optional<DominateLevel> row = GetMasterLevelData(slot, level);
  if (!row) return std::nullopt;
  return row->orderType ? *row->orderType : SatCast<int>(int64_t{ComposeRole::Current().open_days} + 1);
}

// The line under a level: the order still missing, or else the cost, the circle and the success
// rate. The order is that of the piece in the slot chosen through SetMastWithGrainData, not of the
// slot argument, so the caller must keep the two in step.
std::optional<std::string> ReXueGodEquipData::GetMasterRichText(int slot, int level) {
  const std::optional<DominateLevel> row = GetMasterLevelData(slot, level);
  if (!row) return std::nullopt;
  const ReXueGodEquipData* data = Find();
  const std::optional<int> selected = data ? data->GetMastWithGrainData() : std::nullopt;
  const ItemRef piece = selected ? WornAt(*selected) : nullptr;
  const int order = OrderOf(piece);
  // A row without an order, such as the empty one past the last level, asks for one more than the
  // piece has and so always enters the branch below.
  const int needed = row->orderType.value_or(order + 1);
  if (order < needed) {
    // The highest level that the next order opens.
    const auto levels = LevelsOf(slot);
    int cap = 0;
    // The last match wins: if levels 1 to 10 need order 1 and levels 11 to 20 need order 2, a
    // needed order of 2 gives a cap of 20. No match at all means that the table is used up, and
    // the text says so.
    for (int i = 0; i < std::ssize(levels); ++i) {
      if (levels[i].orderType == needed) cap = i + 1;
    }
    if (cap == 0) return Format("{color;%s;%s}", COLORSTR::GREEN, Language::ReXueGodEquip::MaxLevel);
    // With no piece worn, the type name falls back to that of itKillArraySha.
    const ItemType type = piece ? ItemData::GetItemConfig(piece->item_id).type : ItemType::itKillArraySha;
    return Format(Language::ReXueGodEquip::MasterOrderCap, COLORSTR::RED, Language::EquipTypeName(type), needed, cap);
  }
  const ConsumeLines lines = BagData::GetConsumeRichText(row->consumes);
  // Only the first cost line is shown, and an empty cost leaves the text to start with the circle.
  std::string text = lines.items.empty() ? "" : lines.items.front();
  const int circle = row->circle.value_or(0);
  // Without role data the circle counts as not reached and is shown in red.
  const bool circle_ok = RoleData::Find() && circle <= RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
  text += Format(Language::ReXueGodEquip::MasterCircle, COLORSTR::WHITE, circle_ok ? COLORSTR::GREEN : COLORSTR::RED,
                 circle);
  const std::optional<MasterLevel> entry = data ? data->GetMasterLevelDataBySlot(slot) : std::nullopt;
  // Rates are stored in hundredths of a percent, so 2500 shows as 25. A slot without an entry has
  // a temporary rate of 0.
  text += Format(Language::ReXueGodEquip::MasterRate, COLORSTR::WHITE, COLORSTR::GREEN, row->succrate / 100.0,
                 COLORSTR::RED, (entry ? entry->tmpaddrate : 0) / 100.0);
  return text;
}

// Returns 1 at the first slot whose worn piece has the order and whose cost is in the bag for the
// next level, else 0. Empty slots are passed over.
int ReXueGodEquipData::GetMasterUpgRimed() {
  for (int slot = 1; slot <= kMasterSlots; ++slot) {
    const ItemRef piece = WornAt(EquipSlotOf(slot));
    if (!piece) continue;
    const int next = GetMasterLevelBySlot(slot) + 1;
    const std::optional<int> needed = GetMasterOpenDay(slot, next);
    const std::optional<std::vector<Consume>> cost = GetMasterConsume(slot, next);
    if (needed && cost && *needed <= OrderOf(piece) && BagData::CheckConsumesCount(*cost)) return 1;
  }
  return 0;
}

int ReXueGodEquipData::GetMasterAvdRimed() {
  const ReXueGodEquipData* data = Find();
  if (!data || !data->master_with_synthesis_cfg_) return 0;
  const ComposeRole role = ComposeRole::Current();
  for (int slot = EquipSlot::itKillArrayShaPos; slot <= EquipSlot::itKillArrayLifePos; ++slot) {
    const ItemRef worn = WornAt(slot);
    // An empty slot is looked up with item id 0, which finds the row that composes its first
    // piece, so unlike in GetMasterUpgRimed an empty slot can count here.
    const EquipComposeRow* row = data->master_with_synthesis_cfg_->Find(slot, worn ? worn->item_id : 0);
    if (row && row->AdvanceOpen(role) && BagData::CheckConsumesCount(row->consume)) {
      return 1;
    }
  }
  return 0;
}

// Remembers the chosen equipment slot, or clears it when given none. The event goes out after the
// change, so listeners that call GetMasterRichText get the new piece's order.
void ReXueGodEquipData::SetMastWithGrainData(std::optional<int> equip_slot) {
  sha_shen_grain_data_ = equip_slot;
  DispatchEvent(MASTER_WITH);
}

}  // namespace tavo
