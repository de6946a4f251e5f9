/*
 * Holds what the main role wears in two maps from slot to piece, one for ordinary and one for
 * killing-god equipment, and derives the luxury suit tally from the first. Ordinary pieces enter
 * through Store and leave through Remove or a whole new list. Single changes are announced by
 * event, a whole list is not, and both recheck the game conditions. Readers get shared references
 * to the very records kept here, and growth features write into those records in place. The
 * constructor connects the maps to the role panel, the bag, the bag cells and the condition
 * manager.
 */
#include "game/equip/equip_data.h"

#include "base/lookup.h"
#include "base/value.h"
#include "config/suit_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/role_pages.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/item/item_strings.h"
#include "game/other/other_data.h"
#include "game/widgets/role_info_view.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Takes an optional slot so that SlotOf's result can be passed straight in. No slot and an empty
// slot both give null.
ItemRef PieceAt(const EquipData::Worn& worn, std::optional<int> slot) {
  const ItemRef* piece = slot ? FindIn(worn, *slot) : nullptr;
  return piece ? *piece : nullptr;
}

// Searches in slot order, so the lowest slot wins if a series occurs twice. It reads each piece
// without a null check: the maps must never hold a null reference, and an empty slot has no entry
// at all.
std::optional<int> SlotOf(const EquipData::Worn& worn, ItemSeries series) {
  for (const auto& [slot, piece] : worn) {
    if (piece->series == series) return slot;
  }
  return std::nullopt;
}

// Only the store writes to the records that it hands out.
ItemDataWrapper& Writable(const ItemRef& piece) { return const_cast<ItemDataWrapper&>(*piece); }

bool IsLuxurySlot(int slot) { return slot >= EquipSlot::itMinLuxuryEquipPos && slot <= EquipSlot::itMaxLuxuryEquipPos; }

// The span points into the configuration and copies nothing. An unknown suit type gives an empty
// span, which callers can loop over like any other.
std::span<const SuitRow> SuitRows(int suit_type) {
  const SuitPlus* suit = FindIn(Config(SuitPlusConfig), suit_type);
  if (!suit) return {};
  return suit->list;
}

void RecheckConditions() { GameCondMgr::Instance().CheckCondType(GameCondType::IsEquip); }

}  // namespace

EquipData::EquipData() {
  // The main role's panel shows the worn pieces, and where the bag holds a better one for the killing-god slots.
  Own(MainRoleInfoView::WornPieces().Add(10, [this](const EquipPos& entry) -> std::optional<ItemRef> {
    // An empty slot answers with a null piece, and none is left for entries that name neither kind
    // of slot.
    if (entry.equip_slot) return GetEquipDataBySolt(*entry.equip_slot);
    if (entry.shashen_slot) return GetShashenEquip(*entry.shashen_slot);
    return std::nullopt;
  }));
  Own(MainRoleInfoView::BetterInBag().Add(20, [this](const EquipPos& entry) -> std::optional<bool> {
    if (!entry.shashen_slot) return std::nullopt;
    return SetShashenCanBestData(*entry.shashen_slot) != nullptr;
  }));
  AddEvent(*this, CHANGE_ONE_EQUIP, [](const EquipChange& change) {
    Fire(MainRoleInfoView::WORN_CHANGE, &EquipPos::equip_slot, change.slot);
    Fire(RolePages::SLOT_CHANGE, change.slot);
  });
  AddEvent(*this, SHANSHEN_EQUIP, [](const EquipChange& change) {
    Fire(MainRoleInfoView::WORN_CHANGE, &EquipPos::shashen_slot, change.slot);
  });
  // The server's change of a worn piece comes as a bag item's, and the bag hands it over.
  Own(BagData::HeldElsewhere().Add(10, [this](const ItemDataWrapper& item) {
    // False leaves the item to others. A piece worn here is stored anew and announced as put on,
    // even if only its data changed.
    if (!GetEquipBySeries(item.series)) return false;
    PutOnEquip(item);
    return true;
  }));
  // A bag cell points out a piece that beats the one worn.
  Own(BaseCell::AddBetterWhen(
      1, [this](const ItemDataWrapper& item) { return GetIsBetterEquip(item, kIgnoreLevel).has_value(); }));
  using namespace OtherEventType;
  for (const auto* event :
       {&STRENGTH_INFO_CHANGE, &STONE_INLAY_INFO_CHANGE, &MOLDINGSOUL_INFO_CHANGE, &APOTHEOSIS_INFO_CHANGE,
        &SHENZHU_INFO_CHANGE, &STEEL_GRAIN_DATA_CHANGE, &AUTHENTICATE_DATA_CHANGE, &LUXURY_XINFA_CHANGE}) {
    Bind(*event, [this](std::optional<int> slot) { OnGrowthChange(slot); });
  }
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::IsEquip, [this](const Value& range) {
    // Finds the first worn slot at or after the range's start and tests it against the end. With
    // slots 3 and 9 worn, the range 4 to 8 finds 9 and fails, while 4 to 9 holds.
    const auto first = worn_.lower_bound(range[size_t{0}].AsInt(EquipSlot::None));
    return first != worn_.end() && first->first <= range[1].AsInt(EquipSlot::None);
  }));
}

