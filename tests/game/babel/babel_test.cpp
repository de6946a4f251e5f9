/*
 * Exercises the tower from plain arithmetic up to whole fights. The first tests call the floor and
 * wheel calculations directly. The rest use the recorded-play fixture and reach a state in one of
 * two ways: Deliver hands a server message to the client alone, while a Gm command or a sent
 * request goes through the scripted server, so both sides agree. They then read back BabelData,
 * the open windows, the scene and the list of sent messages. Tests that fight wait for the tower's
 * scene before they order the win.
 */
#include "config/fuben_cfg.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/babel/babel_ctrl.h"
#include "game/babel/babel_data.h"
#include "game/babel/babel_views.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_1.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

// The floors entered here share this scene, so its id tells only that the role is in the tower.
// Which floor it is on has to be read from FubenData's fuben id.
constexpr int kTowerScene = 906;

const KnownTables kTables{BabelTowerFubenConfig};

class Tower : public RecordedPlayTest {
 protected:
  // Floors count from one but layerlist counts from zero: floor 3 is layerlist[2].
  const BabelTable& table() { return Config(BabelTowerFubenConfig); }
};

TEST(TowerLevels, FloorsGroupByTenIntoHeavens) {
  // A full ten stays in its own heaven: 20 gives (20 - 1) / 10 + 1 = 2 and (20 - 1) % 10 + 1 = 10,
  // and 25 gives 3 and 5. Zero is the exception, as floor 0 of the first heaven, and no value at
  // all reads as floor 1.
  const std::pair<std::optional<int>, std::pair<int, int>> cases[] = {
      {std::nullopt, {1, 1}}, {0, {1, 0}}, {10, {1, 10}}, {11, {2, 1}}, {20, {2, 10}}, {25, {3, 5}}};
  for (const auto& [floors, split] : cases) {
    // The label -1 keeps the case with no value apart from the case of floor 0 in a failure
    // message.
    EXPECT_EQ(BabelData::GetChangeLevel(floors), split) << floors.value_or(-1);
  }
  EXPECT_EQ(BabelData::LevelText(25), "3重天5层");
}

TEST(TowerLevels, TheStackShowsFourFloorsAroundTheNextFromFloorZero) {
  struct Case {
    int cleared;
    int bottom;  // the floor of row 0; the rows above follow
  };
  // The bottom row is the next floor rounded down to a multiple of three: with 4 cleared the next
  // is 5, so the rows show 3 to 6. At the top the stack stops climbing: with 29 cleared the next
  // is 30, but the bottom stays at 27 so that row 3 holds the last floor.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 3}, {4, 3}, {5, 6}, {29, 27}, {30, 27}};
  for (const auto& [cleared, bottom] : cases) {
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(BabelData::StackFloor(row, cleared, 30), bottom + row) << cleared << " cleared, row " << row;
    }
  }
}

// Ten slots lie 36 degrees apart and slot n rests at (n - 1) * 36 + 15, so slot 10 rests at 9 * 36
// + 15 = 339. SpinOffset takes the slot and the arrow's present rotation, and gives the way
// forward to that rest, never a negative angle in these cases.
TEST(TowerWheel, TheArrowRestsFifteenDegreesIntoItsSlot) {
  EXPECT_DOUBLE_EQ(BabelTurnTableView::SpinOffset(1, 0), 15);
  EXPECT_DOUBLE_EQ(BabelTurnTableView::SpinOffset(10, 0), 339);
  // From slot 1's rest to slot 2: one slot on.
  EXPECT_DOUBLE_EQ(BabelTurnTableView::SpinOffset(2, 15), 36);
  // Backwards by a slot is nearly a whole turn on, and a rotation past a turn counts as its rest.
  EXPECT_DOUBLE_EQ(BabelTurnTableView::SpinOffset(1, 51), 324);
  EXPECT_DOUBLE_EQ(BabelTurnTableView::SpinOffset(2, 375), 36);
}

