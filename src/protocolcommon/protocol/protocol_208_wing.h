// The wings: the pieces of the wing (system 52), its illusions (system 72), and in system 208 the requests that put
// pieces on and take them off and show a shadow wing as the wing. The wing level itself is the role's attribute
// ACTOR_SWING_LEVEL.
#pragma once

#include <optional>
#include <vector>

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// --- Notifications of system 52.

// Every worn wing piece and shadow wing, and the shadow wing's position shown as the wing.
struct SCWingEquipInfo : Protocol<SCWingEquipInfo, 52, 1> {
  std::vector<ItemDataWrapper> equip_list;
  int up_equip_index = 0;
  void Fields(auto& wire) { wire(Counted<uint8_t>(equip_list), I8(up_equip_index)); }
};

// A wing piece was put on.
struct SCWingEquipAdd : Protocol<SCWingEquipAdd, 52, 2> {
  ItemDataWrapper equip;
  void Fields(auto& wire) { wire(equip); }
};

// The wing piece of a sub-slot was taken off; absent means sub-slot 0.
struct SCWingEquipTakeOff : Protocol<SCWingEquipTakeOff, 52, 3> {
  std::optional<int> slot;
  void Fields(auto& wire) { wire(slot); }
};

// The shadow wing shown as the wing changed; -1 shows none.
struct SCWingShownShadow : Protocol<SCWingShownShadow, 52, 4> {
  int up_equip_index = 0;
  void Fields(auto& wire) { wire(I8(up_equip_index)); }
};

// The levels of the 38 positions: shadow wings 0 to 29, then the engraving of sub-slots 0 to 7.
struct SCWingEquipLevels : Protocol<SCWingEquipLevels, 52, 5> {
  std::vector<int> list;
  void Fields(auto& wire) {
    wire(Counted<uint8_t>(list, [&](int& level) { wire(U16(level)); }));
  }
};

// One xinfa slot, counted from 0; absent names none.
struct SCWingXinfaSlot : Protocol<SCWingXinfaSlot, 52, 6> {
  std::optional<int> slot;
  int item_id = 0;
  int xinfa_lv = 0;
  void Fields(auto& wire) { wire(slot, U16(item_id), U16(xinfa_lv)); }
};

struct WingXinfaEntry {
  int item_id = 0;
  int xinfa_lv = 0;
  void Fields(auto& wire) { wire(U16(item_id), U16(xinfa_lv)); }
  bool operator==(const WingXinfaEntry&) const = default;
};

// Every xinfa slot, in slot order.
struct SCWingXinfaAll : Protocol<SCWingXinfaAll, 52, 7> {
  std::vector<WingXinfaEntry> list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(list)); }
};

// A shadow wing was put on.
struct SCShadowWingPutOn : Protocol<SCShadowWingPutOn, 52, 8> {
  ItemDataWrapper equip;
  void Fields(auto& wire) { wire(equip); }
};

struct SCShadowWingPutDown : Protocol<SCShadowWingPutDown, 52, 9> {
  void Fields(auto&) {}
};

// A synthesis was made; the bag tells what came of it.
struct SCWingXinfaSynthetic : Protocol<SCWingXinfaSynthetic, 52, 10> {
  void Fields(auto&) {}
};

// --- Notifications of system 72.

// One illusion slot's level; slots 1 to 6.
struct SCWingHuanhuaSlot : Protocol<SCWingHuanhuaSlot, 72, 5> {
  int type = 0;
  int slot = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(type), U8(slot), U16(level)); }
};

// The illusion type worn now, 0 for none.
struct SCWingHuanhuaWorn : Protocol<SCWingHuanhuaWorn, 72, 6> {
  int type = 0;
  void Fields(auto& wire) { wire(U8(type)); }
};

