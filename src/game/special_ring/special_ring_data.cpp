/*
 * Keeps the rings worn on both hands and the spirit level of each slot, and works out suits,
 * upgrade lists and red dots from them and the config tables. Server messages fill spirit_data_
 * and spirit_nlv_data_, and the static getters reach both through Find(), giving empty results
 * while there is no instance. Slots count from 0 and ring types from 1, so a type sits in slot
 * type - 1. The reminders are registered only once the tab's condition turns true; after that,
 * bag, open-day and spirit changes recount them.
 */
#include "game/special_ring/special_ring_data.h"

#include "base/log.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/special_ring/special_ring_strings.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_58_special_ring.h"

namespace tavo {
namespace {

// Lives outside the instance: SetOtherShown writes it, and IsOtherShown may clear it while
// reading.
bool is_other = false;

constexpr const char* kAllReminds[] = {RemindName::SpecialRingSynthetic, RemindName::SpecialRingSpirit,
                                       RemindName::SpecialRingLeftBestEquip, RemindName::SpecialRingRightBestEquip};

// A missing hand becomes LEFT_HAND and a number outside 0 to 1 moves to the nearer end, so 5 gives
// 1. This keeps the index into spirit_data_ in range.
int ClampHand(std::optional<int> hand) { return std::clamp(hand.value_or(SpecialRingData::LEFT_HAND), 0, 1); }

// The item type that a bag batch touched matters for the ring reminders.
bool TouchesRings(const BagNotice& notice) {
  return std::ranges::any_of(notice.GetChangeDataList(), [](const BagChange& change) {
    // A whole-list change, or one without item data, can't be checked by type, so it counts as
    // touching the rings.
    if (change.change_type == ITEM_CHANGE_TYPE::LIST || !change.data) return true;
    const ItemType type = ItemData::GetItemConfig(change.data->item_id).type;
    return type == ItemType::itSpecialRing || type == ItemType::itItemEquivalence;
  });
}

ComposeRole Role() { return ComposeRole::Current(); }

}  // namespace

const std::map<int, std::array<int, 4>> SpecialRingData::SUIT_RING_TYPES{
    {17, {1, 4, 7, 10}},
    {18, {2, 5, 8, 11}},
    {19, {3, 6, 9, 12}},
};

// Doubles as the range check for slots: callers index spirit_data_ only after this returned a
// hand. Slot kSlots / 2 is the first one of the right hand.
std::optional<int> SpecialRingData::IS_HAND(int slot) {
  if (slot < 0 || slot >= kSlots) return std::nullopt;
  return slot < kSlots / 2 ? LEFT_HAND : RIGHT_HAND;
}

SpecialRingData::SpecialRingData() {
  handle_cfg_ = FindConfig(SpecialRingHandleCfg);
  // Needs handle_cfg_ from the line above; with a null config the upgrade tables stay empty.
  InitUpgradeCfg();
  AddTipParts();
  // The tab's condition opens the reminders once a run.
  cond_listener_ = Bind(OtherEventType::GAME_COND_CHANGE,
                        [this](const std::string& cond, bool value) { OnGameCondChange(cond, value); });
}

void SpecialRingData::OnGameCondChange(const std::string& cond, bool value) {
  if (!value || cond != ViewDef("RexueGodEquip#SpecialRing").v_open_cond) return;
  RemindManager& reminds = RemindManager::Instance();
  Own(reminds.RegisterCheckRemind(RemindName::SpecialRingSynthetic, &GetRemindIndex));
  Own(reminds.RegisterCheckRemind(RemindName::SpecialRingSpirit, &GetSpiritRemindIndex));
  Own(reminds.RegisterCheckRemind(RemindName::SpecialRingLeftBestEquip, [] { return GetEquipBest(LEFT_HAND); }));
  Own(reminds.RegisterCheckRemind(RemindName::SpecialRingRightBestEquip, [] { return GetEquipBest(RIGHT_HAND); }));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnBagItemChange(notice); });
  Bind(OtherEventType::OPEN_DAY_CHANGE, [this](int) { OnOpenDayChange(); });
  // Counts what arrived before the condition turned true, instead of waiting for the next change.
  for (const char* name : kAllReminds) RecountRemind(name);
  // Without this, the condition turning true again would register the reminders and the bag and
  // day listeners a second time.
  cond_listener_.Cancel();
}

