/*
 * Checks the skill wheel: which cells show, where the arc comes to rest, how taps, drags and
 * swipes are told apart, and how cool-downs, items and an armed area skill appear. The tests act
 * through touches, server messages or direct calls on the bar, and read the outcome from the
 * cells, the hint texts and the global events. The waits between steps let the game run, so
 * timers, animations and sandbox answers are through before a check. The final suite plays the
 * attack cell once for each profession.
 */
#include "game/mainui/mainui_skill_bar.h"
#include "base/clock.h"
#include "base/direction.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/widgets/x_image.h"
#include "game/bag/bag_data.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/setting/setting_ctrl.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using testing::ElementsAre;

constexpr int kPotion = 5937;       // Cool-down group 1, 1 s.
constexpr int kOtherPotion = 5938;  // The same group.

class SkillWheel : public PlayingTest {
 protected:
  // Looked up afresh on each call, so a test holds no wheel before the login has built the main
  // view.
  static MainuiSkillBar& Wheel() { return *MainuiCtrl::GetView().FindPart<MainuiSkillBar>(); }
  static MainuiSkillItem& Cell(int index) { return Wheel().GetCell(index); }
  // The centre is where the cell stands at the time of the call. Once the wheel turns, a point
  // taken earlier no longer follows the cell.
  static Vec2 CellAt(int index) { return Cell(index).GetMtView().TextureLayout()->getWorldBoundingBox().Center(); }
  // Goes through the settings and not through the cell, so the wheel has to take up the change by
  // itself.
  static void PutOnBar(SkillBarEntry entry, int button) {
    SettingCtrl::Instance().SetOneShowSkill(entry, HOT_KEY::SkillBar(button));
  }
};

TEST_F(SkillWheel, ShowsTheSkillBarButtonsOnAnArc) {
  Wait(1);
  // Stops the test here if the cell is empty, as the next line reads through the pointer.
  ASSERT_TRUE(Cell(1).GetData());
  EXPECT_EQ(Cell(1).GetData()->id, 4);
  EXPECT_FALSE(Cell(3).GetData());
  // At rest the arc has five cells in view; 6 to 8 wait beyond its end until the wheel is turned.
  for (int index = 1; index <= 5; ++index) EXPECT_TRUE(Cell(index).GetMtView().isVisible()) << index;
  for (int index = 6; index <= 8; ++index) EXPECT_FALSE(Cell(index).GetMtView().isVisible()) << index;
  // Both points fit a circle of radius 160 about (-82, 95), to within about a hundredth. At 18°
  // that is -82 + 152.17 = 70.17 across and 95 + 49.44 = 144.44 up.
  EXPECT_EQ(MainuiSkillBar::CalcPosByAngle(18), Vec2(70.16f, 144.44f));
  EXPECT_EQ(MainuiSkillBar::CalcPosByAngle(234), Vec2(-176.05f, -34.45f));
  const Size screen = Director::getInstance().getWinSize();
  for (int index = 1; index <= 5; ++index) {
    const Rect box = Cell(index).GetMtView().TextureLayout()->getWorldBoundingBox();
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Right() <= screen.width && box.Top() <= screen.height)

        << "cell " << index << " stands whole on the screen";
  }
  Shot("skill_wheel");
}

// Needs no login, as the snap is worked out from the angle alone. The steps are 36° apart and the
// ends are 0 and -216, six steps on. Exactly halfway, -18 goes on to -36, while -17.9 falls back
// to 0; -54.1 is just past the halfway mark at -54 and so rests at -72. Angles outside the ends,
// such as -230 and 15, come back to the nearer end.
TEST(SkillWheelSnap, ComesToRestOnTheNearestStepWithinTheEnds) {
  const struct {
    float released, rest;
  } kCases[] = {{-17.9f, 0}, {-18, -36}, {-54.1f, -72}, {-230, -216}, {15, 0}, {-216, -216}};
  for (const auto& c : kCases) EXPECT_NEAR(MainuiSkillBar::GetSnapAngle(c.released), c.rest, 1e-4) << c.released;
}

