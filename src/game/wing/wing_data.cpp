/*
 * Keeps what the server has told of the wings (worn pieces, engraving levels, illusions and xinfa)
 * and answers queries by joining it with the config tables, the role and the bag. Message setters
 * store first, then recount reminders and dispatch events, since the checks and listeners read the
 * stored state. Static getters that need the object reach it through Self() and give an empty or
 * zero answer without one. Pieces and their engraving levels come in separate messages, so both
 * setters copy the level onto the piece and either may come first. Numbers that count from 1
 * become indexes at the lookup.
 */
#include "game/wing/wing_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "base/saturate.h"
#include "game/bag/bag_data.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/wing/wing_strings.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_208_wing.h"

namespace tavo {
namespace {

using enum ItemType;

constexpr int kShadowPreview = 4;  // the entry of fashion_preview that lists the shadow wings

WingData* Self() { return WingData::Find(); }

// An empty slot scores 0, so a piece has to score above 0 to beat it.
int ScoreOf(const ItemRef& item) { return item ? static_cast<int>(ItemData::GetItemScoreByData(item)) : 0; }

// An empty cost list counts as not payable, so a row without a price raises no reminder.
bool CanPay(std::span<const Consume> list) { return !list.empty() && BagData::CheckConsumesCount(list); }

}  // namespace

// Gives the meaning of the engraving level list by index: the shadow-wing positions come first,
// then the sub-slots of the wing pieces. Entry kShadowPositions + 2 is thus sub-slot 2 of the wing
// pieces. SetWingEquipLvData relies on this order, so a change to it would put levels on the wrong
// pieces.
const std::vector<std::pair<ItemType, int>>& WingData::KeyinSlotCfg() {
  static const auto pairs = [] {
    std::vector<std::pair<ItemType, int>> list;
    for (int position = 0; position < kShadowPositions; ++position) list.emplace_back(itShadowWing, position);
    for (int sub_slot = 0; sub_slot < kGroups * kGroupSize; ++sub_slot) list.emplace_back(itWingEquip, sub_slot);
    return list;
  }();
  return pairs;
}

// The tables are filled before the reminder checks are registered, because those checks read them.
WingData::WingData() {
  // A file that reads as no record still takes its number, and the walks stop at it.
  for (const auto& file : ConfigManager::Instance().Series(SwingJobLevelCfg, 1)) level_tables_.push_back(file);
  for (const auto& file : ConfigManager::Instance().Series(ImageMagicWing, 1)) {
    // Added before the test for an empty file, so that the index keeps matching the type: file 3
    // stays at index 2 even when file 2 holds nothing.
    huanhua_cfg_.push_back(file);
    if (file->empty()) continue;
    for (const auto& slot : file->front().slots) {
      for (const WingGrowthLevel& row : slot) {
        // The size after the push is the type, counted from 1. An item that several types use ends
        // up with the last of them.
        for (const Consume& consume : row.consumes) huanhua_consume_id_[consume.id] = std::ssize(huanhua_cfg_);
      }
    }
  }

  // The wing level is an attribute of the role and is not stored here, so the condition and the
  // reminders follow the attribute's own event.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_SWING_LEVEL), [this] {
    GameCondMgr::Instance().CheckCondType(GameCondType::WingLevel);
    RecountBase();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnBagItemChange(notice); });
  // GetWingLevel gives 0 while there is no role, so what rests on it is counted again once the
  // main role's data is in.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    RecountBase();
    RecountRemind(RemindName::Yingyi);
    GameCondMgr::Instance().CheckCondType(GameCondType::WingLevel);
  });
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::WingLevel,
                                                 [](const Value& param) { return CondWingLevel(param.AsInt()); }));
  Own(ItemData::WornPieces().Add(WornKind::WingEquip, &GetWingEquipData));
  RemindManager& reminds = RemindManager::Instance();
  Own(reminds.RegisterCheckRemind(RemindName::WingUpgrade, &WingCanUpRemind));
  // Group 1 is the vice equipment and group 2 the god equipment, both here and in the engraving
  // checks below.
  Own(reminds.RegisterCheckRemind(RemindName::WingViceEquip, [] { return GetWingEquipRemind(1); }));
  Own(reminds.RegisterCheckRemind(RemindName::WingGodEquip, [] { return GetWingEquipRemind(2); }));
  Own(reminds.RegisterCheckRemind(RemindName::WingHuanhua, &GetHuanhuaRemind));
  Own(reminds.RegisterCheckRemind(RemindName::WingKeyinVice, [] { return GetWingKeyinCanUp(1); }));
  Own(reminds.RegisterCheckRemind(RemindName::WingKeyinGod, [] { return GetWingKeyinCanUp(2); }));
  Own(reminds.RegisterCheckRemind(RemindName::WingXinfaInlay, &GetXinfaInlayRemind));
  Own(reminds.RegisterCheckRemind(RemindName::Yingyi, &GetYingyiRemindNum));
  RegisterTip();
}

