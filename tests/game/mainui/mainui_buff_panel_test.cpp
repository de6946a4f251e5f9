/*
 * Checks two parts of the head bar: the buff panel with its tip, and the attack mode icon with its
 * choice list. GM commands change the role on the server, and after a short wait the tests read
 * what the head bar has redrawn. The panel shows one cell for each group of real buffs, followed
 * by those for the guild and the VIP. The team dungeon test starts from the login instead, because
 * it changes a server table before the role enters play.
 */
#include "base/text.h"
#include "config/tip_cfg.h"
#include "engine/node.h"
#include "engine/widgets/x_image.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_buff_render.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/vip/vip_data.h"
#include "host/util_ex.h"
#include "manager/config_manager.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{StdBuff};

class BuffPanel : public PlayingTest {
 protected:
  static MainuiHeadBar& Head() { return *MainuiCtrl::GetView().FindPart<MainuiHeadBar>(); }
  // Walks the cells until GetBuffCell returns null and adds up the visible ones. Cells are hidden
  // rather than removed when the buffs get fewer, so counting the cells themselves would give too
  // many.
  static int ShownCells() {
    int shown = 0;
    for (size_t i = 0; Head().GetBuffCell(i); ++i) shown += Head().GetBuffCell(i)->GetView()->isVisible();
    return shown;
  }
  // In world coordinates, as Touch needs a point on the screen and not one inside the panel.
  static Vec2 CellCentre(size_t index) { return Head().GetBuffCell(index)->GetView()->getWorldBoundingBox().Center(); }
  void SetAttr(OBJ_ATTR key, int value) {
    Gm("@attr " + std::to_string(static_cast<int>(key)) + " " + std::to_string(value));
  }
};

TEST_F(BuffPanel, GroupsTheBuffsFourToARowAfterTheRealOnes) {
  Wait(0.5);
  Tap("layout_buff");
  ASSERT_TRUE(Head().GetBuffPanel() && Head().GetBuffPanel()->isVisible());
  // A cell is 44 by 44, so four to a row give a width of 176, and the height grows by 44 with each
  // row.
  EXPECT_EQ(ShownCells(), 0);
  EXPECT_EQ(Head().GetBuffPanel()->getContentSize(), Size(176, 44)) << "one row, even when empty";

  SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 9);
  Gm("@vip 2");
  // Five buffs in three groups: 3 holds three of them, 7 and 9 one each. With the guild's and the
  // VIP's that makes five cells, one more than a row holds.
  const struct {
    int id, type, group;
  } kBuffs[] = {{303, 30, 3}, {303, 31, 3}, {304, 32, 7}, {303, 33, 3}, {304, 34, 9}};
  for (const auto& buff : kBuffs) {
    Gm("@buff " + std::to_string(buff.id) + " " + std::to_string(buff.type) + " " + std::to_string(buff.group));
  }
  Wait(0.3);
  ASSERT_EQ(ShownCells(), 5) << "a buff change redraws the open panel";
  EXPECT_EQ(Head().GetBuffPanel()->getContentSize(), Size(176, 88));
  EXPECT_EQ(Head().GetBuffCell(0)->GetData().size(), 3u) << "the three of group 3";
  EXPECT_EQ(Head().GetBuffCell(1)->GetData().front().buff_group, 7);
  EXPECT_EQ(Head().GetBuffCell(2)->GetData().front().buff_group, 9);
  EXPECT_EQ(Head().GetBuffCell(3)->GetData().front().buff_id, 64) << "the guild's";
  EXPECT_EQ(Head().GetBuffCell(4)->GetData().front().buff_id, 63) << "the VIP's";
  // The origin is at the bottom left, so the second row lies lowest and its first cell is centred
  // at half a cell each way.
  EXPECT_EQ(Head().GetBuffCell(4)->GetView()->getPosition(), Vec2(22, 22)) << "the fifth starts the second row";
  Shot("hud_buff_panel");

  // Removes the only buff of group 7, so a whole cell goes and the count falls from five to four.
  Gm("@delbuff 32 7");
  Wait(0.3);
  EXPECT_EQ(ShownCells(), 4) << "a surplus cell is hidden";
  Tap(Vec2(700, 300));
  EXPECT_FALSE(Head().GetBuffPanel()->isVisible()) << "a tap anywhere else hides it";
}

