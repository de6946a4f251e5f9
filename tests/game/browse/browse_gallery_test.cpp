// Pictures of another player's window, which shows nothing until the server has described the player.
#include "base/text.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_views.h"
#include "game/common/view_def.h"
#include "tests/gallery/gallery.h"

namespace tavo {
namespace {

constexpr char kOther[] = "s1.星河";

class GalleryBrowse : public Gallery {
 protected:
  void SetUp() override {
    Gallery::SetUp();
    Gm("@otherrole " + std::string(kOther));
    Wait(0.2);
  }

  void WalkPage(const std::string& page) {
    Walk(ReplaceAll(page, "#", "."), [page] { BrowseCtrl::BrowRoleInfo(kOther, 0, [page] { ViewDef(page).Open(); }); });
  }
};

TEST_F(GalleryBrowse, Walk) {
  for (const char* page : {"Browse#Role#Intro", "Browse#Role#Chuanshi", "Browse#Role#LuxuryEquip", "Browse#Role#Rexue",
                           "Browse#XingHun"}) {
    if (!HasRole()) SetUp();  // a button may have left the game
    WalkPage(page);
  }
}

// The window has no tab for the guard page: it is opened by its link.
GALLERY_OF(BrowseGuardEquip, GalleryBrowse) {
  Keep<BrowseGuardEquipView>();
  BrowseCtrl::BrowRoleInfo(kOther, 0, [] { ViewDef("Browse#GuardEquip").Open(); });
}

}  // namespace
}  // namespace tavo