void SpecialRingData::OnBagItemChange(const BagNotice& notice) {
  if (!TouchesRings(notice)) return;
  RecountRemind(RemindName::SpecialRingSynthetic);
  RecountRemind(RemindName::SpecialRingSpirit);
}

void SpecialRingData::OnOpenDayChange() {
  // GetSpecialRingList rebuilds by itself only for a new circle or level, not for a new open day.
  // The list must therefore be rebuilt here, before the recounts read it.
  InitSpecialRingList();
  RecountRemind(RemindName::SpecialRingSynthetic);
  RecountRemind(RemindName::SpecialRingSpirit);
}

// --- The worn rings

SpecialRingData::Hand SpecialRingData::GetSpecialRing(std::optional<int> hand) {
  const SpecialRingData* data = Find();
  return data ? data->spirit_data_[ClampHand(hand)] : Hand{};
}

// A number that is neither hand gives an empty map here, while GetSpecialRing would clamp it and
// return the rings of the nearer hand.
SpecialRingData::Hand SpecialRingData::GetSpiritData(int hand) {
  return hand == LEFT_HAND || hand == RIGHT_HAND ? GetSpecialRing(hand) : Hand{};
}

ItemRef SpecialRingData::GetSpiritData(int hand, int slot) {
  // The map is a copy, but its entries share the items, so the returned ring outlives the copy.
  const Hand rings = GetSpiritData(hand);
  const auto found = rings.find(slot);
  return found == rings.end() ? nullptr : found->second;
}

ItemRef SpecialRingData::GetSpecialRingBySlot(int slot) {
  const std::optional<int> hand = IS_HAND(slot);
  return hand ? GetSpiritData(*hand, slot) : nullptr;
}

std::optional<int> SpecialRingData::GetSpecialRingIdBySlot(int slot) {
  const ItemRef ring = GetSpecialRingBySlot(slot);
  // An item id of 0 counts as an empty slot, just like a missing ring.
  if (!ring || ring->item_id == 0) return std::nullopt;
  return ring->item_id;
}

// Counts from 1, so n = 3 reads index 2. Gives nothing until a spirit message has created the
// vector, which differs from a known spirit of level 0.
std::optional<RingSpirit> SpecialRingData::GetSpiritDataLv(int n) {
  const SpecialRingData* data = Find();
  if (!data || !data->spirit_nlv_data_) return std::nullopt;
  const RingSpirit* spirit = FindAt(*data->spirit_nlv_data_, n - 1);
  return spirit ? std::optional(*spirit) : std::nullopt;
}

// Takes the slot itself, counted from 0, and turns an unknown spirit into level 0.
int SpecialRingData::SpiritLevelOf(int slot) const {
  const RingSpirit* spirit = spirit_nlv_data_ ? FindAt(*spirit_nlv_data_, slot) : nullptr;
  return spirit ? spirit->level : 0;
}

bool SpecialRingData::GetIsEquipSpecial() {
  for (const int hand : {LEFT_HAND, RIGHT_HAND}) {
    for (const auto& [slot, ring] : GetSpiritData(hand)) {
      if (ring && ring->item_id != 0) return true;
    }
  }
  return false;
}