TEST_F(SkillWheel, SwipingTheAttackCellWalksOutwardThroughTheMonsters) {
  Gm("@teleport 1 52 30");  // Out of the town's safe area.
  Wait(1);
  for (int i = 0; i < 3; ++i) Gm("@monster 1");
  Wait(1);
  std::vector<ObjId> picked;
  // Declared after the vector that its callback writes to, and so destroyed before it.
  const Handle listen = GlobalEventSystem().Bind(
      ObjectEventType::BE_SELECT, [&](SceneObj& obj, SelectSource) { picked.push_back(obj.GetObjId()); });
  const Vec2 attack = Wheel().GetCommonCell().GetMtView().TextureLayout()->getWorldBoundingBox().Center();
  // The limit itself counts as neither gesture: no monster is picked, and the attack that a tap
  // would try does not happen. The 60 pixel drags below are clearly over it.
  Drag(attack, attack + Vec2(0, -40));
  EXPECT_TRUE(picked.empty()) << "exactly 40 pixels is no swipe";
  EXPECT_FALSE(Shows("附近没有可攻击的目标")) << "nor a tap";
  for (int swipe = 0; swipe < 3; ++swipe) Drag(attack, attack + Vec2(0, -60));
  ASSERT_EQ(picked.size(), 3u);
  const Tile me = Scene::Instance().GetMainRole().GetLogicPos();
  const auto distance = [&](ObjId id) {
    // The squared distance is enough here, since it is only compared and never shown.
    return GameMath::GetSquaredDistance(me, Scene::Instance().GetObjectByObjId(id)->GetLogicPos());
  };
  EXPECT_EQ(std::set<ObjId>(picked.begin(), picked.end()).size(), 3u) << "three different ones";
  // Equal distances are allowed, as two monsters may stand equally far from the role.
  EXPECT_LE(distance(picked[0]), distance(picked[1]));
  EXPECT_LE(distance(picked[1]), distance(picked[2])) << "nearest first";

  // Once every enemy has been picked, the nearest comes again.
  size_t enemies = 0;
  // Counts with the scene's own enemy test, so that the number matches what an enemy pick may
  // choose from.
  for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::Monster)) {
    enemies += static_cast<bool>(Scene::Instance().IsEnemy(obj));
  }
  while (picked.size() < enemies) Wheel().SelectObj(SceneObjType::Monster, MainuiSkillBar::SelectType::Enemy);
  // As many different ids as there are enemies means that nobody was left out and nobody came
  // twice in the round.
  EXPECT_EQ(std::set<ObjId>(picked.begin(), picked.end()).size(), enemies);
  Wheel().SelectObj(SceneObjType::Monster, MainuiSkillBar::SelectType::Enemy);
  EXPECT_EQ(picked.back(), picked.front());
}

TEST_F(SkillWheel, ACoolDownCountsDownInWholeSeconds) {
  Wait(1);
  MainuiSkillItem& cell = Cell(1);
  // What is left is rounded up: 3.2 s reads 4s, and 0.25 s later the remaining 2.95 s reads 3s.
  // After 3.35 s in all the end has passed and the text is gone.
  cell.SetCDTime(NOW_TIME + 3.2);
  EXPECT_TRUE(Shows("4s"));
  Wait(0.25);
  EXPECT_TRUE(Shows("3s"));
  EXPECT_FALSE(Shows("4s"));
  Wait(3.1);
  EXPECT_FALSE(Shows("1s")) << "gone at the end";
  cell.SetCDTime(NOW_TIME + 2);
  EXPECT_TRUE(Shows("2s"));
  cell.SetCDTime(NOW_TIME - 1);
  EXPECT_FALSE(Shows("2s")) << "an end that has passed ends it at once";
}

TEST_F(SkillWheel, ADragTurnsTheArcToTheNearestStep) {
  Wait(1);
  // About the corner, cell 1 lies at a bearing of 108°: this drag turns it by about -23°.
  const Vec2 from = CellAt(1);
  // A turn of about -23° is past the halfway mark at -18°, so the wheel runs on to -36° and not
  // back to 0. That one step brings cell 6 into view.
  Drag(from, from + Vec2(100, -60), 0.4);
  Wait(1.5);
  EXPECT_FLOAT_EQ(Wheel().GetAngle(), -36);
  EXPECT_TRUE(Cell(6).GetMtView().isVisible());
  EXPECT_FALSE(ViewDef("Skill").IsOpen()) << "a drag is no tap";

  // Beyond the end the arc follows ever more slowly, and runs back on release.
  const Vec2 top = CellAt(2);
  Drag(top, top + Vec2(-150, -120), 0.4);
  Wait(2);
  EXPECT_FLOAT_EQ(Wheel().GetAngle(), 0);
}

