// The attributes of the xinfa, which its page opens for the piece chosen, on the role of every picture, who wears the
// luxury pieces that its circle allows with their xinfa raised.
#include "game/common/view_def.h"
#include "game/luxury_equip/luxury_equip_upgrade_ctrl.h"
#include "tests/gallery/gallery.h"

namespace tavo {

GALLERY(XinfaAttrView) {
  ViewDef("CrossBoss#LuxuryEquipCompose#HaoXinfa").Open();
  Wait(0.5);
  LuxuryEquipUpgradeCtrl::OpenXinfaAttr(1);
}

}  // namespace tavo