std::vector<ItemRef> SpecialRingData::GetSpecialRingBag() {
  std::vector<ItemRef> rings;
  if (!BagData::Find()) return rings;
  for (const ItemDataWrapper& item : BagData::Instance().GetBagPiecesOfType(ItemType::itSpecialRing)) {
    // Each ring is copied into its own shared item, so the list doesn't depend on the bag's
    // storage afterwards.
    rings.push_back(std::make_shared<const ItemDataWrapper>(item));
  }
  return rings;
}

int64_t SpecialRingData::GetSpecialRingPower(const ItemDataWrapper& item) {
  // Scores the static attributes of the item's config, so two rings with the same id score the
  // same whatever their spirit levels.
  return CommonDataManager::GetAttrSetScore(ItemData::GetStaitcAttrs(ItemData::GetItemConfig(item.item_id)));
}

// Counts the types of one hand for which the bag holds something better than the worn ring, where
// a higher item id means better. With ring 105 worn and 103 and 107 of that type in the bag, best
// is 107 and the type adds 1; an empty slot adds 1 for a bag ring of its type.
int SpecialRingData::GetEquipBest(std::optional<int> hand) {
  const int which = ClampHand(hand);
  std::map<int, int> best;  // the highest bag ring id by type
  for (const ItemRef& ring : GetSpecialRingBag()) {
    const int type = ItemData::GetItemConfig(ring->item_id).stype.value_or(0);
    if (type >= 1 && type <= kTypes) best[type] = std::max(best[type], ring->item_id);
  }
  int count = 0;
  for (const auto& [type, id] : best) {
    if (IS_HAND(type - 1) != which) continue;
    const std::optional<int> worn = GetSpecialRingIdBySlot(type - 1);
    if (!worn || *worn < id) ++count;
  }
  return count;
}

// --- Suits

std::string SpecialRingData::TypeName(int type) {
  const char* name =
      type >= 1 && type <= std::ssize(Language::SpecialRing::Text2) ? Language::SpecialRing::Text2[type - 1] : nullptr;
  return name ? name : "???";
}

// Gives each ring type of the suit a gear, the position of the last row whose suitId the worn ring
// reaches, and keeps the smallest as lowest. With rows of suitId 1, 2 and 3, a ring of suitId 2
// gets gear 2. One empty slot has gear 0 and so pulls lowest to 0.
SuitData SpecialRingData::GetEquipSuitAttr(int suit) {
  SuitData data;
  const auto& suits = Config(SuitPlusConfig);
  const SuitPlus* plus = FindIn(suits, suit);
  if (plus) data.rows = plus->list;
  // Starts at the highest gear possible, so the minimum taken in the loop can only lower it.
  data.lowest = static_cast<int>(data.rows.size());
  const auto members = SUIT_RING_TYPES.find(suit);
  if (members == SUIT_RING_TYPES.end()) return data;
  for (const int type : members->second) {
    const ItemRef ring = GetSpecialRingBySlot(type - 1);
    const ItemConfig* config = ring ? &ItemData::GetItemConfig(ring->item_id) : nullptr;
    int gear = 0;
    // A ring whose own type differs from the slot's type keeps gear 0.
    if (config && config->stype == type) {
      for (int position = 1; position <= std::ssize(data.rows); ++position) {
        if (config->suitId >= data.rows[position - 1].suitId) gear = position;
      }
    }
    data.members.push_back({.gear = gear, .name_str = TypeName(type)});
    data.lowest = std::min(data.lowest, gear);
  }
  return data;
}