WingData::~WingData() = default;

void WingData::RecountBase() {
  RecountRemind(RemindName::WingUpgrade);
  RecountRemind(RemindName::WingViceEquip);
  RecountRemind(RemindName::WingGodEquip);
}

// --- Level and upgrade

std::pair<int, int> WingData::GetWingJie(std::optional<int> level) {
  // The role's own level is used just when none is given; an explicit 0 is kept as 0.
  return WingStageAndStar(level ? *level : GetWingLevel());
}

int WingData::GetWingLevel() {
  const RoleData* role = RoleData::Find();
  // Clamped while still 64 bits wide, so the cast to int cannot wrap. No role reads as level 0.
  return role ? static_cast<int>(std::clamp<int64_t>(role->GetAttr(OBJ_ATTR::ACTOR_SWING_LEVEL), 0, 1000000)) : 0;
}

// The row of a level in the table of the role's profession. Both count from 1: profession 2 at
// level 10 reads table index 1, row index 9. Null for level 0, a level past the last row, or a
// table that is missing or empty; GetNextCost uses that null to tell the top level.
const WingLevelRow* WingData::GetWingCfg(int level) {
  const WingData* self = Self();
  const RoleData* role = RoleData::Find();
  if (!self || !role || level < 1) return nullptr;
  const int prof = role->GetRoleBaseProf();
  const auto* table = prof >= 1 ? FindAt(self->level_tables_, prof - 1) : nullptr;
  if (!table || !*table || (*table)->empty()) return nullptr;
  return FindAt((*table)->front(), level - 1);
}

// An id of 0 or less in the config means that no feather item is set.
std::optional<int> WingData::GetWingConsumeId() {
  const int id = Config(SwingLevelConfig).featherItemId;
  return id > 0 ? std::optional(id) : std::nullopt;
}

// The price stands in the row of the level it leads to, so a role at level 4 pays what row 5 says.
// At the top level there is no such row and no cost.
std::optional<Consume> WingData::GetNextCost(int level) {
  const WingLevelRow* next = GetWingCfg(level + 1);
  if (!next) return std::nullopt;
  return Consume{.id = GetWingConsumeId().value_or(0), .count = next->featherCount};
}

// The level asked for is itself enough: at level 30 a condition of 30 holds and one of 31 does
// not.
bool WingData::CondWingLevel(int param) { return param <= GetWingLevel(); }

// While the wing window cannot open, the reminder stays off whatever the bag holds.
int WingData::WingCanUpRemind() {
  if (!ViewDef("Wing").CanOpen()) return 0;
  const std::optional<Consume> cost = GetNextCost(GetWingLevel());
  return cost && BagData::CheckOneConsume(*cost) ? 1 : 0;
}

// --- Wing pieces

ItemRef WingData::GetWingEquipData(ItemType type, int position) {
  const WingData* self = Self();
  if (!self) return nullptr;
  // Searched with find, so that asking about an empty slot adds no entry to the maps.
  const auto kind = self->wing_equip_list_.find(type);
  if (kind == self->wing_equip_list_.end()) return nullptr;
  const auto piece = kind->second.find(position);
  return piece == kind->second.end() ? nullptr : piece->second;
}

ItemRef WingData::GetViceEquip(int sub_slot) { return GetWingEquipData(itWingEquip, sub_slot); }

// Turns a group and an index, both from 1, into a sub-slot through ViceSlotList. Either one out of
// range gives -1, and GetViceEquipList leaves that entry null.
int WingData::GetViceEquipSlot(int group, int index) {
  if (group < 1 || group > kGroups || index < 1 || index > kGroupSize) return -1;
  return ViceSlotList[group - 1][index - 1];
}

std::array<ItemRef, WingData::kGroupSize> WingData::GetViceEquipList(int group) {
  std::array<ItemRef, kGroupSize> list;
  for (int index = 1; index <= kGroupSize; ++index) {
    if (const int slot = GetViceEquipSlot(group, index); slot >= 0) list[index - 1] = GetViceEquip(slot);
  }
  return list;
}

// Compares an item with the piece worn in its own sub-slot; an equal score is not better. It is
// false on a cross server and for items that are not wing pieces. It does not ask whether the role
// can wear the item, which HasBetterInBag does.
bool WingData::GetIsBettertWingEquip(const ItemDataWrapper& item) {
  if (item.item_id == 0 || IS_ON_CROSSSERVER) return false;
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  // The lookup gives a reference, not a pointer, so comparing the ids is how to tell that the row
  // really belongs to this item.
  if (config.type != itWingEquip || config.id != item.item_id) return false;
  const ItemRef worn = GetWingEquipData(config.type, config.stype.value_or(-1));
  return ScoreOf(worn) < ItemData::GetItemScoreByData(item);
}