TEST_F(Tower, DrawsComeWithClearedFloorsAndNeverGoBelowNone) {
  // The counts below hold only for one draw per three floors, so another value in the table stops
  // the test here.
  ASSERT_EQ(table().needLayer, 3);
  // Seven floors give 7 / 3 = 2 draws, and one used leaves 1. With three used the difference would
  // be -1, which has to read as 0, in the reminder as well.
  Deliver(SCBabelData{.togguang_level = 7, .chingjiang_num = 1});
  EXPECT_EQ(BabelData::GetRemianChoujiangNum(), 1);
  EXPECT_EQ(BabelCtrl::GetRemindNum(RemindName::TongTiantaChouJiang), 1);
  Deliver(SCBabelData{.togguang_level = 7, .chingjiang_num = 3});
  EXPECT_EQ(BabelData::GetRemianChoujiangNum(), 0);
  EXPECT_EQ(BabelCtrl::GetRemindNum(RemindName::TongTiantaChouJiang), 0);

  // Nothing cleared: no sweep, whatever is left of the day's; then sweeps until the table's count.
  Deliver(SCBabelData{.sweep_num = 0, .togguang_level = 0});
  EXPECT_FALSE(BabelData::GetCanSweep());
  // One below the table's count is the last value that still allows a sweep; the count itself is
  // the first that refuses.
  Deliver(SCBabelData{.sweep_num = table().sweepCount - 1, .togguang_level = 2});
  EXPECT_TRUE(BabelData::GetCanSweep());
  Deliver(SCBabelData{.sweep_num = table().sweepCount, .togguang_level = 2});
  EXPECT_FALSE(BabelData::GetCanSweep());
}

TEST_F(Tower, TheWheelsFlagsAnnounceTheNewSlotOrTheEndOfARow) {
  std::vector<int> drawn;
  int rows_done = 0;
  const Handle a =
      GlobalEventSystem().Bind(BABEL_EVENET::CHOUJIANG_DATA_CHANGE, [&](int slot) { drawn.push_back(slot); });
  const Handle b = GlobalEventSystem().Bind(BABEL_EVENET::CHOUJIANG_LAST_DATA_CHANGE, [&] { ++rows_done; });
  // The first message after login, against a word of nothing drawn, names the lowest slot that is set.
  Deliver(SCBabelData{.togguang_level = 30, .reward_index = 0b10100});
  // Bit 0 stands for slot 1, so 0b10100 sets slots 3 and 5, and the lower one is announced. The
  // event counts slots from one, while GetRewardData counts them from zero.
  EXPECT_EQ(drawn, std::vector<int>{3});
  Deliver(SCBabelData{.togguang_level = 30, .reward_index = 0b10110});
  // Only bit 1 is new against the word before, so slot 2 is announced and slots 3 and 5 are not
  // repeated.
  EXPECT_EQ(drawn, (std::vector<int>{3, 2}));
  EXPECT_TRUE(BabelData::Instance().GetRewardData()[1]);
  EXPECT_FALSE(BabelData::Instance().GetRewardData()[0]);
  // Nine drawn, then the row is gone: the last draw, and no slot.
  Deliver(SCBabelData{.togguang_level = 30, .reward_index = 0b1111111110});
  // The nine-slot message sets new bits too and may announce a slot, so the list is emptied before
  // the message under test.
  drawn.clear();
  Deliver(SCBabelData{.togguang_level = 30, .had_chou_num = 1, .reward_index = 0});
  EXPECT_TRUE(drawn.empty());
  // The tenth draw arrives as an empty word, which cannot name its slot; the separate event is how
  // a listener learns that the row is finished.
  EXPECT_EQ(rows_done, 1);
}

TEST_F(Tower, RowsThatAreMissingFallBackToTheFirst) {
  const BabelTable::Layer& first = table().layerlist.front();
  // Neither 0 nor 999 has a row, and the lookups answer with the first row instead of nothing.
  // Mind the columns: GetSweepRewardByLevel gives awards, and GetEveryRewardByLevel gives
  // sweepAward.
  EXPECT_EQ(BabelData::GetSweepRewardByLevel(0), first.awards);
  EXPECT_EQ(BabelData::GetEveryRewardByLevel(999), first.sweepAward);
  EXPECT_EQ(BabelData::GetBossIdBylevel(999), first.boss->monId);
  // The wheel's row follows the rows drawn out, and stays at the last.
  Deliver(SCBabelData{.had_chou_num = 99});
  EXPECT_EQ(BabelData::GetCurShowList().front().award, table().Roulette.back().front().award);
}

