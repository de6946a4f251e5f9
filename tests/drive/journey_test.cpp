// The first half hour of a new player, through the driver and nothing else: the login screens, a new role, the main
// task chain by taps on the tracker, a death, a piece of equipment, a growth step, a setting, a lost connection and a
// restart of the program.
#include "tests/drive/journey.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/equip/equip_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"
#include "game/task/task_data.h"
#include "sandbox/accounts.h"
#include "sandbox/sandbox.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

constexpr char kAccount[] = "newbie";

class Journey : public JourneyTest {
 protected:
  sandbox::Role& role() { return *sandbox::GetAccount(sandbox().game(), kAccount).roles.at(0); }
};

// The login name is the new role's name too: one longer than a role's six characters stays on the creation screen,
// and the driver says what the screen said.
TEST_F(Journey, ALoginNameTooLongForARoleIsRefusedWithTheScreensReason) {
  ASSERT_TRUE(Boot());
  const ExpectedError refused("角色名不能超过六个字");
  EXPECT_FALSE(Login("newbie1"));
  EXPECT_EQ(refused.count(), 1);
  EXPECT_TRUE(sandbox::GetAccount(sandbox().game(), "newbie1").roles.empty());
}

TEST_F(Journey, ANewPlayerLogsInPlaysTheChainDiesRevivesGrowsAndComesBack) {
  ASSERT_TRUE(Boot());

  // The login screens, as they come.
  ASSERT_TRUE(RunUntil([this] { return ViewDef("PrivacyPolicy").IsOpen(); }, 5));
  Wait(0.5);  // its opening
  Tap("继续");
  ASSERT_TRUE(RunUntil([this] { return Find("edit_idinput_1") != nullptr; }, 5));
  EXPECT_FALSE(ViewDef("Notice").IsOpen()) << "the development channel's login opens no notice by itself";
  Tap("edit_idinput_1");
  Type(kAccount);
  Key(KeyCode::Enter);
  Tap("img_agreement_box");
  Tap("layout_btn_login");
  ASSERT_TRUE(RunUntil([this] { return Find("layout_enter_game") != nullptr; }, 5));
  Tap("layout_enter_game");
  ASSERT_TRUE(RunUntil([this] { return Find("layout_begin_btn") != nullptr; }, 5)) << "a new account creates a role";
  ASSERT_TRUE(Find("edit_name"));
  Shot("journey_create");
  Tap("layout_begin_btn");
  ASSERT_TRUE(RunUntil(HasRole, 10));
  ASSERT_TRUE(RunUntil([] { return ViewDef("MainUi").IsOpen(); }, 10));
  EXPECT_EQ(DescribeRole()["level"], Value(1));

  const auto new_function = [this] {
    // The level task opened a new system, the fight; a tap anywhere leads to the skill bar, to arrange the skills on
    // it.
    Tap(Vec2(690, 300));
    ASSERT_TRUE(RunUntil([] { return ViewDef("Skill#SelectSkill").IsOpen(); }, 5));
    Wait(1);
    EXPECT_TRUE(Enabled("btn_skill_clearset"));
    Shot("journey_skill");
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  };
  EXPECT_THAT(PlayTheChain(new_function, "再度历练"),
              testing::ElementsAre("初入龙城", "拜见猎人", "清剿泥浆怪", "野猪之患", "回报村长", "收集蝠翼", "历练成长",
                                   "探查落霞谷", "凯旋", "毒蛛之患", "再度历练"));
  EXPECT_GE(DescribeRole()["level"].AsInt(), 15);
  Shot("journey_chain_end");

  // What the hunts dropped is worn by the pop-up that offers it. Drops are random, and a piece may be for another
  // profession: when the chain's hunts gave none that fits, the player hunts on in the first field by auto-battle.
  const auto worn = [] { return EquipData::Instance().GetEquipData().size() > 1; };
  if (!worn()) {
    Gm("@teleport 1");
    Tap("btn_auto_fight");
    RunUntil(worn, 900);
    Shot("journey_hunt_on");
    Tap("btn_auto_fight");
    Wait(0.5);
  }
  EXPECT_TRUE(worn()) << "no more than the first sword";

  // Death, and a revival at the revive point.
  Gm("@die");
  ASSERT_TRUE(RunUntil([this] { return Find("btn_fuhuodian") != nullptr; }, 6)) << "the revive window's buttons";
  Shot("journey_dead");
  Tap("btn_fuhuodian");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance().GetHp() > 0 && !ViewDef("Fuhuo").IsOpen(); }, 5));

  // The role window, and the bag.
  Tap("MainUi/Role");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Role").IsOpen(); }, 3));
  Wait(1);
  Shot("journey_role");
  ViewManager::Instance().CloseAllView();
  Tap("btn_bag");
  ASSERT_TRUE(RunUntil([] { return ViewDef("MainBagView").IsOpen(); }, 3));
  Wait(1);
  Shot("journey_bag");
  ViewManager::Instance().CloseAllView();

  // A growth step: a level pill, used on the level page of the role window.
  const int before = DescribeRole()["level"].AsInt();
  Gm("@additem 6210 1");
  Tap("MainUi/Role");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Role").IsOpen(); }, 3));
  Wait(1);
  Tap("等级");
  Wait(1);
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(DescribeRole()["level"].AsInt(), before + 1);
  Shot("journey_level_pill");
  ViewManager::Instance().CloseAllView();
  Wait(0.5);

  // A setting, by the menu.
  Tap("img_menu");
  Wait(0.5);
  Tap("MainUi/Setting");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Setting").IsOpen(); }, 3));
  Wait(1);
  Tap("辅助");
  constexpr int kMusicOff = 1;
  ASSERT_FALSE(SettingData::GetOneSysSetting(kMusicOff));
  Tap("layout_setting_option1");
  EXPECT_TRUE(SettingData::GetOneSysSetting(kMusicOff));
  Shot("journey_setting");
  ViewManager::Instance().CloseAllView();
  Wait(0.5);

  // The server drops the connection: the client reconnects in place.
  const int level = DescribeRole()["level"].AsInt();
  Gm("@drop");
  ASSERT_TRUE(RunUntil([] { return !HasRole(); }, 3));
  ASSERT_TRUE(RunUntil(HasRole, 30)) << "the reconnect";
  EXPECT_EQ(DescribeRole()["level"].AsInt(), level);

  // The program is closed and opened again: the account has a role now, and the setting stayed.
  ASSERT_TRUE(Relaunch());
  ASSERT_TRUE(Login(kAccount));
  EXPECT_EQ(DescribeRole()["name"], Value(role().name));
  EXPECT_EQ(DescribeRole()["level"].AsInt(), level);
  EXPECT_TRUE(SettingData::GetOneSysSetting(kMusicOff));
  EXPECT_EQ(sandbox::GetAccount(sandbox().game(), kAccount).roles.size(), 1u);
  Wait(2);
  Shot("journey_back");
}

}  // namespace
}  // namespace tavo
