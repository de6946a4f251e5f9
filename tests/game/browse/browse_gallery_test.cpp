// Pictures of another player's window, which shows nothing until the server has described the player.
#include <algorithm>
#include <array>
#include <string_view>

#include "base/text.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_views.h"
#include "game/common/view_def.h"
#include "tests/gallery/gallery.h"

namespace tavo {
namespace {

constexpr char kOther[] = "s1.紫烟";
constexpr std::array<std::string_view, 5> kPages = {"Browse#Role#Intro", "Browse#Role#Chuanshi",
                                                    "Browse#Role#LuxuryEquip", "Browse#Role#Rexue", "Browse#XingHun"};

class GalleryBrowse : public Gallery {
 protected:
  void SetUp() override {
    Gallery::SetUp();
    Gm("@otherrole " + std::string(kOther));
    Wait(0.2);
  }

  // The window's tabs lead to pages that are walked on their own.
  bool PicturedOnItsOwn(const std::string& link) const override {
    return std::ranges::count(kPages, link) > 0 || link == "Browse#GuardEquip";
  }

  void WalkPage(const std::string& page) {
    Walk(ReplaceAll(page, "#", "."), [page] { BrowseCtrl::BrowRoleInfo(kOther, 0, [page] { ViewDef(page).Open(); }); });
  }
};

TEST_F(GalleryBrowse, Walk) {
  for (const std::string_view page : kPages) {
    if (!HasRole()) SetUp();  // a button may have left the game
    WalkPage(std::string(page));
  }
}

// The window has no tab for the guard page: it is opened by its link.
GALLERY_OF(BrowseGuardEquip, GalleryBrowse) {
  Keep<BrowseGuardEquipView>();
  BrowseCtrl::BrowRoleInfo(kOther, 0, [] { ViewDef("Browse#GuardEquip").Open(); });
}

}  // namespace
}  // namespace tavo