// Cell 1 holds a skill that, with nothing to attack, says so when tapped.
TEST_F(SkillWheel, ADragOfThreeDegreesIsNoTapEvenWhenTheFingerComesBack) {
  Wait(1);
  Input& input = Input::getInstance();
  const Vec2 from = CellAt(1);
  input.touchBegan(1, from);
  Wait(0.1);
  input.touchMoved(1, from + Vec2(4, -2));  // a degree or so
  Wait(0.1);
  input.touchEnded(1, from + Vec2(4, -2));
  Wait(0.3);
  EXPECT_TRUE(Shows("附近没有可攻击的目标")) << "a small drag still taps";
  Wait(3);  // the hint goes

  input.touchBegan(1, from);
  Wait(0.1);
  input.touchMoved(1, from + Vec2(60, -40));
  Wait(0.1);
  // The finger ends exactly where it began, so the distance between start and end would look like
  // a tap. The wheel has to remember that it was dragged in between.
  input.touchMoved(1, from);
  Wait(0.1);
  input.touchEnded(1, from);
  Wait(0.3);
  EXPECT_FALSE(Shows("附近没有可攻击的目标")) << "once a drag, never a tap";
  Wait(1.5);
  EXPECT_FLOAT_EQ(Wheel().GetAngle(), 0) << "and the wheel comes back to its step";
}

TEST_F(SkillWheel, TwoQuickTapsOnAnEmptyCellOpenTheSkillSelection) {
  Gm("@level 15");  // the skill selection's level
  Wait(1);
  ASSERT_FALSE(Cell(3).GetData());
  Tap(CellAt(3));
  Wait(0.7);
  // Too late to pair with the first tap, this one starts a new pair, which the third tap
  // completes.
  Tap(CellAt(3));
  EXPECT_FALSE(ViewDef("Skill#SelectSkill").IsOpen()) << "the taps were too far apart";
  Tap(CellAt(3));
  Wait(1);
  EXPECT_TRUE(ViewDef("Skill#SelectSkill").IsOpen());
}

TEST_F(SkillWheel, AnItemCellCountsItsItemAndSharesItsCoolDownGroup) {
  sandbox::GiveItem(server(), role(), kPotion, 2);
  PutOnBar(SkillBarEntry::Item(kPotion), 3);
  // This potion is never given to the role, so its cell has a count of none but still shares the
  // cool-down.
  PutOnBar(SkillBarEntry::Item(kOtherPotion), 4);
  Wait(1);
  EXPECT_TRUE(Find("skill_cell4/img_skill")->isGrey()) << "none in the bag";

  // Any answer to a use starts the group's cool-down, a refusal as well.
  Push(SCUseItemResult{.item_id = kPotion, .result = 0});
  EXPECT_GT(Cell(3).GetCDEndTime(), NOW_TIME);
  EXPECT_GT(Cell(4).GetCDEndTime(), NOW_TIME) << "the same group";
  Wait(1.2);
  EXPECT_LE(Cell(3).GetCDEndTime(), NOW_TIME);

  // Read after the pushed answer, so that only the real use by the tap below can lower it by one.
  const double before = BagData::Instance().GetItemNumInBagById(kPotion);
  EXPECT_THAT(Texts(), Has(NumberText(before)));
  Tap(CellAt(3));
  Wait(0.2);
  EXPECT_GT(Cell(3).GetCDEndTime(), NOW_TIME);
  EXPECT_GT(Cell(4).GetCDEndTime(), NOW_TIME) << "the same group";
  EXPECT_THAT(Texts(), Has("1s"));
  Shot("skill_wheel_items");
  Wait(1.2);
  EXPECT_THAT(Texts(), testing::Not(Has("1s")));
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kPotion), before - 1);
}

TEST_F(SkillWheel, AnAreaSkillIsArmedByOneTapAndDisarmedByTheNext) {
  Gm("@level 30");
  Gm("@skill 14");
  PutOnBar(SkillBarEntry::Skill(14), 3);
  Wait(1);
  // Finds the picture again on each call, because arming and disarming change its path.
  const auto picture = [] {
    return Cell(3).GetMtView().TextureLayout()->findByName<XImage>("img_skill")->getTexturePath();
  };
  EXPECT_THAT(picture(), testing::HasSubstr("firewall_0"));
  // The result tells whether the skill is now armed: true for the first call, false for the
  // second, which takes it back.
  EXPECT_TRUE(MainuiSkillBar::OnUseSkill(14));
  EXPECT_EQ(MainuiData::GetAreaSkillId(), 14);
  EXPECT_THAT(picture(), testing::HasSubstr("firewall_1")) << "armed";
  EXPECT_FALSE(MainuiSkillBar::OnUseSkill(14));
  EXPECT_EQ(MainuiData::GetAreaSkillId(), 0);
  EXPECT_THAT(picture(), testing::HasSubstr("firewall_0"));
  // Armed once more, so that the change to another button, 5, is what clears it.
  MainuiSkillBar::OnUseSkill(14);
  PutOnBar(SkillBarEntry::Skill(4), 5);
  EXPECT_EQ(MainuiData::GetAreaSkillId(), 0) << "any change of the bar disarms it";
}

