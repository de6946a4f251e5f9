// The settings' buttons that restart the client, behind their alerts: the walk logs in again and goes on.
#include "game/common/view_def.h"
#include "tests/gallery/gallery.h"

namespace tavo {
namespace {

void OpenSettingAndTap(Gallery& gallery, std::string_view button) {
  ViewDef("Setting").Open();
  gallery.Wait(1);
  gallery.Tap(button);
}

}  // namespace

GALLERY(BackToLoginAlert) { OpenSettingAndTap(*this, "btn_back_loading"); }
GALLERY(BackToRoleSelectAlert) { OpenSettingAndTap(*this, "btn_role_select"); }

TEST_F(Gallery, AButtonThatRestartsTheClientDoesNotEndTheWalk) {
  Walk(
      "BackToLoginAlert", [this] { OpenSettingAndTap(*this, "btn_back_loading"); }, false);
  const auto restart = std::ranges::find_if(presses(), &Press::restarted);
  ASSERT_NE(restart, presses().end());
  EXPECT_NE(restart + 1, presses().end()) << "nothing was pressed after " << restart->kind;
  EXPECT_TRUE(HasRole());
}

}  // namespace tavo