// The worn type and every slot's level, six to a type, type 1 first.
struct SCWingHuanhuaAll : Protocol<SCWingHuanhuaAll, 72, 7> {
  int type = 0;
  std::vector<int> list;
  void Fields(auto& wire) {
    wire(U8(type), Counted<uint8_t>(list, [&](int& level) { wire(U16(level)); }));
  }
};

// --- Requests of system 52.

// Raises the wing level by one.
struct CSWingUpgradeReq : Protocol<CSWingUpgradeReq, 52, 1> {
  int auto_upgrade = 0;
  int use_gold = 0;
  void Fields(auto& wire) { wire(U8(auto_upgrade), U8(use_gold)); }
};

// Raises a worn shadow wing; its index in the preview list, from 1.
struct CSShadowWingUpgradeReq : Protocol<CSShadowWingUpgradeReq, 52, 7> {
  int equip_slot = 0;
  void Fields(auto& wire) { wire(U8(equip_slot)); }
};

// Engraves a sub-slot, 0 to 7, one level up.
struct CSWingEquipKeyinReq : Protocol<CSWingEquipKeyinReq, 52, 8> {
  int equip_slot = 0;
  void Fields(auto& wire) { wire(U8(equip_slot)); }
};

// Inlays a xinfa of the bag into a slot counted from 0.
struct CSWingXinfaInlayReq : Protocol<CSWingXinfaInlayReq, 52, 9> {
  ItemSeries series;
  int slot = 0;
  void Fields(auto& wire) { wire(series, U8(slot)); }
};

struct CSWingXinfaRemoveReq : Protocol<CSWingXinfaRemoveReq, 52, 10> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

struct CSWingXinfaUpgradeReq : Protocol<CSWingXinfaUpgradeReq, 52, 11> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

// Three xinfa of one order make one.
struct CSWingXinfaSyntheticReq : Protocol<CSWingXinfaSyntheticReq, 52, 12> {
  int order = 0;
  ItemSeries series_1;
  ItemSeries series_2;
  ItemSeries series_3;
  void Fields(auto& wire) { wire(U8(order), series_1, series_2, series_3); }
};

// Activates a shadow wing by wearing its item.
struct CSShadowWingPutOnReq : Protocol<CSShadowWingPutOnReq, 52, 13> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct CSShadowWingPutDownReq : Protocol<CSShadowWingPutDownReq, 52, 14> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

// --- Requests of system 72.

struct CSWingHuanhuaUpgradeReq : Protocol<CSWingHuanhuaUpgradeReq, 72, 6> {
  int type = 0;
  int slot = 0;
  void Fields(auto& wire) { wire(U8(type), U8(slot)); }
};

// Wears an illusion type; 0 takes the worn one off.
struct CSWingHuanhuaReq : Protocol<CSWingHuanhuaReq, 72, 7> {
  int type = 0;
  void Fields(auto& wire) { wire(U8(type)); }
};

// --- Requests of system 208.

// Puts a wing piece of the bag on.
struct CSEquipmentShenyu : Protocol<CSEquipmentShenyu, 208, 1> {
  ItemSeries guid;
  void Fields(auto& wire) { wire(guid); }
};

// Takes the wing piece of a sub-slot off; -1 names none.
struct CSEquipTakeoff : Protocol<CSEquipTakeoff, 208, 2> {
  int equ_index = 0;
  void Fields(auto& wire) { wire(I8(equ_index)); }
};

// Shows the shadow wing of a position, from 0, as the wing.
struct CSWingEquipHhReq : Protocol<CSWingEquipHhReq, 208, 3> {
  int hh_equip_index = 0;
  void Fields(auto& wire) { wire(U8(hh_equip_index)); }
};

struct CSCanCelDieReq : Protocol<CSCanCelDieReq, 208, 4> {
  void Fields(auto&) {}
};

struct CSChangeShenyu : Protocol<CSChangeShenyu, 208, 5> {
  ItemSeries guid;
  int id = 0;
  void Fields(auto& wire) { wire(guid, U16(id)); }
};

}  // namespace tavo