TEST_F(Tower, ASecondControllerLeavesTheFirstInCharge) {
  BabelCtrl& ctrl = BabelCtrl::Instance();
  BabelData& data = BabelData::Instance();
  {
    const ExpectedError error("[BabelCtrl] attempt to create singleton twice!");
    const ExpectedError its_model("[BabelData] attempt to create singleton twice!");
    const ExpectedError its_windows("[ViewManager]:Attempt to create");
    const ExpectedError its_messages("协议重复注册");
    // Declared after the expected errors, so that they already stand while it is built and still
    // stand while it is destroyed, as locals go in reverse order.
    const BabelCtrl second;
    EXPECT_EQ(&BabelCtrl::Instance(), &ctrl);
  }
  EXPECT_EQ(&BabelData::Instance(), &data);
  // The second controller is gone by now. The message must still reach the first one's data, which
  // fails if the second took the registration with it.
  Deliver(SCBabelData{.togguang_level = 4});
  EXPECT_EQ(BabelData::GetTongguangLevel(), 4);
}

TEST_F(Tower, AWonFloorPicksUpItsDropsAndTheWinGoesOnToTheNextFloor) {
  // Two floors cleared make floor 3 the next, so the fight request opens layerlist[2].
  Gm("@babel 2");
  BabelCtrl::SendOpeateBabel(OperateType::Fighting);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kTowerScene; }, 5));
  Wait(0.5);
  EXPECT_TRUE(ViewDef("BabelFubenInfo").IsOpen());
  EXPECT_FALSE(MainuiCtrl::GetView().FindPart<MainuiSmallParts>()->Get("layout_task")->isVisible())
      << "the floor's panel takes the task tracker's room";
  EXPECT_TRUE(Shows("通天塔 第1重天 第3层"));
  EXPECT_TRUE(BabelCtrl::Instance().IsRunning());
  EXPECT_EQ(FubenData::Instance().GetFubenId(), table().layerlist[2].fbId);

  // Hurt counts while the floor's time runs.
  BabelCtrl::OnHurtChange(500);
  Wait(1);
  EXPECT_GT(BabelCtrl::Instance().GetTrialDps(), 0);

  // Without a boss seen here, the empty monster list after the win would prove nothing.
  ASSERT_FALSE(Scene::Instance().GetMonsterList().empty()) << "the floor's boss stands";
  Gm("@babel win");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelSuccess").IsOpen(); }, 5));
  Wait(0.3);
  EXPECT_TRUE(Scene::Instance().GetMonsterList().empty()) << "no boss of the floor won stands on";
  EXPECT_FALSE(BabelCtrl::Instance().IsRunning()) << "the win ends the floor's time at once";
  BabelCtrl::OnHurtChange(500);
  // Zero also means that the 500 counted before the win is no longer shown.
  EXPECT_EQ(BabelCtrl::Instance().GetTrialDps(), 0) << "no hurt counts after the win";
  EXPECT_EQ(BabelData::GetTongguangLevel(), 3);
  EXPECT_TRUE(Shows("(3)"));
  EXPECT_THAT(ShownTexts(*Find("ph_award_list")), testing::IsEmpty()) << "every drop shows as one, coins as well";
  ASSERT_TRUE(Find("ph_award_list/item_1"));

  // Drops the messages of the fight, so that the list below holds only what the box sends by
  // itself.
  net().Clear();
  // With the 0.3 seconds already waited this ends at least 0.1 seconds past the countdown, so the
  // box has closed without a tap.
  Wait(BabelSuccessView::kSeconds - 0.2);
  EXPECT_FALSE(ViewDef("BabelSuccess").IsOpen());
  // The role may still step about the cleared floor while the box counts down; what it asks of the tower is in order.
  std::vector<MsgType> asked = net().SentTypes();
  std::erase(asked, CSMoveReq::msg_type);
  EXPECT_THAT(asked, testing::ElementsAre(CSOutFubenReq::msg_type, CSOpenrateBabel::msg_type))
      << "continuing leaves, then asks for the next floor";
  // The next floor has the same scene id, so only the fuben id can show that the role has moved
  // on.
  ASSERT_TRUE(RunUntil([&] { return FubenData::Instance().GetFubenId() == table().layerlist[3].fbId; }, 5));
  EXPECT_TRUE(BabelCtrl::Instance().IsRunning());
}