bool WingData::HasBetterInBag(int sub_slot) {
  const int worn = ScoreOf(GetViceEquip(sub_slot));
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(itWingEquip)) {
    if (!item || !EquipData::CanEquip(*item)) continue;
    // A piece without a stype reads as -1, which matches none of the sub-slots, as they count from
    // 0.
    if (ItemData::GetItemConfig(item->item_id).stype.value_or(-1) != sub_slot) continue;
    if (ItemData::GetItemScoreByData(item) > worn) return true;
  }
  return false;
}

int WingData::GetWingEquipRemind(int group) {
  if (group < 1 || group > kGroups) return 0;
  return std::ranges::any_of(ViceSlotList[group - 1], &HasBetterInBag) ? 1 : 0;
}

// The role's level and circle, the server's open days and the wing level must each reach its
// limit, and a value equal to the limit is enough.
bool WingData::GetNewWingIsOpen() {
  const RoleData* role = RoleData::Find();
  if (!role) return false;
  const WingOpenLimit& limit = Config(SwingLevelConfig).equipOpenLimit;
  return limit.level <= role->GetAttr(OBJ_ATTR::CREATURE_LEVEL) &&
         limit.circle <= role->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) && limit.serverday <= OtherData::GetOpenServerDays() &&
         limit.swingLv <= GetWingLevel();
}

// Files a copy of the record under the type and stype of its config, in place of what that slot
// held. The engraving level comes from the stored level table, or is 0 while that has none;
// SetWingEquipLvData corrects the piece when the levels come later.
void WingData::StoreWorn(const ItemDataWrapper& record) {
  const ItemConfig& config = ItemData::GetItemConfig(record.item_id);
  // A record without a config row of its own goes under ItemType{}, so it cannot take the place of
  // a real piece.
  const ItemType type = config.id == record.item_id ? config.type : ItemType{};
  const int position = config.stype.value_or(-1);
  auto stored = std::make_shared<ItemDataWrapper>(record);
  stored->keyin_lv = GetWingEquipLvData(type, position).value_or(0);
  wing_equip_list_[type][position] = std::move(stored);
}

void WingData::SetEquipInfoData(const SCWingEquipInfo& message) {
  for (const ItemDataWrapper& record : message.equip_list) StoreWorn(record);
  // Comes after the pieces are stored, because listeners to its event may ask GetWingHhIndex,
  // which looks up the piece at this index.
  SetDieResult(message.up_equip_index);
}

void WingData::SetWingEquip(const SCWingEquipAdd& message) {
  StoreWorn(message.equip);
  // The god equipment recounts its wing compose pages on the event below.
  // Only a worn piece is engraved: the engraving's dots follow the pieces too.
  RecountRemind(RemindName::WingKeyinVice);
  RecountRemind(RemindName::WingKeyinGod);
  // SetPutOnYingyi sends the same event for a shadow wing, so the type tells listeners which kind
  // changed.
  DispatchEvent(WING_EQUIP_CHANGE, ItemData::GetItemConfig(message.equip.item_id).type);
}

void WingData::TakeOffEquip(const SCWingEquipTakeOff& message) {
  // A slot left out of the message counts as sub-slot 0.
  wing_equip_list_[itWingEquip].erase(message.slot.value_or(0));
  RecountRemind(RemindName::WingKeyinVice);
  RecountRemind(RemindName::WingKeyinGod);
  DispatchEvent(WING_EQUIP_CHANGE, itWingEquip);
}

// --- Engraving and shadow-wing levels

void WingData::SetWingEquipLvData(const SCWingEquipLevels& message) {
  // The table is built aside and replaces the old one whole, so a level from an earlier message
  // cannot linger. An entry's index gives its type and position through KeyinSlotCfg; entries past
  // the end of that list go under ItemType{} and -1, where they touch no real slot.
  std::map<ItemType, std::map<int, int>> table;
  const auto& pairs = KeyinSlotCfg();
  for (size_t i = 0; i < message.list.size(); ++i) {
    const auto [type, position] = i < pairs.size() ? pairs[i] : std::pair(ItemType{}, -1);
    table[type][position] = message.list[i];
    // A piece stored before its level came gets the level now; StoreWorn handles the opposite
    // order.
    if (const auto kind = wing_equip_list_.find(type); kind != wing_equip_list_.end()) {
      if (const auto worn = kind->second.find(position); worn != kind->second.end()) {
        worn->second->keyin_lv = message.list[i];
      }
    }
  }
  wing_keyin_lv_data_ = std::move(table);
  has_keyin_lv_data_ = true;
  RecountRemind(RemindName::WingKeyinVice);
  RecountRemind(RemindName::WingKeyinGod);
  RecountRemind(RemindName::Yingyi);
  DispatchEvent(WING_EQUIP_LV_CHANGE);
}

