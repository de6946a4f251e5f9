// The attributes of the xinfa, which its page opens for the piece chosen, with the pieces worn and their xinfa
// raised. The pieces want the sixth circle: the role has it for this picture only, over the xinfa page that covers
// the HUD, wearing the pieces that the other luxury pages show.
#include "game/common/view_def.h"
#include "game/luxury_equip/luxury_equip_upgrade_ctrl.h"
#include "game/role/role_data.h"
#include "tests/gallery/gallery.h"

namespace tavo {

GALLERY(XinfaAttrView) {
  if (RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE) < 6) {
    for (const char* line : {"@circle 6", "@wear 1353", "@wear 1401", "@wear 1451", "@heal", "@haoxinfa 1 12",
                             "@haoxinfa 2 4", "@haoxinfa 3 8"}) {
      Gm(line);
    }
    DismissItemOffers();
    // Once the fight power that the pieces raised has shown its gain and gone.
    Wait(4);
  }
  ViewDef("CrossBoss#LuxuryEquipCompose#HaoXinfa").Open();
  Wait(0.5);
  LuxuryEquipUpgradeCtrl::OpenXinfaAttr(1);
}

}  // namespace tavo
