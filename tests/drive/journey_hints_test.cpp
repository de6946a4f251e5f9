// A new role's replay in a real window, to level 66 and again at level 80, on the roads where the screen said too
// little: each one taps as the player did and checks that the screen now says what is true.
#include "game/common/view_def.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class JourneyHints : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "hints", .name = "s1.新手"}));
    DismissItemOffers();
  }
  void OpenAndWait(const std::string& link) {
    ViewDef(link).Open();
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << link;
    Wait(0.5);
  }
};

// 行会 → 创建行会 with a name of eight Chinese characters: the refusal names the limit.
TEST_F(JourneyHints, ATooLongGuildNameSaysHowLongANameMayBe) {
  Gm("@level 50");
  Gm("@charge 2000");
  Wait(0.5);
  OpenAndWait("Guild");
  Tap("btn_create_guild");
  Retype("ph_create_guild", "天下第一大行会呀");
  Tap("btn_create");
  EXPECT_TRUE(RunUntil([this] { return Shows("最多7个汉字"); }, 2)) << "the refusal names the limit";
  Shot("hints_guild_name");
  Retype("ph_create_guild", "天下第一行会");
  Tap("btn_create");
  EXPECT_TRUE(RunUntil([this] { return role().Get(OBJ_ATTR::ACTOR_GUILD_ID) != 0; }, 3)) << "seven fit";
}

}  // namespace
}  // namespace tavo
