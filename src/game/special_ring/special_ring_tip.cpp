/*
 * Hooks the special rings into the shared registries for tips, the bag, worn pieces and the role
 * page. AddTipParts registers the callbacks; the free functions above it serve the tip's sections,
 * suits, actions, origins and compared pieces. They hold no state of their own and read
 * SpecialRingData or send through SpecialRingCtrl. An empty optional or false means that the
 * callback does not answer for this item. Ring types count from 1 and worn slots from 0, hence the
 * many subtractions of 1.
 */
#include "base/format.h"
#include "base/value.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/role_pages.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/view_def.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/special_ring/special_ring_ctrl.h"
#include "game/special_ring/special_ring_data.h"
#include "game/special_ring/special_ring_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"

// What the special rings show in an item's tip, the ring's spirit and its suit, and what its ring buttons do.
namespace tavo {

namespace {

// This number places both the spirit section and the kind name, so changing it moves both
// registrations.
constexpr int kSpiritPlace = 140;
constexpr int kSuitPlace = 20;
constexpr int kActionsPlace = 10;
constexpr int kComparedPlace = 20;
constexpr int kOriginPlace = 10;

// Writes the spirit attributes into the tip as finished text and returns an empty list, so the
// caller gets no attribute rows from it. A spirit value of 0 or less adds no section at all.
AttrList Parse_ATTR_SPRITE(TipLines& lines, const TipItem& item) {
  if (item.data.special_ring_spirit <= 0) return {};
  const AttrList attrs =
      SpecialRingData::GetSpiritAttrCfg(item.config.stype.value_or(0), item.data.special_ring_spirit);
  std::string text;
  for (const AttrRow& row : item.RowsForAll(attrs)) text += Format("%s:%s\n", row.type_str, row.value_str);
  lines.Section(Language::SpecialRing::TipSpirit);
  lines.Markup(text, COLOR3B::BLUE);
  return {};
}

std::optional<TipSuit> RingSuit(const TipItem& item) {
  if (item.config.type != ItemType::itSpecialRing) return std::nullopt;
  return TipSuit{.markup = ReXueGodEquipData::GetSuitStr(SpecialRingData::GetEquipSuitAttr(item.config.suitType)),
                 .color = COLOR3B::BLUE};
}

// Returns true when the press was taken here, even if it only ended in a message, and false when
// it was not.
bool RingPress(const TipPress& press) {
  using enum TipHandle;
  const bool is_ring = press.config.type == ItemType::itSpecialRing;
  switch (press.handle) {
    case HANDLE_EQUIP:
      if (!is_ring) return false;
      SpecialRingCtrl::SendSpecialPutOn(press.item.series);
      return true;
    case HANDLE_TAKEOFF:
      if (!is_ring || !press.FromWorn()) return false;
      // The request wants the slot, not the type: a ring of type 3 is taken off slot 2.
      SpecialRingCtrl::SendSpecialPutDown(press.config.stype.value_or(0) - 1);
      return true;
    case HANDLE_SPRITE: {
      if (!SpecialRingData::GetIsEquipSpecial()) {
        SysMsgCtrl::FloatingTopRightText(Language::SpecialRing::WearRingFirst);
        return true;
      }
      ViewDef("RingEquip").Close();
      ViewNode& page = ViewDef("RexueGodEquip#SpecialRing#Spirit");
      page.Open();
      // The receiver must read the parameter under exactly this spelling of the key.
      page.Flush(0, "sleect_stype", Value::Object({{"stype", press.config.stype.value_or(0)}}));
      return true;
    }
    case HANDLE_SYNTHETIC:
      if (!is_ring) return false;
      ViewDef("RingEquip").Close();
      ViewDef("RexueGodEquip#SpecialRing#Advanced").Open();
      return true;
    case HANDLE_INPUT:
      // The ring picker's tip puts its ring in as the picker's choice.
      if (press.from != EquipTip::FROM_SPECIAL_RING_BAG) return false;
      SpecialRingData::Instance().SetInPutData(press.item);
      ViewDef("SpecialRingBag").Close();
      return true;
    default: return false;
  }
}

// While another player's rings are shown, a ring's tip is of theirs, beside the one in the same slot.
std::optional<EquipTip> RingOrigin(const ItemConfig& config, EquipTip) {
  if (config.type != ItemType::itSpecialRing || !SpecialRingData::IsOtherShown()) return std::nullopt;
  return EquipTip::FROME_BROWSE_ROLE;
}

// Works as a pair with RingOrigin: that one turns the origin into FROME_BROWSE_ROLE, and only
// under that origin is the player's own ring of the same slot put beside the tip.
std::optional<ItemRef> RingBeside(const ItemDataWrapper&, const ItemConfig& config, EquipTip from) {
  if (config.type != ItemType::itSpecialRing || from != EquipTip::FROME_BROWSE_ROLE) return std::nullopt;
  return SpecialRingData::GetSpecialRingBySlot(config.stype.value_or(0) - 1);
}

}  // namespace

void SpecialRingData::AddTipParts() {
  using enum ReplaceShowType;
  constexpr int kOtherWornPlace = 10;
  Own(EquipData::OtherWornPieces().Add(
      kOtherWornPlace, [](const ItemConfig& ring, int64_t score) -> std::optional<bool> {
        if (!ItemData::IsSpecialRing(ring.type)) return std::nullopt;
        const std::optional<int> worn = GetSpecialRingIdBySlot(ring.stype.value_or(0) - 1);
        // An empty slot always counts as worse. Otherwise the worn ring, scored by its id alone,
        // must be strictly lower: worn 500 against 501 gives true, against 500 false.
        return !worn || ItemData::GetItemScoreByData(ItemDataWrapper{.item_id = *worn}) < score;
      }));
  Own(TipHub::ReplaceWornPieces().Add(SpecialRing, [](int slot) { return GetSpecialRingBySlot(slot - 1); }));
  // The bag measures a ring against the one worn in its place before it recommends recycling it.
  Own(BagData::RecycleBases().Add(30, [](const ItemConfig& config) -> std::optional<ItemRef> {
    if (!ItemData::IsSpecialRing(config.type)) return std::nullopt;
    const std::optional<int> worn = GetSpecialRingIdBySlot(config.stype.value_or(0) - 1);
    // An empty slot yields a filled optional holding null, which differs from the nullopt given
    // above for an item that is no ring.
    return worn ? std::make_shared<const ItemDataWrapper>(ItemDataWrapper{.item_id = *worn}) : nullptr;
  }));
  // The slot goes to the bag filter unchanged, because it is matched there as a ring type from 1;
  // only the worn lookup above subtracts 1.
  Own(TipHub::ReplaceCandidateLists().Add(SpecialRing, [](int slot, std::optional<int>, const TipHub::BagPieces& bag) {
    return bag(ItemType::itSpecialRing, slot);
  }));
  Own(TipHub::ReplaceWearers().Add(
      SpecialRing, [](const ItemDataWrapper& item, int) { SpecialRingCtrl::SendSpecialPutOn(item.series); }));
  Own(TipHub::Origins().Add(kOriginPlace, RingOrigin));
  Own(TipHub::ComparedPieces().Add(kComparedPlace, RingBeside));
  Own(TipHub::Actions().Add(kActionsPlace, RingPress));
  Own(TipHub::Sections().Add(kSpiritPlace, Parse_ATTR_SPRITE));
  Own(TipHub::Suits().Add(kSuitPlace, RingSuit));
  // The role info page's strip shows a hand by the ring of its lowest worn slot.
  constexpr int kRingHandsPlace = 10;
  Own(RolePages::RingHands().Add(kRingHandsPlace, [](int hand) -> std::optional<RolePages::Slot> {
    RolePages::Slot shown{.better = GetEquipBest(hand) != 0};
    // The first ring found wins, so the result rests on GetSpiritData listing slots in ascending
    // order. A hand without rings still returns a slot, with no piece but with its better flag.
    for (const auto& [slot, ring] : GetSpiritData(hand)) {
      if (ring) {
        shown.piece = ring;
        break;
      }
    }
    return shown;
  }));
  Own(TipHub::KindNames().Add(kSpiritPlace, [](const ItemDataWrapper&, const ItemConfig& config) {
    return std::optional(GetSynthesisCfgNameByType(config.stype.value_or(0)));
  }));
}

}  // namespace tavo