// No value means that there is no table for the type yet, while a position missing from an
// existing table gives 0. The two getters below turn both into 0.
std::optional<int> WingData::GetWingEquipLvData(ItemType type, int position) {
  const WingData* self = Self();
  if (!self) return std::nullopt;
  const auto kind = self->wing_keyin_lv_data_.find(type);
  if (kind == self->wing_keyin_lv_data_.end()) return std::nullopt;
  const auto level = kind->second.find(position);
  return level == kind->second.end() ? 0 : level->second;
}

int WingData::GetViceKeyinLv(int sub_slot) { return GetWingEquipLvData(itWingEquip, sub_slot).value_or(0); }

int WingData::GetYinYiKeyinLv(int position) { return GetWingEquipLvData(itShadowWing, position).value_or(0); }

// Without a given level this is the row of the slot's current one. Level 1 is row index 0, so a
// slot at level 0 has no row and gives null.
const WingEngraveLevel* WingData::GetWingEquipCfg(int sub_slot, std::optional<int> level) {
  const int at = level ? *level : GetViceKeyinLv(sub_slot);
  const WingEngraveSlot* slot = sub_slot >= 0 ? FindAt(Config(SwingLevelConfig).slotlvcfg, sub_slot) : nullptr;
  return slot && at >= 1 ? FindAt(slot->upcfg, at - 1) : nullptr;
}

// Collects the item ids that the engraving steps cost at the first call and keeps them in the
// object, so that OnBagItemChange can test changed items without walking the config again. Self is
// not const here, since the call fills this cache.
const std::set<int>& WingData::GetWingKeyinConsumeId() {
  static const std::set<int> none;
  WingData* self = Self();
  if (!self) return none;
  if (!self->keyin_consume_id_) {
    std::set<int> ids;
    for (const WingEngraveSlot& slot : Config(SwingLevelConfig).slotlvcfg) {
      for (const WingEngraveLevel& row : slot.upcfg) {
        for (const Consume& consume : row.consume) ids.insert(consume.id);
      }
    }
    self->keyin_consume_id_ = std::move(ids);
  }
  return *self->keyin_consume_id_;
}

// Looks for a worn piece in the group whose next engraving level exists and can be paid from the
// bag: a piece at level 4 asks for the row of level 5. Empty sub-slots are passed over, and a
// group out of range gives 0.
int WingData::GetWingKeyinCanUp(int group) {
  if (group < 1 || group > kGroups) return 0;
  for (const int sub_slot : ViceSlotList[group - 1]) {
    if (!GetViceEquip(sub_slot)) continue;
    const WingEngraveLevel* next = GetWingEquipCfg(sub_slot, GetViceKeyinLv(sub_slot) + 1);
    if (next && CanPay(next->consume)) return 1;
  }
  return 0;
}

// --- Shadow wings

ItemRef WingData::GetYinYiEquip(int position) { return GetWingEquipData(itShadowWing, position); }

// A view of the config's rows, empty when the entry is missing. Row index and shadow-wing position
// are the same number, which GetAttrs and GetYingyiRemindNum rely on.
std::span<const FashionPreviewRow> WingData::GetWingPreShow() {
  const auto& preview = Config(CLIENT_GAME_GLOBAL_CFG).fashion_preview;
  const auto rows = preview.find(kShadowPreview);
  return rows == preview.end() ? std::span<const FashionPreviewRow>() : std::span(rows->second);
}

// The growth rows of one position, level 1 at index 0. A position out of range gives an empty
// span, so callers need no check of their own.
std::span<const WingGrowthLevel> WingData::GetShadowLevels(int position) {
  const auto* rows = position >= 0 ? FindAt(Config(SwingLevelConfig).shadowcfg, position) : nullptr;
  return rows ? std::span(*rows) : std::span<const WingGrowthLevel>();
}

void WingData::SetPutOnYingyi(const SCShadowWingPutOn& message) {
  StoreWorn(message.equip);
  RecountRemind(RemindName::Yingyi, 0.2);
  DispatchEvent(WING_EQUIP_CHANGE, ItemData::GetItemConfig(message.equip.item_id).type);
}

void WingData::SetDieResult(int up_equip_index) {
  huan_hua_index_ = up_equip_index;
  DispatchEvent(HUAN_HUA_INDEX_CHANGE);
}

std::optional<int> WingData::GetHuanHuaIndex() {
  const WingData* self = Self();
  return self ? self->huan_hua_index_ : std::nullopt;
}

// Whether the item is the shadow wing shown as the wing: the index picks a position, and the piece
// worn there must have this id. A missing id, a missing index or an empty position gives false.
bool WingData::GetWingHhIndex(std::optional<int> item_id) {
  const std::optional<int> index = GetHuanHuaIndex();
  if (!item_id || !index) return false;
  const ItemRef worn = GetYinYiEquip(*index);
  return worn && worn->item_id == *item_id;
}