TEST_F(Tower, LeavingTheWinSendsOnlyTheLeaveAndTakesTheRoleBack) {
  // Read before the fight, because the scene id changes on entering the floor.
  const int town = Scene::Instance().GetSceneId();
  BabelCtrl::SendOpeateBabel(OperateType::Fighting);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kTowerScene; }, 5));
  Gm("@babel win");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelSuccess").IsOpen(); }, 5));
  Wait(0.3);
  net().Clear();
  // The tap differs from the countdown in what follows the leave: no request for the next floor
  // may be sent.
  Tap("layout_receive");
  EXPECT_THAT(net().SentTypes(), testing::ElementsAre(CSOutFubenReq::msg_type));
  EXPECT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() == town; }, 5)) << "back where it came from";
}

TEST_F(Tower, ALongHaulShowsWholeLinesAndABarThatSaysItScrolls) {
  BabelCtrl::SendOpeateBabel(OperateType::Fighting);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kTowerScene; }, 5));
  Gm("@babel win");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelSuccess").IsOpen(); }, 5));
  auto* win = dynamic_cast<BabelSuccessView*>(ViewDef("BabelSuccess").view_obj);
  ASSERT_TRUE(win);
  // A piece of equipment wears its order's badge on its cell's top edge: one heads the first line, one the fourth.
  constexpr int kNecklace = 7021;
  // Three cells go to a line, so eleven awards make four lines of 3, 3, 3 and 2. Index 0 heads the
  // first line and index 9 the fourth.
  std::vector<Award> haul(11, Award{.id = 0, .count = 540});
  haul[0].id = haul[9].id = kNecklace;
  win->SetReward(haul);
  // The box is already open with its own drops; the flush after SetReward makes it show this haul.
  win->Flush();
  Wait(0.3);
  // Climbs from a cell to the nearest scroll view above it. If there is none the pointer ends as
  // null and the assertion after the loop stops the test.
  const Node* grid = Find("ph_award_list/item_1").get();
  while (grid && !dynamic_cast<const XScrollView*>(grid)) grid = grid->getParent();
  ASSERT_TRUE(grid);
  const auto& view = static_cast<const XScrollView&>(*grid);
  // Items 1 and 4 head neighbouring lines, and y grows upwards, so the difference is the positive
  // height of one line with its gap.
  const float line = Find("ph_award_list/item_1")->getPositionY() - Find("ph_award_list/item_4")->getPositionY();
  const float lines = view.getContentSize().height / line;
  EXPECT_GE(lines, 3) << "three lines in sight";
  EXPECT_FLOAT_EQ(lines, std::round(lines)) << "no line cut through its cells";
  EXPECT_FALSE(view.getScrollBarThumb().IsEmpty()) << "a bar says a fourth line follows";

  // Both corners are converted, not just the origin, so that the rectangle has its size on the
  // screen even if a parent is scaled.
  const Vec2 low = view.convertToWorldSpace({0, 0});
  const Vec2 high = view.convertToWorldSpace({view.getContentSize().width, view.getContentSize().height});
  const Rect shown{low.x, low.y, high.x - low.x, high.y - low.y};
  int badges = 0;
  for (const auto& [name, box] : ShownPictureBoxes(*Find("ph_award_list"))) {
    if (name != "equip_type_99") continue;
    ++badges;
    // Only the vertical edges matter: a badge lies wholly between them or does not touch the view
    // at all.
    const bool inside = box.y >= shown.y && box.Top() <= shown.Top();
    EXPECT_TRUE(inside || !box.Intersects(shown)) << "a badge cut by the grid's edge, at " << box.y;
  }
  // Without this count the loop would pass when it met no badge. Both count, even the one on the
  // fourth line, which may be out of sight.
  EXPECT_EQ(badges, 2);
  Shot("babel_long_haul");
}

// A role that leaves the floor while its drops fly to it gets no success box, which would lead out of a floor it left.
TEST_F(Tower, LeavingTheFloorWhileItsDropsFlyOpensNoSuccessBox) {
  BabelCtrl::SendOpeateBabel(OperateType::Fighting);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kTowerScene; }, 5));
  Wait(0.5);
  Gm("@babel win");
  // Follows the win with no wait between, so the role leaves before the drops have reached it.
  Gm("@teleport 2");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 2; }, 5));
  // Gives a late box time to open; checking at once would pass too early.
  Wait(2);
  EXPECT_FALSE(ViewDef("BabelSuccess").IsOpen());
  EXPECT_EQ(BabelData::GetTongguangLevel(), 1) << "the win itself counts";
}