// The finger goes down on the guild's cell and slides to the VIP's without lifting, so the same
// touch must change the tip's text and then close it.
TEST_F(BuffPanel, TheTipFollowsTheFingerAndGoesWithIt) {
  SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 9);
  Gm("@vip 2");
  Wait(0.3);
  Tap("layout_buff");
  ASSERT_EQ(ShownCells(), 2);
  Touch(TouchPhase::Began, CellCentre(0));
  Wait(0.2);
  EXPECT_TRUE(ViewDef("BuffTip").IsOpen());
  EXPECT_TRUE(Shows("行会庇护"));
  Touch(TouchPhase::Moved, CellCentre(1));
  Wait(0.2);
  EXPECT_TRUE(Shows("VIP特权"));
  EXPECT_FALSE(Shows("行会庇护"));
  Touch(TouchPhase::Ended, CellCentre(1));
  Wait(0.2);
  EXPECT_FALSE(ViewDef("BuffTip").IsOpen());
}

// The VIP's buff goes by the level of the VIP info, not by the grade attribute.
TEST_F(BuffPanel, TheVipBuffFollowsTheVipInfoRatherThanTheGradeAttribute) {
  Wait(0.5);
  // Sets the attribute alone and leaves the VIP info at level 0, so that the two sources disagree.
  SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 2);
  Wait(0.3);
  ASSERT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE), 2);
  Tap("layout_buff");
  ASSERT_TRUE(Head().GetBuffPanel() && Head().GetBuffPanel()->isVisible());
  EXPECT_EQ(ShownCells(), 0) << "the grade alone, with a VIP info of level 0";
  Tap(Vec2(700, 300));
  ASSERT_FALSE(Head().GetBuffPanel()->isVisible());
  Gm("@vip 2");
  Wait(0.3);
  ASSERT_EQ(VipData::Instance().GetVipLevel(), 2);
  Tap("layout_buff");
  ASSERT_TRUE(Head().GetBuffPanel()->isVisible());
  ASSERT_EQ(ShownCells(), 1);
  EXPECT_EQ(Head().GetBuffCell(0)->GetData().front().buff_id, 63);
}

// The mode as the server last reported it, which is why the tests wait after choosing one.
int64_t Mode() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PK_MODE); }
std::string Icon() {
  return MainuiCtrl::GetView().FindPart<MainuiHeadBar>()->FindNode<XImage>("img_atk_mode")->getTexturePath();
}

class AttackMode : public PlayingTest {};

TEST_F(AttackMode, UnderNoviceProtectionAnyModeButPeaceIsAskedFirst) {
  // Puts the role under the novice protection, without which the question below would have no
  // cause.
  Gm("@buff 700 93 1");
  Wait(0.3);
  Tap("layout_state");
  Tap("atk_mode_3");
  Wait(0.3);
  EXPECT_TRUE(Shows("切换攻击模式后将失去新手保护"));
  EXPECT_EQ(Mode(), 0) << "nothing is sent before the answer";
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(Mode(), 3);
  EXPECT_THAT(Icon(), testing::HasSubstr("atk_mode_3")) << "the icon follows the server's word";
  EXPECT_FALSE(Find("layout_atk_mode"));

  Tap("layout_state");
  Tap("atk_mode_0");
  Wait(0.5);
  EXPECT_FALSE(Shows("切换攻击模式后将失去新手保护")) << "peace is never asked";
  EXPECT_EQ(Mode(), 0);
}

// Based on LoginTest rather than PlayingTest, so that the dungeon's table can be changed between
// launch and entering play.
class AttackModeInTeamDungeon : public LoginTest {};

TEST_F(AttackModeInTeamDungeon, IsForcedToTheTeamModeWithNoChoice) {
  LaunchIntoReconnect();
  // The team dungeon's first scene is the town here.
  const std::string file = "config/server/config/fuben/ZuDuiFuBenCfg.json";
  // The changed copy goes under the data path and must be written before RunUntilPlaying. Every
  // 901 in the text is replaced, not just the one in the scene's field.
  UtilEx::writeText(UtilEx::getDataPath() + "main/data/" + file, ReplaceAll(*UtilEx::readText(file), "901", "2"));
  ASSERT_TRUE(RunUntilPlaying());
  Gm("@fuben 41 2");
  Wait(3.5);  // Till the dungeon's doors have opened.
  ASSERT_EQ(Scene::Instance().GetFuBenId(), 41);
  EXPECT_THAT(Icon(), testing::HasSubstr("atk_mode_1")) << "shown without a request";
  // The second tap shows that the refusal holds once the team mode is set, and that no choice list
  // opens then either.
  for (int tap = 0; tap < 2; ++tap) {
    Tap("layout_state");
    Wait(0.3);
    EXPECT_TRUE(Shows("组队副本中只能使用组队模式"));
    EXPECT_FALSE(Find("layout_atk_mode")) << "no choice";
    EXPECT_EQ(Mode(), 1) << "the team mode was asked for";
  }
}

}  // namespace
}  // namespace tavo