// Adds the attributes of the position's preview item to those of its level row. Just one level row
// is added, not the sum of the lower ones: level 3 takes row index 2. Level 0 leaves the item's
// own attributes, and a position with nothing worn gives an empty list.
AttrList WingData::GetAttrs(int position, int level) {
  if (!GetYinYiEquip(position)) return {};
  const auto preview = GetWingPreShow();
  const FashionPreviewRow* row = FindAt(preview, position);
  AttrList attrs = ItemData::GetRealAttrs(ItemData::GetItemConfig(row ? row->id : 0));
  if (level > 0) {
    const auto rows = GetShadowLevels(position);
    if (const WingGrowthLevel* step = FindAt(rows, level - 1)) {
      attrs = CommonDataManager::AddAttr(attrs, step->attrs);
    }
  }
  return attrs;
}

// Walks the shadow wings' level table, so the power is 0 until that table has come. An unworn
// position is scored on the empty list that GetAttrs returns.
int64_t WingData::GetPower() {
  const WingData* self = Self();
  const RoleData* role = RoleData::Find();
  if (!self || !role) return 0;
  const auto kind = self->wing_keyin_lv_data_.find(itShadowWing);
  if (kind == self->wing_keyin_lv_data_.end()) return 0;
  int64_t power = 0;
  for (const auto& [position, level] : kind->second) {
    power += CommonDataManager::GetAttrSetScore(GetAttrs(position, level), role->GetRoleBaseProf());
  }
  return power;
}

// Walks the positions of the level table: a worn shadow wing counts when its next level can be
// paid, an unworn one by the number of its preview item in the bag. Without a level table the
// answer is 0.
int WingData::GetYingyiRemindNum() {
  const WingData* self = Self();
  if (!self) return 0;
  const auto kind = self->wing_keyin_lv_data_.find(itShadowWing);
  if (kind == self->wing_keyin_lv_data_.end()) return 0;
  const auto preview = GetWingPreShow();
  for (const auto& [position, level] : kind->second) {
    const FashionPreviewRow* row = FindAt(preview, position);
    // The map runs in rising order of position, so once one lies past the preview rows, the later
    // ones do too.
    if (!row) break;
    if (GetYinYiEquip(position)) {
      const auto rows = GetShadowLevels(position);
      // The current level is also the index of the next row: at level 3, index 3 holds level 4.
      const WingGrowthLevel* next = FindAt(rows, level);
      if (next && CanPay(next->consumes)) return 1;
    } else if (BagData::Instance().GetItemNumInBagById(row->id) > 1) {
      // An unworn shadow wing counts from its second item in the bag.
      return 1;
    }
  }
  return 0;
}

// The item's place in the shadow-wing preview, from 1, or 0 when it is not there, so the result
// also serves as a yes or no.
int WingData::IsWingEquip(int item_id) {
  const auto preview = GetWingPreShow();
  const auto row = std::ranges::find(preview, item_id, &FashionPreviewRow::id);
  return row == preview.end() ? 0 : static_cast<int>(row - preview.begin()) + 1;
}

// --- Illusions

void WingData::SetWingData(const SCWingHuanhuaSlot& message) {
  // The slot comes from the message and indexes a fixed array, so it is checked first. A type seen
  // for the first time starts with its levels at 0.
  if (message.slot >= 1 && message.slot <= kHuanhuaSlots) {
    wing_huanhua_list_[message.type][message.slot - 1] = message.level;
  }
  RecountRemind(RemindName::WingHuanhua);
  // The event names the slot that changed; the two setters below send an empty value, for a change
  // that is not about a single slot.
  DispatchEvent(HUANHUA_CHANGE, std::optional(WingHuanhuaSlotChange{.type = message.type, .slot = message.slot}));
}

void WingData::SetWingHuanhua(const SCWingHuanhuaWorn& message) {
  // No level changes here, so the illusion reminder needs no recount.
  wing_huanhua_type_ = message.type;
  DispatchEvent(HUANHUA_CHANGE, std::optional<WingHuanhuaSlotChange>());
}

void WingData::SetWingAllData(const SCWingHuanhuaAll& message) {
  wing_huanhua_type_ = message.type;
  for (size_t i = 0; i < message.list.size(); ++i) {
    // The list runs type by type, kHuanhuaSlots levels for each: index 0 is the first slot of type
    // 1, and index kHuanhuaSlots the first slot of type 2.
    wing_huanhua_list_[static_cast<int>(i) / kHuanhuaSlots + 1][i % kHuanhuaSlots] = message.list[i];
  }
  RecountRemind(RemindName::WingHuanhua);
  DispatchEvent(HUANHUA_CHANGE, std::optional<WingHuanhuaSlotChange>());
}

// Null for a type below 1, past the last file, or whose file holds no record. Code that walks the
// types must therefore expect gaps.
const WingHuanhuaRecord* WingData::GetWingHuanhuaCfg(int type) {
  const WingData* self = Self();
  const auto* file = self && type >= 1 ? FindAt(self->huanhua_cfg_, type - 1) : nullptr;
  return file && *file && !(*file)->empty() ? &(*file)->front() : nullptr;
}