SuitText SpecialRingData::GetSpiritSuitAttr(int hand) {
  // Higher than a real gear, so the first member replaces it. It stays in level when the hand has
  // no suit entry or the entry lists no types.
  constexpr int kNoMembers = 9999;
  SuitText text{.level = kNoMembers};
  const auto& suits = Config(SpecialRingSlotPlusConfig);
  // The table is keyed from 1, so hand 0 reads entry 1.
  const SpiritSuit* suit = FindIn(suits, hand + 1);
  if (!suit) return text;
  text.tiers = suit->attrPlus;
  for (const int type : suit->typesort) {
    const ItemRef ring = GetSpiritData(hand, type - 1);
    int gear = 0;
    if (ring && ItemData::GetItemConfig(ring->item_id).stype == type) {
      const int level = GetSpiritDataLv(type).value_or(RingSpirit{}).level;
      // The gear is the last tier whose level the spirit reaches: with tiers at 3, 6 and 9, a
      // spirit of level 7 gets gear 2.
      for (int position = 1; position <= std::ssize(text.tiers); ++position) {
        if (level >= text.tiers[position - 1].level) gear = position;
      }
    }
    text.members.push_back({.gear = gear, .name_str = TypeName(type)});
    text.level = std::min(text.level, gear);
  }
  return text;
}

// --- Spirits, names and the upgrade chains

SpiritStep SpecialRingData::GetSpiritConsumeCfg(int type, int level) {
  const auto& table = Config(SpecialRingSlotCfg);
  const auto* steps = FindIn(table.upgradeslot, type);
  const SpiritStep* step = steps ? FindIn(*steps, level) : nullptr;
  return step ? *step : SpiritStep{};
}

AttrList SpecialRingData::GetSpiritAttrCfg(int type, int level) {
  const auto& table = Config(SpecialRingSlotCfg);
  const SpiritTypeLevels* levels = FindIn(table.levelattrs, type);
  const SpiritLevelAttrs* attrs = levels ? FindIn(levels->levels, level) : nullptr;
  return attrs ? attrs->attrs : AttrList{};
}

const SpecialRingHandle& SpecialRingData::GetSynthesisCfg() {
  // Static because the method returns a reference, which must stay valid when there is no instance
  // or no config.
  static const SpecialRingHandle kNone;
  const SpecialRingData* data = Find();
  return data && data->handle_cfg_ ? *data->handle_cfg_ : kNone;
}

const std::map<int, std::string>& SpecialRingData::GetSynthesisCfgNameByType() { return GetSynthesisCfg().type_name; }

std::string SpecialRingData::GetSynthesisCfgNameByType(int type) {
  const std::string* name = FindIn(GetSynthesisCfgNameByType(), type);
  return name ? *name : std::string();
}

void SpecialRingData::InitSpecialRingList() {
  special_ring_list_.clear();
  const ComposeRole role = Role();
  // Set before the config check, so a missing config doesn't cause a rebuild on each call of
  // GetSpecialRingList.
  built_for_ = {role.circle, role.level};
  if (!handle_cfg_) return;
  for (const SpecialRingChain& chain : handle_cfg_->upgradeCfg.upgrade) {
    // Creates the type's entry even if no step passes the filter below. GetSpecialRingList stops
    // at the first type it can't find, so a gap would hide the types after it.
    std::vector<RingUpgradeEntry>& entries = special_ring_list_[chain.type];
    for (const auto& [key, step] : chain.levels) {
      if (step.serverday > role.open_days || step.level > role.level || step.circle > role.circle) continue;
      entries.push_back(
          {.compose_index = key, .compose_type = chain.type, .item_id = step.awardid, .consumes = step.consumes});
    }
    // GetSpecialRingList cuts the chain by walking it from the front, so the steps must stand in
    // ascending order.
    std::ranges::sort(entries, {}, &RingUpgradeEntry::compose_index);
  }
}

std::map<int, std::vector<RingUpgradeEntry>> SpecialRingData::GetSpecialRingList() {
  const ComposeRole role = Role();
  if (!built_for_ || *built_for_ != std::pair{role.circle, role.level}) InitSpecialRingList();
  std::map<int, std::vector<RingUpgradeEntry>> visible;
  for (int type = 1;; ++type) {
    const auto chain = special_ring_list_.find(type);
    if (chain == special_ring_list_.end()) break;
    std::vector<RingUpgradeEntry>& shown = visible[type];
    const std::optional<int> worn = GetSpecialRingIdBySlot(type - 1);
    bool marked = false;
    for (const RingUpgradeEntry& entry : chain->second) {
      shown.push_back(entry);
      // An empty slot sees its first step; a worn ring the steps up to the one after it.
      if (!worn || marked) break;
      // Takes effect one round later, after the next entry was added. With ring 20 worn and steps
      // giving 10, 20, 30 and 40, the list shows 10, 20 and 30. If no step gives the worn ring,
      // the whole chain is shown.
      marked = *worn == entry.item_id;
    }
  }
  return visible;
}