// --- What is worn

ItemRef EquipData::GetEquipDataBySolt(int slot) const { return PieceAt(worn_, slot); }

ItemRef EquipData::GetEquipBySeries(ItemSeries series) const { return PieceAt(worn_, SlotOf(worn_, series)); }

std::optional<int> EquipData::GetSlotBySeries(ItemSeries series) const { return SlotOf(worn_, series); }

ItemRef EquipData::WornInSlotOf(const ItemDataWrapper& item) const {
  const auto worn_on = [&](int hand_pos) -> ItemRef {
    const int slot = GetEquipSlotByType(item.type, hand_pos);
    const ItemRef worn = slot == EquipSlot::None ? nullptr : GetEquipDataBySolt(slot);
    // A piece is never compared with itself, so the tip of a worn piece finds nothing in its own
    // slot.
    return worn && worn->series != item.series ? worn : nullptr;
  };
  if (item.type != ItemType::itBracelet && item.type != ItemType::itRing) return worn_on(item.hand_pos);

  const ItemRef left = worn_on(EQUIP_HAND_POS::LEFT);
  const ItemRef right = worn_on(EQUIP_HAND_POS::RIGHT);
  // One missing side is enough for no comparison: either that hand is free, or the item asked
  // about is the one worn there.
  if (!left || !right) return nullptr;
  // On equal scores the right piece is taken. With 120 on the left and 100 on the right, the right
  // one is the weaker and is returned.
  return ItemData::GetItemScoreByData(left) < ItemData::GetItemScoreByData(right) ? left : right;
}

// The right slot is chosen whenever the left is filled, even if the right is filled too. A type
// without a right slot always gets the left.
int EquipData::GetFreeHandPosByType(ItemType type) const {
  const int left = GetEquipSlotByType(type, EQUIP_HAND_POS::LEFT);
  const int right = GetEquipSlotByType(type, EQUIP_HAND_POS::RIGHT);
  return right != EquipSlot::None && worn_.contains(left) ? right : left;
}

void EquipData::SetDataList(const std::vector<ItemDataWrapper>& list) {
  worn_.clear();
  for (const ItemDataWrapper& item : list) Store(item);
  // Follows the loop because the tally counts across all worn pieces. It is called directly, since
  // a whole list does not pass through Announce.
  SetTypeListData();
  RecheckConditions();
}

void EquipData::PutOnEquip(const ItemDataWrapper& item) {
  Announce({.reason = CHANGE_EQUIP_REASON::PUT_ON, .slot = Store(item)});
  RecheckConditions();
}

int EquipData::Store(const ItemDataWrapper& item) {
  // The type comes from the item's configuration, not from the record, and the hand picks the side
  // of a pair.
  const int slot = GetEquipSlotByType(ItemData::GetItemConfig(item.item_id).type, item.hand_pos);
  // A new record replaces the old one, so whoever still holds the old reference keeps the old
  // piece. The copy has only what the message brought, which is why the growths are written next,
  // before anything is announced.
  worn_[slot] = std::make_shared<ItemDataWrapper>(item);
  UpdateRoleSelfData(slot);
  return slot;
}

void EquipData::Remove(ItemSeries series, CHANGE_EQUIP_REASON reason) {
  if (const std::optional<int> slot = GetSlotBySeries(series)) {
    // The piece leaves the map before the event, so listeners already find the slot empty. Its
    // reference lives on here, and the zero number tells other holders that it is gone.
    const ItemRef piece = worn_.extract(*slot).mapped();
    Writable(piece).num = 0;
    Announce({.reason = reason, .slot = *slot, .last_equip = reason == CHANGE_EQUIP_REASON::DEL ? piece : nullptr});
  }
  RecheckConditions();
}

void EquipData::Announce(const EquipChange& change) {
  DispatchEvent(CHANGE_ONE_EQUIP, change);
  BagData::Instance().ResetRecycelEquipList();
  // Only luxury slots count in the suit tally, so other changes can leave it as it is.
  if (IsLuxurySlot(change.slot)) SetTypeListData();
}