// Empty files are counted too, which makes this the highest type number and a fit upper bound for
// a walk.
int WingData::GetWingHuanhuaTypeCount() {
  const WingData* self = Self();
  return self ? static_cast<int>(self->huanhua_cfg_.size()) : 0;
}

// Lists the types on offer today. A record without an opening day is on offer from the start, one
// for day 5 from day 5 on, and a type without a record is left out.
std::vector<int> WingData::GetWingHuanhuaTypeList() {
  std::vector<int> types;
  const int today = OtherData::GetOpenServerDays();
  for (int type = 1; type <= GetWingHuanhuaTypeCount(); ++type) {
    const WingHuanhuaRecord* record = GetWingHuanhuaCfg(type);
    if (record && (!record->opensvrday || *record->opensvrday <= today)) types.push_back(type);
  }
  return types;
}

// No value means that the server has sent no levels for this type. GetWingHuanhuaList turns that
// into zeros, while HuanhuaAttrs needs the difference.
std::optional<std::array<int, WingData::kHuanhuaSlots>> WingData::GetWingHuanhuaLevels(int type) {
  const WingData* self = Self();
  if (!self) return std::nullopt;
  const auto levels = self->wing_huanhua_list_.find(type);
  if (levels == self->wing_huanhua_list_.end()) return std::nullopt;
  return levels->second;
}

std::array<int, WingData::kHuanhuaSlots> WingData::GetWingHuanhuaList(int type) {
  return GetWingHuanhuaLevels(type).value_or(std::array<int, kHuanhuaSlots>{});
}

int WingData::GetWingHuanhuaType() {
  const WingData* self = Self();
  return self ? self->wing_huanhua_type_ : 0;
}

const std::map<int, int>& WingData::GetWingHuanhuaConsumeMap() {
  // Something lasting to refer to when there is no object, since the method returns a reference.
  static const std::map<int, int> none;
  const WingData* self = Self();
  return self ? self->huanhua_consume_id_ : none;
}

std::optional<int> WingData::GetWingHuanhuaConsumeId(int item_id) {
  const auto& map = GetWingHuanhuaConsumeMap();
  const auto type = map.find(item_id);
  return type == map.end() ? std::nullopt : std::optional(type->second);
}

// Complete means that each slot has reached at least level 1; a type with no levels received is
// not complete.
bool WingData::IsHuanhuaComplete(int type) {
  const auto levels = GetWingHuanhuaLevels(type);
  return levels && std::ranges::all_of(*levels, [](int level) { return level > 0; });
}

// Type, slot and level count from 1, and whatever falls outside the config gives null. A slot at
// level 0 has no row, nor has the step past the top level, so callers test the pointer instead of
// comparing levels.
const WingGrowthLevel* WingData::HuanhuaRow(int type, int slot, int level) {
  const WingHuanhuaRecord* record = GetWingHuanhuaCfg(type);
  const auto* rows = record && slot >= 1 ? FindAt(record->slots, slot - 1) : nullptr;
  return rows && level >= 1 ? FindAt(*rows, level - 1) : nullptr;
}

bool WingData::HuanhuaSlotCanUp(int type, int slot) {
  // The range is checked before the array is indexed. A type without received levels reads as
  // level 0, so its first step can raise the reminder as well.
  const int level = slot >= 1 && slot <= kHuanhuaSlots ? GetWingHuanhuaList(type)[slot - 1] : 0;
  const WingGrowthLevel* next = HuanhuaRow(type, slot, level + 1);
  return next && CanPay(next->consumes);
}

bool WingData::HuanhuaTypeCanUp(int type) {
  for (int slot = 1; slot <= kHuanhuaSlots; ++slot) {
    if (HuanhuaSlotCanUp(type, slot)) return true;
  }
  return false;
}

// Sums the rows of the type's current levels over its slots. When that gives nothing and
// `zero_fallback` is set, it lists the attributes of the first level with the value 0, so that a
// caller still has names to show. A type with no levels received gives an empty list either way.
AttrList WingData::HuanhuaAttrs(int type, bool zero_fallback) {
  const auto levels = GetWingHuanhuaLevels(type);
  if (!levels) return {};
  AttrList sum;
  for (int slot = 1; slot <= kHuanhuaSlots; ++slot) {
    if (const WingGrowthLevel* row = HuanhuaRow(type, slot, (*levels)[slot - 1])) {
      sum = CommonDataManager::AddAttr(sum, row->attrs);
    }
  }
  if (!sum.empty() || !zero_fallback) return sum;
  for (int slot = 1; slot <= kHuanhuaSlots; ++slot) {
    if (const WingGrowthLevel* first = HuanhuaRow(type, slot, 1)) {
      for (const TypedAttr& attr : first->attrs) sum = CommonDataManager::AddAttr(sum, {{attr.type, 0}});
    }
  }
  return sum;
}