TEST_F(Tower, TheHudsIconRowsFoldOnAFloorAndComeBackOutsideTheTower) {
  const auto rows_up = [] { return MainuiCtrl::GetView().FindPart<MainUiIconbar>()->IsArrowUp(); };
  const int town = Scene::Instance().GetSceneId();
  // The rows must be up at the start, or finding them folded on the floor would say nothing about
  // the floor.
  ASSERT_TRUE(rows_up());
  BabelCtrl::SendOpeateBabel(OperateType::Fighting);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kTowerScene; }, 5));
  Wait(0.5);
  EXPECT_FALSE(rows_up()) << "the floor folds them";
  Gm("@babel win");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelSuccess").IsOpen(); }, 5));
  Wait(0.3);
  Tap("layout_receive");
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() == town; }, 5));
  Wait(0.5);
  EXPECT_TRUE(rows_up()) << "back in town the rows show again";
}

TEST_F(Tower, TheFloorsTimeRunningOutLeavesTheDungeon) {
  BabelCtrl::SendOpeateBabel(OperateType::Fighting);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kTowerScene; }, 5));
  net().Clear();
  // Nothing is cleared, so the fight is on the first floor and its boss row gives the time limit.
  // The extra half second lets the leave go out.
  Wait(table().layerlist.front().boss->liveTime + 0.5);
  EXPECT_EQ(net().Take<CSOutFubenReq>().size(), 1u);
  EXPECT_FALSE(BabelCtrl::Instance().IsRunning());
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() != kTowerScene; }, 5));
}

TEST_F(Tower, ARefusedDrawGivesTheButtonBackWhenTheHoldLapses) {
  // The server's word differs from the client's: it answers nothing.
  Deliver(SCBabelData{.togguang_level = 6});
  ViewDef("BabelTurnTable").Open();
  Wait(0.5);
  const auto button = std::dynamic_pointer_cast<XButton>(Find("btn_draw"));
  ASSERT_TRUE(button);
  Tap("btn_draw");
  EXPECT_EQ(net().Take<CSOpenrateBabel>().size(), 1u);
  EXPECT_FALSE(button->isEnabled());
  // Outlasts the hold that the tap put on the button. As no answer comes, only the lapse can
  // enable it again.
  Wait(5.5);
  EXPECT_TRUE(button->isEnabled());

  // With no draw left only the hint shows.
  Deliver(SCBabelData{.togguang_level = 6, .chingjiang_num = 2});
  Tap("btn_draw");
  EXPECT_TRUE(net().Take<CSOpenrateBabel>().empty());
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(Tower, ADrawSpinsOntoTheSlotAndStampsIt) {
  // Set on the server, unlike a delivered message, so the draw is answered; three floors give
  // exactly one.
  Gm("@babel 3");
  Wait(0.3);
  ViewDef("BabelTurnTable").Open();
  Wait(0.5);
  Tap("btn_draw");
  Wait(1);
  const BabelData::Flags& drawn = BabelData::Instance().GetRewardData();
  // With no flag set, find gives the end and the slot comes out past the last one, which the next
  // line catches. The flag is set as soon as the answer comes, well before the arrow stops.
  const auto slot = std::find(drawn.begin(), drawn.end(), true) - drawn.begin() + 1;
  ASSERT_LE(slot, BabelData::kWheelSlots);
  const auto button = std::dynamic_pointer_cast<XButton>(Find("btn_draw"));
  EXPECT_FALSE(button->isEnabled()) << "the arrow still turns";
  Wait(8);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(Find("stamp" + std::to_string(slot))->isVisible());
  // The arrow may make whole turns on its way, so only the rest of its rotation is compared: slot
  // 4 must stand at 3 * 36 + 15 = 123 degrees.
  EXPECT_NEAR(std::fmod(Find("img_arrow")->getRotation(), 360), (slot - 1) * 36 + 15, 0.5);
  EXPECT_TRUE(Shows("剩余抽奖次数："));
}

TEST_F(Tower, TheSweepWindowTakesOneSweepWhileTheDotCountsTheTablesSweeps) {
  ViewDef("BabelEveryTable").Open();
  Wait(0.5);
  const NodePtr hidden = Find("btn_get");
  // The button may be absent or merely invisible; either will do.
  EXPECT_TRUE(!hidden || !hidden->isVisible()) << "nothing cleared";
  ViewDef("BabelEveryTable").Close();

  Gm("@babel 4");
  Wait(0.3);
  ViewDef("BabelEveryTable").Open();
  Wait(0.5);
  const auto button = std::dynamic_pointer_cast<XButton>(Find("btn_get"));
  // With a single sweep in the table, GetCanSweep would already be false after the tap and the
  // last checks could not hold.
  ASSERT_GE(table().sweepCount, 2);
  ASSERT_TRUE(button->isEnabled());
  net().Clear();
  Tap("btn_get");
  Wait(0.5);
  EXPECT_EQ(net().Take<CSOpenrateBabel>().size(), 1u);
  EXPECT_EQ(BabelData::Instance().GetSweepNum(), 1);
  EXPECT_FALSE(button->isEnabled()) << "one sweep from this window";
  EXPECT_TRUE(BabelData::GetCanSweep()) << "the table allows more, and the dot says so";
  EXPECT_EQ(BabelCtrl::GetRemindNum(RemindName::TongTianTaSangdang), 1);
}

TEST_F(Tower, ThePageShowsTheNextFloorTheRankingAndItsDots) {
  Gm("@babel 3");
  Wait(0.3);
  ViewDef("Experiment#Babel").Open();
  Wait(1);
  EXPECT_TRUE(Shows("s1.玄机")) << "the scripted player who has climbed highest, as its record says";
  EXPECT_TRUE(Shows("1重天3层")) << "the role's own row";
  // Three floors cleared with nothing used yet leave a sweep and one draw, so both dots show.
  EXPECT_TRUE(Find("img_saodang_point")->isVisible());
  EXPECT_TRUE(Find("img_choujiang_point")->isVisible());
  Tap("btn_fight");
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kTowerScene; }, 5));
}