void SpecialRingData::InitUpgradeCfg() {
  upgrade_cfg_.clear();
  upgrade_consume_item_id_.clear();
  if (!handle_cfg_) return;
  for (const SpecialRingChain& chain : handle_cfg_->upgradeCfg.upgrade) {
    for (const auto& [key, step] : chain.levels) {
      // Stores a pointer into the config behind handle_cfg_, so that config must outlive this map.
      upgrade_cfg_.emplace(key, &step);
      for (const Consume& cost : step.consumes) {
        if (cost.id != 0) upgrade_consume_item_id_.insert(cost.id);
      }
    }
  }
}

const SpecialRingStep* SpecialRingData::GetUpgradeCfg(int key) const {
  const auto found = upgrade_cfg_.find(key);
  if (found == upgrade_cfg_.end()) return nullptr;
  const SpecialRingStep& step = *found->second;
  const ComposeRole role = Role();
  // A step with no opensvrday, or one of 1 or less, has no day limit; a value of 7 fails while the
  // server has been open for 5 days.
  const bool day_ok = !step.opensvrday || *step.opensvrday <= 1 || *step.opensvrday <= role.open_days;
  return day_ok && step.level <= role.level && step.circle <= role.circle ? &step : nullptr;
}

// --- Red dots

bool SpecialRingData::EntryCounts(const RingUpgradeEntry& entry, int entries_of_type) {
  if (!BagData::CheckConsumesCount(entry.consumes)) return false;
  // A positive compose_index is compared with the id of the worn ring, so only the step that
  // starts from that ring raises a dot.
  if (entry.compose_index > 0) return GetSpecialRingIdBySlot(entry.compose_type - 1) == entry.compose_index;
  // Other entries count only when they stand alone in the list, as the first step of an empty slot
  // does.
  return entries_of_type <= 1;
}

int SpecialRingData::GetRemindIndex() {
  SpecialRingData* data = Find();
  if (!data) return 0;
  // The list is already cut to the visible steps, so steps further up the chain can't raise the
  // dot.
  for (const auto& [type, entries] : data->GetSpecialRingList()) {
    for (const RingUpgradeEntry& entry : entries) {
      if (EntryCounts(entry, static_cast<int>(entries.size()))) return 1;
    }
  }
  return 0;
}

bool SpecialRingData::GetRemindBySType(int type) {
  SpecialRingData* data = Find();
  if (!data) return false;
  const auto lists = data->GetSpecialRingList();
  const auto entries = lists.find(type);
  if (entries == lists.end()) return false;
  return std::ranges::any_of(entries->second, [&](const RingUpgradeEntry& entry) {
    return EntryCounts(entry, static_cast<int>(entries->second.size()));
  });
}

int SpecialRingData::GetSpiritRemindIndex() {
  for (const int hand : {LEFT_HAND, RIGHT_HAND}) {
    for (const auto& [slot, ring] : GetSpiritData(hand)) {
      const std::optional<RingSpirit> spirit = GetSpiritDataLv(slot + 1);
      if (!spirit) continue;
      // Asks for the cost of the next level: slot 2 with a spirit of level 4 looks up type 3,
      // level 5. Slots without a ring don't come up, as taking a ring off erases its key.
      if (BagData::CheckConsumesCount(GetSpiritConsumeCfg(slot + 1, spirit->level + 1).consumes)) return 1;
    }
  }
  return 0;
}