int WingData::GetHuanhuaRemind() {
  // Every configured type counts, also one that the open day does not offer yet.
  for (int type = 1; type <= GetWingHuanhuaTypeCount(); ++type) {
    if (HuanhuaTypeCanUp(type)) return 1;
  }
  return 0;
}

// --- Xinfa

void WingData::SetXinfaInlayStype(int slot, std::optional<int> stype) {
  // Whatever kind the slot held before is no longer there.
  std::erase_if(xinfa_inlay_stype_, [slot](const auto& entry) { return entry.second == slot; });
  // The map goes from kind to slot, so a kind has one slot at most: setting it here also takes it
  // away from a slot that it was in before.
  if (stype) xinfa_inlay_stype_[*stype] = slot;
}

// Rebuilds the slots and the kind map together, so that the two agree. An entry with item 0 is an
// empty slot, but still takes its place in the list, or the later slots would shift.
void WingData::SetWingAllXinfaData(const SCWingXinfaAll& message) {
  xinfa_data_.clear();
  xinfa_inlay_stype_.clear();
  for (const WingXinfaEntry& entry : message.list) {
    xinfa_data_.push_back({.item_id = entry.item_id, .xinfa_lv = entry.xinfa_lv});
    const ItemConfig& config = ItemData::GetItemConfig(entry.item_id);
    // The size after the push is the slot, counted from 1. Item 0 passes no kind, so an empty slot
    // is not entered in the map.
    SetXinfaInlayStype(std::ssize(xinfa_data_), entry.item_id != 0 ? config.stype : std::nullopt);
  }
  RecountRemind(RemindName::WingXinfaInlay);
  DispatchEvent(XINFA_CHANGE);
}

void WingData::SetWingXinfaData(const SCWingXinfaSlot& message) {
  // The message counts slots from 0 and this class from 1: 2 in the message is slot 3. The
  // saturating sum keeps a huge number from wrapping round to a real slot, and a missing one
  // becomes 0, which the check below drops.
  const int slot = message.slot ? SatCast<int>(SatAdd(*message.slot, 1)) : 0;
  // The full message sets how many slots there are; this one can change a slot, but not add one.
  if (slot >= 1 && slot <= std::ssize(xinfa_data_)) {
    xinfa_data_[slot - 1] = {.item_id = message.item_id, .xinfa_lv = message.xinfa_lv};
    const ItemConfig& config = ItemData::GetItemConfig(message.item_id);
    SetXinfaInlayStype(slot, message.item_id != 0 ? config.stype : std::nullopt);
  }
  RecountRemind(RemindName::WingXinfaInlay);
  DispatchEvent(XINFA_CHANGE);
}

// Returns a copy, so it outlives later messages. A slot out of range gives a default entry in
// place of an error.
WingXinfaSlot WingData::GetWingXinfaSlot(int slot) {
  const auto slots = GetWingXinfaData();
  const WingXinfaSlot* entry = slot >= 1 ? FindAt(slots, slot - 1) : nullptr;
  return entry ? *entry : WingXinfaSlot{};
}

std::span<const WingXinfaSlot> WingData::GetWingXinfaData() {
  const WingData* self = Self();
  return self ? std::span(self->xinfa_data_) : std::span<const WingXinfaSlot>();
}

// The slot that holds this kind, from 1, or no value when the kind is not inlaid.
std::optional<int> WingData::GetXinfaInlayByStype(int stype) {
  const auto& map = GetXinfaInlayMap();
  const auto slot = map.find(stype);
  return slot == map.end() ? std::nullopt : std::optional(slot->second);
}

const std::map<int, int>& WingData::GetXinfaInlayMap() {
  static const std::map<int, int> none;
  const WingData* self = Self();
  return self ? self->xinfa_inlay_stype_ : none;
}

// The config is nested by kind, then order, then level, each counted from 1. A caller may pass 0
// for a kind or order that an item lacks, and gets null.
const XinfaOrder* WingData::GetWingXinfaOrder(int stype, int order) {
  const auto& kinds = Config(SwingMentalMethodCfg).MentalMethod;
  const auto* orders = stype >= 1 ? FindAt(kinds, stype - 1) : nullptr;
  return orders && order >= 1 ? FindAt(*orders, order - 1) : nullptr;
}

std::span<const XinfaLevel> WingData::GetWingXinfaCfg(int stype, int order) {
  const XinfaOrder* entry = GetWingXinfaOrder(stype, order);
  return entry ? std::span(entry->levels) : std::span<const XinfaLevel>();
}

const XinfaLevel* WingData::GetWingXinfaLevel(int stype, int order, int level) {
  const auto levels = GetWingXinfaCfg(stype, order);
  return level >= 1 ? FindAt(levels, level - 1) : nullptr;
}

std::span<const int> WingData::GetXinfaOpenSlots() { return Config(SwingMentalMethodCfg).openlimit.openslot; }

// The config lists, slot by slot, the wing level that opens it. A slot beyond that list counts as
// closed.
bool WingData::IsXinfaSlotOpen(int slot) {
  const auto slots = GetXinfaOpenSlots();
  const int* open = slot >= 1 ? FindAt(slots, slot - 1) : nullptr;
  return open && *open <= GetWingLevel();
}

