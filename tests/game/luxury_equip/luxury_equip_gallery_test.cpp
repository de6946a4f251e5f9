// The attributes of the xinfa, which its page opens for the piece chosen, with two pieces worn and raised.
#include "game/equip/equip_ctrl.h"
#include "game/luxury_equip/luxury_equip_upgrade_ctrl.h"
#include "tests/gallery/gallery.h"

namespace tavo {

GALLERY(XinfaAttrView) {
  Gm("@circle 6");
  for (const int piece : {1351, 1402}) {
    EquipCtrl::SendFitOutEquip(Give(piece).series, 0);
    DismissItemOffers();
  }
  Gm("@haoxinfa 1 9");
  Gm("@haoxinfa 2 3");
  // Once the fight power that the pieces raised has shown its gain and gone.
  Wait(4);
  LuxuryEquipUpgradeCtrl::OpenXinfaAttr(1);
}

}  // namespace tavo