// The ranking window names the own place, or the rankings' not-ranked text.
TEST_F(Tower, TheRankingWindowNamesTheOwnPlaceOrSaysItIsNotRanked) {
  // A rank of 0 stands for no place. The window is closed after each pass, so that each rank is
  // checked on a fresh opening.
  for (const auto& [rank, shown] : {std::pair(4, "我的排名：4"), std::pair(0, "我的排名：未上榜")}) {
    Deliver(SCBabelRankingListData{.my_rank = rank});
    ViewDef("BabelRankTable").Open();
    Wait(0.5);
    const auto line = std::dynamic_pointer_cast<XText>(Find("text_my_rank"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getString(), shown);
    ViewDef("BabelRankTable").Close();
    Wait(0.3);
  }
}

TEST_F(Tower, TheFloorStackStartsAtFloorZeroLitAndMarkedWhileNothingIsCleared) {
  struct Case {
    int cleared;
    std::vector<std::string> bottom;  // the floor of the stack's lowest row, as pictures
    bool marked;                      // a row shows the last floor cleared
  };
  // The pictures spell heaven and floor, here 1 and 0 for floor zero. With 1 cleared the next
  // floor is 2, so the stack still starts at 0; with 3 cleared the next is 4 and it starts at 3,
  // the floor just cleared.
  const Case cases[] = {{0, {"img_num2_di", "img_num2_1", "img_num2_chong", "img_num2_0", "img_num2_cen"}, true},
                        {1, {"img_num2_di", "img_num2_1", "img_num2_chong", "img_num2_0", "img_num2_cen"}, true},
                        {3, {"img_num2_di", "img_num2_1", "img_num2_chong", "img_num2_3", "img_num2_cen"}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    Gm("@babel " + std::to_string(c.cleared));
    Wait(0.3);
    ViewDef("Experiment#Babel").Open();
    Wait(1);
    ASSERT_TRUE(Find("ph_list/item_4"));
    // The cells count from the top, so item_4 is the lowest of the four rows, which StackFloor
    // calls row 0.
    const std::vector<std::string> shown = ShownPictures(*Find("ph_list/item_4/rich_level"));
    EXPECT_EQ(shown, c.bottom);
    EXPECT_EQ(Find("img_max_level") != nullptr, c.marked);
    EXPECT_EQ(FindAll("img_select").size(), 1u) << "the next floor";
    // Closes the whole window and not just its tab, so that the next case opens the page anew with
    // its own count.
    ViewDef("Experiment").Close();
    Wait(0.5);
  }
}

}  // namespace
}  // namespace tavo
