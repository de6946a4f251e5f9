// What the diamond pet adds to the item tip: using a diamond box opens the box window instead.
#include "game/common/tip_hub.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/item/item_data.h"
#include "protocolcommon/item_type.h"

namespace tavo {
namespace {

constexpr int kActionsPlace = 120;

bool BoxPress(const TipPress& press) {
  if (press.handle != TipHandle::HANDLE_USE || press.config.type != ItemType::itItemBox || !press.config.openUi.empty())
    return false;
  DiamondPetCtrl::OpenBox(press.item);
  return true;
}

}  // namespace

Handle DiamondPetCtrl::RegisterTipActions() { return TipHub::Actions().Add(kActionsPlace, BoxPress); }

}  // namespace tavo