TEST_F(SkillWheel, TheJoystickAndASkillAreHeldAtOnce) {
  Wait(1);
  const Tile start = Scene::Instance().GetMainRole().GetServerPos();
  std::vector<int> touched;
  const Handle listen = GlobalEventSystem().Bind(OtherEventType::USER_TOUCH_SKILL_ICON,
                                                 [&](int phase, int) { touched.push_back(phase); });
  Input& input = Input::getInstance();
  // Finger 1 holds the joystick to the right throughout, and finger 2 presses the skill. Phase 1
  // is reported on the press and phase 2 on the release, so a lone 1 after a whole second means
  // that the walking finger has not ended the hold.
  input.touchBegan(1, {500, 300});
  Wait(0.2);
  input.touchMoved(1, {560, 300});
  Wait(0.3);
  input.touchBegan(2, CellAt(1));
  Wait(1);
  EXPECT_THAT(touched, ElementsAre(1)) << "the skill is held";
  EXPECT_GT(Scene::Instance().GetMainRole().GetServerPos().x, start.x) << "while the role walks";
  input.touchEnded(2, CellAt(1));
  Wait(0.1);
  EXPECT_THAT(touched, ElementsAre(1, 2));
  EXPECT_TRUE(Shows("附近没有可攻击的目标")) << "the held skill was tapped";
  input.touchEnded(1, {560, 300});
  Wait(0.5);
}

TEST_F(SkillWheel, ASkillWithoutATargetSaysSo) {
  Wait(1);
  // Skill 4 is the one in cell 1, so this call and the tap below try the same skill.
  EXPECT_FALSE(MainuiSkillBar::OnUseSkill(4));
  EXPECT_FALSE(MainuiSkillBar::OnUseSkill(999)) << "not learned";
  Tap(CellAt(1));
  EXPECT_TRUE(Shows("附近没有可攻击的目标"));
}

// The attack cell makes the profession's basic attack with its own skill while that is ready: 3 for the first
// profession, 12 for the second (14 only when it is armed), 22 for the third.
class SkillWheelProfession : public LoginTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SkillWheelProfession, TheAttackCellMakesTheProfessionsBasicAttack) {
  const auto [prof, skill] = GetParam();
  // The login happens here and not in a set-up step, because the profession comes from the
  // parameter.
  ASSERT_TRUE(Play({.prof = prof}));
  Gm("@teleport 1 52 30");  // Out of the town's safe area.
  Wait(1);
  Gm("@monster 1");
  Wait(1);
  std::vector<int> used;
  const Handle listen =
      GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_USE_SKILL, [&](int skill_id) { used.push_back(skill_id); });
  MainuiSkillBar& wheel = *MainuiCtrl::GetView().FindPart<MainuiSkillBar>();
  const Vec2 attack = wheel.GetCommonCell().GetMtView().TextureLayout()->getWorldBoundingBox().Center();
  Tap(attack);
  Wait(0.5);
  // Reading the front of an empty vector is undefined, so the test stops here if no skill was
  // used.
  ASSERT_FALSE(used.empty());
  EXPECT_EQ(used.front(), skill);
  if (prof != 1) return;
  // While skill 3 cools down the first profession attacks all the same, with the plain attack.
  used.clear();
  // The first tap has just used skill 3, so this one falls within its cool-down and reports skill
  // 0.
  Tap(attack);
  Wait(0.5);
  ASSERT_FALSE(used.empty());
  EXPECT_EQ(used.front(), 0);
}

INSTANTIATE_TEST_SUITE_P(Professions, SkillWheelProfession, testing::Values(std::pair(1, 3), std::pair(2, 12), std::pair(3, 22)));

}  // namespace
}  // namespace tavo
