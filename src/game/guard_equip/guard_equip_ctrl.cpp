/*
 * Ties the guard equipment to the server, the role window and the item tips. Three server messages
 * go straight into data_, and presses in a tip become requests. A request changes nothing locally:
 * a piece counts as worn or taken off only once the server's answer has reached GuardEquipData.
 */
#include "game/guard_equip/guard_equip_ctrl.h"

#include "game/common/role_pages.h"
#include "game/common/tip_hub.h"
#include "game/guard_equip/guard_equip_views.h"
#include "game/item/item_data.h"

namespace tavo {
namespace {

constexpr int kRolePagePlace = 50;
constexpr int kActionsPlace = 65;

// The tip of a bag piece puts it on; that of a worn one takes it off.
bool GuardPress(const TipPress& press) {
  if (press.config.type != ItemType::itGuardGodEquip) return false;
  if (press.handle == TipHandle::HANDLE_TAKEOFF && press.from == EquipTip::FROM_GUARD_EQUIP) {
    // A piece whose record names no place sends no request, yet the press still counts as handled.
    if (const std::optional<int> place = GuardEquipData::GetEquipSlot(&press.item)) {
      GuardEquipCtrl::SendRemoveGuardEquipReq(*place);
    }
    return true;
  }
  if (press.handle == TipHandle::HANDLE_EQUIP && press.from != EquipTip::FROM_GUARD_EQUIP) {
    GuardEquipCtrl::SendWearGuardEquipReq(press.item.series);
    return true;
  }
  return false;
}

}  // namespace

GuardEquipCtrl::GuardEquipCtrl() : shop_view_(std::make_unique<GuardShopView>()) {
  RegisterProtocol(data_, &GuardEquipData::SetWearGuardEquipResult);
  RegisterProtocol(data_, &GuardEquipData::SetAllGuardEquipInfo);
  RegisterProtocol(data_, &GuardEquipData::SetGuardShopData);
  Own(RolePages::Add(kRolePagePlace,
                     {.link = "Role#GuardEquip", .make = [] { return std::make_unique<GuardEquipView>(); }}));
  Own(TipHub::Actions().Add(kActionsPlace, GuardPress));
}

// Defined here because the header only declares GuardShopView, and the unique_ptr needs the
// complete type to delete it.
GuardEquipCtrl::~GuardEquipCtrl() = default;

void GuardEquipCtrl::SendWearGuardEquipReq(ItemSeries series) { Send(CSWearGuardEquipReq{.series = series}); }

void GuardEquipCtrl::SendRemoveGuardEquipReq(int server_slot) { Send(CSTakeOffGuardEquipReq{.slot = server_slot}); }

void GuardEquipCtrl::SendGuardShopInfoReq() { Send(CSGuardShopInfoReq{}); }

void GuardEquipCtrl::SendBuyGuardEquipReq(int shop_type, int item_index) {
  Send(CSBuyGuardEquipReq{.shop_type = shop_type, .item_index = item_index});
}

void GuardEquipCtrl::SendFlushGuardEquipReq(int shop_type) { Send(CSFlushGuardEquipReq{.shop_type = shop_type}); }

}  // namespace tavo