void EquipData::OnGrowthChange(std::optional<int> slot) {
  if (slot) return UpdateRoleSelfData(*slot);
  // No slot means that any may have changed, so each base slot is written again, the last one
  // included. Empty slots return at once.
  for (int base = 0; base <= EquipSlot::itBaseEquipMaxPos; ++base) UpdateRoleSelfData(base);
}

// Changes the record in place and sends no event: holders of the reference see the new growth on
// their next read.
void EquipData::UpdateRoleSelfData(int slot) {
  const ItemRef worn = GetEquipDataBySolt(slot);
  if (!worn) return;
  ItemDataWrapper& piece = Writable(worn);

  PieceGrowths().ForEach([slot, &piece](int, const auto& grow) {
    grow(slot, piece);
    return false;
  });
}

HubList<int, EquipData::PieceGrowth>& EquipData::PieceGrowths() {
  // Created at the first call, so a feature can register its writer before any EquipData exists.
  static HubList<int, PieceGrowth> list;
  return list;
}

// --- Suits

void EquipData::SetTypeListData() {
  luxury_suits_.clear();
  for (const int suit_type : Config(kSuitMembersCfg).HaoZHuangTypeListCfg) {
    SuitTally& tally = luxury_suits_[suit_type];
    for (const SuitRow& row : SuitRows(suit_type)) {
      SuitRowState state{.need_count = row.count};
      for (const auto& [slot, piece] : worn_) {
        const ItemConfig& config = ItemData::GetItemConfig(piece->item_id);
        // A piece counts for its own level and all lower ones. With levels 2, 2 and 1 worn, the
        // row of level 1 counts 3 and the row of level 2 counts 2.
        state.count += IsLuxurySlot(slot) && config.suitType == suit_type && config.suitId >= row.suitId;
      }
      tally.rows[row.suitId] = state;
      // The last reached row in the configured order becomes the current one. If none is reached,
      // level and count stay 0.
      if (state.IsReached()) tally.current = {row.suitId, state.count};
    }
  }
}

std::optional<SuitState> EquipData::GetCurDataByType(int suit_type) const {
  const SuitTally* tally = FindIn(luxury_suits_, suit_type);
  return tally ? std::optional(tally->current) : std::nullopt;
}

// The pointer leads into the tally, which is cleared and rebuilt on the next luxury change or
// list, so it must not be kept.
const std::map<int, SuitRowState>* EquipData::GetLevelt(int suit_type) const {
  const SuitTally* tally = FindIn(luxury_suits_, suit_type);
  return tally ? &tally->rows : nullptr;
}

SuitData EquipData::GetSuitData(int suit_type) {
  SuitData suit{.rows = SuitRows(suit_type), .line_breaks = suit_type == 1 ? std::set{5} : std::set{4, 8, 12}};
  // Starts at the number of rows and is lowered to the weakest member. With four rows and gears 3,
  // 2 and 4 it ends at 2, and one empty slot, with gear 0, brings it down to 0.
  suit.lowest = static_cast<int>(suit.rows.size());
  for (const int slot : GetSuitSlotList(suit_type)) {
    const ItemRef piece = Instance().GetEquipDataBySolt(slot);
    const int gear =
        piece ? GetSuitGear(suit.rows, ItemData::GetItemConfig(piece->item_id).suitId, OtherData::GetOpenServerDays())
              : 0;
    suit.lowest = std::min(suit.lowest, gear);
    suit.members.push_back({gear, std::string(Language::EquipTypeName(GetTypeByEquipSlot(slot)))});
  }
  return suit;
}

// --- The killing-god equipment

ItemRef EquipData::GetShashenEquip(int slot) const { return PieceAt(shashen_, slot); }

std::optional<int> EquipData::GetShashenSlotBySeries(ItemSeries series) const { return SlotOf(shashen_, series); }

ItemRef EquipData::GetShashenEquipBySeries(ItemSeries series) const {
  return PieceAt(shashen_, SlotOf(shashen_, series));
}

// Only reads, whatever its name says. A number that is no position gives null.
ItemRef EquipData::SetShashenCanBestData(int slot) const {
  const auto kind = GetTypeByShashenSlot(slot);
  return kind ? FindBetterInBag(kind->type, GetShashenEquip(slot), kind->stype) : nullptr;
}

void EquipData::SetShashenEquip(int slot, ItemRef item) {
  // Worked out before the move below, which leaves `item` null.
  const auto reason = item ? CHANGE_EQUIP_REASON::PUT_ON : CHANGE_EQUIP_REASON::TAKE_OFF;
  if (item) {
    shashen_[slot] = std::move(item);
  } else {
    // The entry is erased instead of set to null, because SlotOf reads every stored piece.
    shashen_.erase(slot);
  }
  DispatchEvent(SHANSHEN_EQUIP, {.reason = reason, .slot = slot});
}

}  // namespace tavo