// --- The messages

void SpecialRingData::Place(int slot, ItemDataWrapper item) {
  const std::optional<int> hand = IS_HAND(slot);
  if (!hand) return Log("[SpecialRingData] a ring in slot {} is out of range", slot);
  // Stamps the slot's current spirit level on the item, so the level must be stored before a ring
  // is placed. The stored item is const; a later change puts a new object in the slot, and holders
  // of the old one keep the old values.
  item.special_ring_spirit = SpiritLevelOf(slot);
  spirit_data_[*hand][slot] = std::make_shared<const ItemDataWrapper>(std::move(item));
}

void SpecialRingData::SetSpiritInfo(const SCSpecialRingSlot& message) {
  rings_known_ = true;
  if (message.is_equip == 1) {
    Place(message.equip_id, message.item);
  } else if (const std::optional<int> hand = IS_HAND(message.equip_id)) {
    spirit_data_[*hand].erase(message.equip_id);
  }
  // Comes after the store, so listeners that query the getters see the new slot.
  DispatchEvent(SLOT_INFO_CHANGE, message);
}

void SpecialRingData::SetSpiritAllData(const SCSpecialRingAll& message) {
  rings_known_ = true;
  // The message replaces everything: a slot it doesn't list ends up empty.
  for (Hand& hand : spirit_data_) hand.clear();
  for (const SpecialRingEntry& entry : message.ring_list) Place(entry.equip_id, entry.item);
}

void SpecialRingData::SetSpiritReq(const SCSpecialRingSpirit& message) {
  if (!IS_HAND(message.equip_id)) return Log("[SpecialRingData] a spirit of slot {} is out of range", message.equip_id);
  if (!spirit_nlv_data_) spirit_nlv_data_.emplace(kSlots);
  // SetSpiritAllReq sizes the vector by its message, which may be shorter than kSlots, so it is
  // grown before the write below.
  if (std::ssize(*spirit_nlv_data_) <= message.equip_id) spirit_nlv_data_->resize(kSlots);
  (*spirit_nlv_data_)[message.equip_id] = {.level = message.level, .exp = message.sprite_exp};
  // Places the same ring again to renew the level stamped on it, which works only after the new
  // level was stored above.
  if (const ItemRef ring = GetSpecialRingBySlot(message.equip_id)) Place(message.equip_id, *ring);
  DispatchEvent(SPIRIT_CHANGE);
  RecountRemind(RemindName::SpecialRingSpirit);
  GlobalEventSystem().Fire(OtherEventType::SPECIAL_RING_DATA_CHANGE);
}

void SpecialRingData::SetSpiritAllReq(const SCSpecialRingSpiritAll& message) {
  std::vector<RingSpirit> spirits;
  for (const SpiritRecord& record : message.sprite_data) spirits.push_back({.level = record.level, .exp = record.exp});
  // Must come before the loop, because SpiritLevelOf reads the new vector. The position of a
  // record in the message is its slot.
  spirit_nlv_data_ = std::move(spirits);
  for (Hand& hand : spirit_data_) {
    for (auto& [slot, ring] : hand) {
      // The shared items are const, so each ring is copied, stamped and swapped in. The
      // dereference relies on Place, which never stores a null ring.
      ItemDataWrapper updated = *ring;
      updated.special_ring_spirit = SpiritLevelOf(slot);
      ring = std::make_shared<const ItemDataWrapper>(std::move(updated));
    }
  }
}

void SpecialRingData::SetOtherShown(bool other) { is_other = other; }

bool SpecialRingData::IsOtherShown() {
  // Reading also resets: once the RingEquip window is closed the flag drops to false and stays so
  // until SetOtherShown sets it again.
  if (is_other && !ViewDef("RingEquip").IsOpen()) is_other = false;
  return is_other;
}

}  // namespace tavo