// The step after the inlaid level, where a level below 1 is taken as 1: levels 0 and 1 both lead
// to level 2, and level 4 to level 5. A next row without a cost counts as no step, and an empty
// slot has none.
const XinfaLevel* WingData::XinfaNextLevel(const WingXinfaSlot& inlaid) {
  if (inlaid.item_id == 0) return nullptr;
  const ItemConfig& config = ItemData::GetItemConfig(inlaid.item_id);
  const XinfaLevel* next =
      GetWingXinfaLevel(config.stype.value_or(0), config.orderType.value_or(0), std::max(inlaid.xinfa_lv, 1) + 1);
  return next && !next->consumes.empty() ? next : nullptr;
}

// A filled slot is judged by its next level alone. An empty one counts when it is open and the bag
// holds a xinfa of a kind that no slot has yet.
bool WingData::XinfaSlotRemind(int slot) {
  const WingXinfaSlot inlaid = GetWingXinfaSlot(slot);
  if (inlaid.item_id != 0) {
    const XinfaLevel* next = XinfaNextLevel(inlaid);
    return next && CanPay(next->consumes);
  }
  if (!IsXinfaSlotOpen(slot)) return false;
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(itSwingMentalMethod)) {
    const std::optional<int> kind = item ? ItemData::GetItemConfig(item->item_id).stype : std::nullopt;
    if (kind && !GetXinfaInlayByStype(*kind)) return true;
  }
  return false;
}

// Decides whether a xinfa may go into a slot. A kind not inlaid yet may; one held by another slot
// may not; in its own slot it must be of a higher order, so order 3 replaces order 2 but not
// another 3. Without a slot the answer is just whether the kind is still free. Refusals that
// concern a given slot also show a floating text, so a check meant to be silent should pass no
// slot.
bool WingData::XinfaCanInlay(std::optional<int> stype, std::optional<int> order, std::optional<int> slot) {
  if (!stype) return false;
  const std::optional<int> held = GetXinfaInlayByStype(*stype);
  bool allowed = !held;
  if (slot && held) {
    if (*held == *slot) {
      const std::optional<int> inlaid = ItemData::GetItemConfig(GetWingXinfaSlot(*slot).item_id).orderType;
      // A xinfa without an order is refused, while an inlaid one without an order counts as 0.
      allowed = order && inlaid.value_or(0) < *order;
      if (!allowed) SysMsgCtrl::FloatingTopRightText(Language::Wing::Text_8);
    } else {
      SysMsgCtrl::FloatingTopRightText(Language::Wing::Text_7);
    }
  }
  return allowed;
}

int WingData::GetXinfaInlayRemind() {
  // The walk covers the slots received from the server, so before the full message the answer is
  // 0.
  for (int slot = 1; slot <= std::ssize(GetWingXinfaData()); ++slot) {
    if (XinfaSlotRemind(slot)) return 1;
  }
  return 0;
}

// --- The bag

void WingData::OnBagItemChange(const BagNotice& notice) {
  // One flag for each group of reminders, gathered over the whole notice, so a notice of many
  // items recounts a reminder once at most.
  bool upgrade = false, equip = false, keyin = false, xinfa = false, shadow = false, illusion = false;
  const std::optional<int> feather = GetWingConsumeId();
  for (const BagChange& change : notice.GetChangeDataList()) {
    // A change without item data does not say what changed, so the whole set is recounted and the
    // rest of the list need not be read.
    if (!change.data) {
      upgrade = equip = keyin = xinfa = shadow = illusion = true;
      break;
    }
    const int id = change.data->item_id;
    const ItemType type = ItemData::GetItemConfig(id).type;
    // An empty optional equals no number, so without a feather item in the config this stays
    // false.
    upgrade |= feather == id;
    equip |= type == itWingEquip || type == itShadowWing;
    shadow |= type == itWingEquip || type == itShadowWing;
    keyin |= GetWingKeyinConsumeId().contains(id);
    xinfa |= type == itSwingMentalMethod;
    // The map was filled in the constructor from the costs of the illusion levels, so this is a
    // lookup and not a walk of the config.
    illusion |= huanhua_consume_id_.contains(id);
  }
  if (upgrade) RecountRemind(RemindName::WingUpgrade);
  if (equip) {
    RecountRemind(RemindName::WingViceEquip);
    RecountRemind(RemindName::WingGodEquip);
  }
  if (keyin) {
    RecountRemind(RemindName::WingKeyinVice);
    RecountRemind(RemindName::WingKeyinGod);
  }
  if (xinfa) RecountRemind(RemindName::WingXinfaInlay);
  if (shadow) RecountRemind(RemindName::Yingyi);
  if (illusion) RecountRemind(RemindName::WingHuanhua);
}

}  // namespace tavo
