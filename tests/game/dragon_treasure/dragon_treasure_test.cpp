// The dragon treasure: the reels page of act 62 on staged data, its jackpot, times-award and preview windows, and the
// sandbox's rules for plays, claims and openings.
#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/draw/dragon_treasure_data.h"
#include "game/activity_brilliant/draw/dragon_treasure_view.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/dragon_treasure/dragon_treasure_ctrl.h"
#include "game/dragon_treasure/dragon_treasure_views.h"
#include "game/item/base_cell.h"
#include "gameui/tools/rich_text_util.h"
#include "tests/game/activity_brilliant/activities_fixture.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

// The activity that the staged data, the page lookup and the request filter share; all three must
// agree for a test to see its own traffic.
constexpr int kAct = 62;
// The item a play costs, one a time, as firstConsume in the configuration below sets it.
constexpr int kDrawItem = 8151;

std::string Pool(int n) {
  std::string pool;
  // The trailing comma is allowed by the table syntax, so the entries need no special case for the
  // last one.
  for (int k = 1; k <= n; ++k) pool += ItemAward(5937, k) + ", ";
  return pool;
}

// Reel 1 has one item, the others three; treasure 1 holds 20 awards, treasure 2 one.
std::string Configuration() {
  std::string twenty;
  for (int k = 1; k <= 20; ++k) twenty += ItemAward(5938, k) + ", ";
  // The arguments follow the order of the placeholders: four pools, then one award for 5 plays,
  // two for 10 and one for 30, then the 20 awards of treasure 1, the one of treasure 2 and the
  // draw item. A change to the text must keep this order.
  return Format(
      "{act_name = '龙之秘宝', act_desc = '说明#提示', pkg_type = 3, config = {slots = {{pood = {%s}}, {pood = {%s}}, "
      "{pood = {%s}}, {pood = {%s}}}, timesAward = {{times = 5, award = {%s}}, {times = 10, award = {%s, %s}}, "
      "{times = 30, award = {%s}}}, things = {{%s}, {%s}}, grade = {{firstConsume = {yb = 20, count = 1, id = %d}}}}}",
      Pool(1), Pool(3), Pool(3), Pool(3), ItemAward(5937, 1), ItemAward(6309, 1), ItemAward(352, 1), ItemAward(522, 1),
      twenty, ItemAward(522, 2), kDrawItem);
}

// Returns a bare field without outer braces, so a caller can put results beside it before closing
// the table. The last two numbers are the openings left of treasures 1 and 2. In the log, "@"
// parts the entries and "#" the fields of one entry.
std::string Record(int buy_times, int times_award, int opens_1, int opens_2, const std::string& log = "") {
  return Format("dragon_treasure_data = {buy_times = %d, times_award = %d, all_log = '%s', [1] = %d, [2] = %d}",
                buy_times, times_award, log, opens_1, opens_2);
}

// The index repeats that of the request answered: 1 for a play, 2 for a times-award claim, 3 for
// opening a treasure. A result other than 0 is a refusal.
SCActivityBrilliant Result(int index, std::string fields, int result = 0) {
  return {.type = 4, .act_id = kAct, .result = result, .activity_index = index, .act_result = std::move(fields)};
}

// Keeps only requests for this activity, so that traffic of other activities does not upset the
// counts the tests check.
std::vector<CSSendActivityBrillantReq> Sent(TestNet& net) {
  std::vector<CSSendActivityBrillantReq> requests;
  for (const auto& request : net.Take<CSSendActivityBrillantReq>()) {
    if (request.type == 4 && request.act_id == kAct) requests.push_back(request);
  }
  return requests;
}

// Whether the text element `text` of a rich text is red (ff2828).
bool ShownRed(const std::shared_ptr<XRichText>& rich, std::string_view text) {
  // The first element with exactly this text decides. A null rich text, or one without such an
  // element, gives false.
  for (int i = 0; rich && i < rich->getElementCount(); ++i) {
    const XRichElementText* element = rich->getTextElement(i);
    if (element && element->text == text) {
      return element->style.color.r == 0xff && element->style.color.g == 0x28 && element->style.color.b == 0x28;
    }
  }
  return false;
}

// A node that is missing counts as one that takes no touch.
bool Takes(const ActBaseView& page, std::string_view name) {
  const auto node = page.FindNode<Widget>(name);
  return node && node->isTouchEnabled();
}

class DragonTreasure : public Activities {
 protected:
  // Staging comes before this call, since the page is built from the configuration when it is
  // selected. A test that closes the window calls this again for the reopened page instead of
  // using the earlier reference.
  DragonTreasureView& Show() {
    ViewDef("ActivityBrilliant3").Open();
    Wait(1.5);
    Window(3).SelectActByActId(kAct);
    Wait(0.5);
    auto* page = dynamic_cast<DragonTreasureView*>(Window(3).PageOf(kAct));
    EXPECT_NE(page, nullptr);
    return *page;
  }
  static DragonTreasureData& State() { return DragonTreasureData::Instance(); }
};

TEST_F(DragonTreasure, ReelsRollToTheirTargetsAndComeToRestLeftToRight) {
  TestNet net;
  Stage(net, {{kAct, Configuration()}});
  // Three plays are already on record, but no results, so the reels have nothing to roll to yet.
  net.Deliver(Data(kAct, "{" + Record(3, 0, 0, 0) + "}"));
  DragonTreasureView& page = Show();
  ASSERT_EQ(page.Reels().size(), 4u);
  for (const auto* reel : page.Reels()) EXPECT_EQ(reel->ItemCellIndex(), 1) << "pool item 1 before any play";

  // A play sends its request and puts the bag on hold, so that won items are not announced while
  // the reels still roll; the hold ends with the last reel.
  page.OnPlay(1);
  const std::vector<CSSendActivityBrillantReq> sent = Sent(net);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 1);
  EXPECT_EQ(sent[0].act_tag, 1);
  EXPECT_TRUE(BagData::Instance().IsDaley());
  EXPECT_FALSE(State().GetShipIsVis()) << "button 1 animates";

  net.Deliver(
      Data(kAct, "{" + Record(4, 0, 0, 0) + ", dragon_treasure_results = {type = 1, index_list = {1, 3, 2, 1}}}"));
  Wait(0.1);
  // Setting the type to 0 marks the results as used, so a later record does not start the same
  // roll again.
  EXPECT_EQ(ActDrawState::Find()->GetDragonTreasureResults()["type"].AsInt(), 0) << "marked as started";
  for (const auto* reel : page.Reels()) EXPECT_TRUE(reel->IsRolling());

  // The reels stop left to right, each on its target; the last one ends the hold and frees the buttons.
  std::vector<int> stopped;
  // The reel with a single item is the special case: its one cell has to leave and come back, so a
  // second move started before the first ends would show up as two running actions.
  const NodePtr one_cell_reel = page.Reels()[0]->GetView()->findByName("scorll_view");
  ASSERT_TRUE(one_cell_reel);
  size_t most_moves = 0;
  // Polls every 0.05 s for at most 200 steps, 10 s in all, and ends early once four reels have
  // stopped.
  for (int step = 0; step < 200 && stopped.size() < 4; ++step) {
    Wait(0.05);
    for (const NodePtr& cell : one_cell_reel->getChildren()) {
      most_moves = std::max(most_moves, cell->getNumberOfRunningActions());
    }
    for (int r = 0; r < 4; ++r) {
      // The search keeps a reel that stays at rest from being added again at each later poll.
      if (!page.Reels()[static_cast<size_t>(r)]->IsRolling() && std::ranges::find(stopped, r + 1) == stopped.end()) {
        stopped.push_back(r + 1);
      }
    }
  }
  EXPECT_THAT(stopped, testing::ElementsAre(1, 2, 3, 4));
  const std::vector<int> targets{1, 3, 2, 1};
  for (size_t r = 0; r < 4; ++r) {
    const auto* reel = page.Reels()[r];
    EXPECT_EQ(reel->ItemCellIndex(), targets[r]) << "reel " << r + 1;
    // -1 means no target is pending any more.
    EXPECT_EQ(reel->RollToIndex(), -1);
    for (const double t : reel->StepTimes()) {
      // The small margin on both bounds absorbs floating-point rounding in the step times.
      EXPECT_GE(t, DragonTreasureView::PlayItem::MIN_ROLL_TIME - 1e-9);
      EXPECT_LE(t, DragonTreasureView::PlayItem::MAX_ROLL_TIME + 1e-9);
    }
  }
  EXPECT_EQ(page.Reels()[0]->StepTimes().size(), 2u) << "a pool of one passes its target at every step";
  EXPECT_EQ(most_moves, 1u) << "the one cell of a pool of one makes one move at a time";
  // The reel speeds up by 0.03 s from its first step to its second.
  EXPECT_DOUBLE_EQ(page.Reels()[1]->StepTimes()[0], 0.13);
  EXPECT_DOUBLE_EQ(page.Reels()[1]->StepTimes()[1], 0.1);
  EXPECT_FALSE(BagData::Instance().IsDaley());
  EXPECT_TRUE(Takes(page, "layout_play_1"));
  EXPECT_TRUE(Takes(page, "layout_play_2"));
  Shot("dragon_treasure_page");

  // Closing the window forgets the play: the reopened page shows pool item 1 on every reel.
  ViewDef("ActivityBrilliant3").Close();
  Wait(0.5);
  EXPECT_TRUE(State().GetShipIsVis()) << "closing forces the skip";
  EXPECT_TRUE(ActDrawState::Find()->GetDragonTreasureResults()["type"].IsNull());
  DragonTreasureView& again = Show();
  // The record has the same play count but no results, so nothing tells the reopened page which
  // items were won before.
  net.Deliver(Data(kAct, "{" + Record(4, 0, 0, 0) + "}"));
  Wait(0.2);
  for (const auto* reel : again.Reels()) EXPECT_EQ(reel->ItemCellIndex(), 1);
}

// The answer to a play carries the results; the data record that follows it need not, and leaves them.
TEST_F(DragonTreasure, TheAnswersResultsRollTheReelsWhenTheNextRecordHasNone) {
  TestNet net;
  Stage(net, {{kAct, Configuration()}});
  net.Deliver(Data(kAct, "{" + Record(3, 0, 0, 0) + "}"));
  DragonTreasureView& page = Show();
  page.OnPlay(1);
  // The results come in the answer here, while the record after it has no such field; if that
  // record cleared them, the reels would never start.
  net.Deliver(Result(1, "{dragon_treasure_results = {type = 1, index_list = {1, 2, 3, 1}}}"));
  net.Deliver(Data(kAct, "{" + Record(4, 0, 0, 0) + "}"));
  Wait(0.1);
  EXPECT_EQ(ActDrawState::Find()->GetDragonTreasureResults()["type"].AsInt(), 0) << "kept, and marked as started";
  for (const auto* reel : page.Reels()) EXPECT_TRUE(reel->IsRolling());
  // Waiting for reel 4 is enough, as the reels stop from left to right.
  ASSERT_TRUE(RunUntil([&page] { return !page.Reels()[3]->IsRolling(); }, 10));
  EXPECT_EQ(page.Reels()[2]->ItemCellIndex(), 3);

  // A later record without results changes nothing: the reels keep what they show.
  net.Deliver(Data(kAct, "{" + Record(4, 0, 0, 0) + "}"));
  Wait(0.1);
  EXPECT_FALSE(ActDrawState::Find()->GetDragonTreasureResults().IsNull());
  EXPECT_EQ(page.Reels()[2]->ItemCellIndex(), 3);
}

TEST_F(DragonTreasure, ASkippedPlayShowsTheItemsAtOnceAndABadTargetStopsItsReel) {
  TestNet net;
  Stage(net, {{kAct, Configuration()}});
  net.Deliver(Data(kAct, "{" + Record(3, 0, 0, 0) + "}"));
  // The tick chosen before the page was built is drawn by it.
  State().SetShipIsVis(true);
  DragonTreasureView& page = Show();
  EXPECT_TRUE(Visible("img_skip"));

  net.Deliver(
      Data(kAct, "{" + Record(4, 0, 0, 0) + ", dragon_treasure_results = {type = 1, index_list = {1, 2, 3, 1}}}"));
  Wait(0.1);
  // With the skip on, the reels go straight to their targets within one short wait, and the bag
  // hold is released as well.
  for (const auto* reel : page.Reels()) EXPECT_FALSE(reel->IsRolling());
  EXPECT_EQ(page.Reels()[2]->ItemCellIndex(), 3);
  EXPECT_FALSE(BagData::Instance().IsDaley());
  // The click turns the tick off both on the page and in the data.
  page.OnSkip();
  EXPECT_FALSE(Visible("img_skip"));
  EXPECT_FALSE(State().IsSkipTicked());

  // Button 2 skips whatever the tick says.
  page.OnPlay(2);
  ASSERT_EQ(Sent(net).at(0).act_tag, 2);
  EXPECT_TRUE(State().GetShipIsVis());
  page.OnPlay(1);
  EXPECT_FALSE(State().GetShipIsVis());

  // A target that the pool does not hold stops that reel at once, empty; the others go on and end the play.
  {
    LogCapture log;
    // Reel 2 holds three items, so target 9 does not exist, while targets 1, 2 and 1 of the other
    // reels do.
    net.Deliver(
        Data(kAct, "{" + Record(5, 0, 0, 0) + ", dragon_treasure_results = {type = 1, index_list = {1, 9, 2, 1}}}"));
    Wait(0.1);
    EXPECT_TRUE(log.Contains("has no item 9"));
  }
  EXPECT_FALSE(page.Reels()[1]->IsRolling());
  // An empty index and an empty cell tell a failed reel from one that rests on an item.
  EXPECT_EQ(page.Reels()[1]->ItemCellIndex(), std::nullopt);
  EXPECT_FALSE(page.Reels()[1]->Cell().GetData().has_value());
  EXPECT_TRUE(page.Reels()[3]->IsRolling());
  ASSERT_TRUE(RunUntil([&page] { return !page.Reels()[3]->IsRolling(); }, 10));
  // The reel that stopped early must not keep the play from ending, or the bag would stay on hold.
  EXPECT_FALSE(BagData::Instance().IsDaley());
}

TEST_F(DragonTreasure, TimesAwardsAndTreasuresShowTheirStateAndCountTheRedDot) {
  TestNet net;
  Stage(net, {{kAct, Configuration()}});
  // Ten plays with the first times award taken, no openings of treasure 1 and two of treasure 2.
  // This gives a taken, a due and an unreached box, and one treasure of each kind.
  net.Deliver(Data(kAct, "{" + Record(10, 1, 0, 2) + "}"));
  DragonTreasureView& page = Show();
  Wait(0.2);
  const auto times = page.TimesAwards();
  ASSERT_EQ(times.size(), 3u);
  EXPECT_TRUE(times[0]->Taken());
  EXPECT_FALSE(times[0]->DotShown());
  EXPECT_FALSE(times[1]->Taken());
  EXPECT_TRUE(times[1]->DotShown()) << "10 plays reach the award of 10";
  EXPECT_FALSE(times[2]->DotShown());
  const auto treasures = page.Treasures();
  ASSERT_EQ(treasures.size(), 2u);
  EXPECT_FALSE(treasures[0]->DotShown());
  EXPECT_TRUE(ShownRed(treasures[0]->FindNode<XRichText>("rich_count"), "0"));
  EXPECT_FALSE(ShownRed(treasures[1]->FindNode<XRichText>("rich_count"), "2"));
  EXPECT_TRUE(treasures[1]->DotShown());
  // The reminder is 1 although both a box and a treasure have something due, so it is not the
  // number of dots.
  EXPECT_EQ(ActRemindRules::GetDragonTreasureRemind(), 1);

  EXPECT_THAT(DragonTreasureView::TimesText(), testing::HasSubstr("10"));
  EXPECT_THAT(DragonTreasureView::ConsumeText(), testing::HasSubstr("{color;ff2828;0}")) << "no draw item held";
  // One play costs one item, so holding 2 turns the count from red to green.
  Gm("@additem " + std::to_string(kDrawItem) + " 2");
  ASSERT_TRUE(RunUntil([] { return BagData::Instance().GetItemNumInBagById(kDrawItem) == 2; }, 5));
  EXPECT_THAT(DragonTreasureView::ConsumeText(), testing::HasSubstr("{color;1eff00;2}"));

  // A box opens its window with the skip forced.
  Tap("ph_times_award/item_3/img_box");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("TimesTreasure").IsOpen());
  EXPECT_EQ(State().GetTimesTreasureIndex(), 3);
  EXPECT_TRUE(State().GetShipIsVis());
}

TEST_F(DragonTreasure, ASecondModelOrControllerIsReportedAndTakesOver) {
  // Turned on in the first object, so that reading false below proves the lookup now reaches the
  // new one.
  DragonTreasureData::Instance().SetShipIsVis(true);
  {
    // The inner scope ends the life of the second data object before the controller is made, which
    // brings a data object of its own.
    const ExpectedError twice("[DragonTreasureData]:Attempt to create singleton twice!");
    DragonTreasureData again;
    EXPECT_EQ(&DragonTreasureData::Instance(), &again);
    EXPECT_FALSE(DragonTreasureData::Instance().GetShipIsVis()) << "the new object starts without the skip";
  }
  // The object that took over is gone, so the new controller's own data object is the only one.
  const ExpectedError twice("[DragonTreasureCtrl]:Attempt to create singleton twice!");
  // The new controller also creates its windows a second time, which the view manager reports, so
  // that error has to be expected too.
  const ExpectedError its_windows("[ViewManager]:Attempt to create");
  DragonTreasureCtrl ctrl;
  EXPECT_EQ(&DragonTreasureCtrl::Instance(), &ctrl);
}

TEST_F(DragonTreasure, ThePageStandsBeforeItsConfigurationAndWithoutLists) {
  TestNet net;
  Stage(net, {{kAct, "{act_name = 'x', pkg_type = 3, config = {}}"}});
  net.Deliver(Data(kAct, "{}"));
  DragonTreasureView& page = Show();
  // The results arrive although no reels are configured, so the page has to pass over them without
  // touching a reel.
  net.Deliver(Data(kAct, "{dragon_treasure_results = {type = 1, index_list = {1, 2}}}"));
  Wait(0.2);
  EXPECT_TRUE(page.Reels().empty());
  EXPECT_THAT(DragonTreasureView::ConsumeText(), testing::HasSubstr("{color;ff2828;0}"));
}

// --- The windows

class DragonTreasureWindows : public DragonTreasure {
 protected:
  // The controller owns the window, so the reference stays usable while the window opens and
  // closes.
  TreasureJackpotView& Jackpot() { return DragonTreasureCtrl::Instance().TreasureView(); }
};

TEST_F(DragonTreasureWindows, TheJackpotOpensATreasureAndTheItemJumpsOutWhileTheButtonFollowsTheRecord) {
  TestNet net;
  Stage(net, {{kAct, Configuration()}});
  // One opening of treasure 1 is left. Of the three log entries, the second names award 30 where
  // treasure 1 holds 20, and the third names treasure 7 where there are two.
  net.Deliver(Data(kAct, "{" + Record(3, 0, 1, 0, "{image;x}#2#1#1@B#30#1#1@C#1#1#7") + "}"));
  Show();
  // The window shows the treasure chosen in the shared data, so the index is set before it opens.
  State().SetTreasureIndex(1);
  ViewDef("TreasureJackpot").Open();
  Wait(0.5);
  TreasureJackpotView& window = Jackpot();
  EXPECT_TRUE(Enabled("btn_open"));
  EXPECT_TRUE(window.Shaking());
  // All three entries count as rows, including the two that give no line of text.
  EXPECT_EQ(window.LogRows(), 3);
  // Kept as a baseline: comparing with it later tells whether the log was built again.
  const int fills = window.LogFills();

  // Names go in as plain text; a log entry of an award or treasure that is not configured is no line.
  EXPECT_THAT(TreasureJackpotView::LogItem::LineOf({"{image;x}", "2", "1", "1"}).value_or(""),
              testing::HasSubstr(RichTextUtil::Plain("{image;x}")));
  EXPECT_EQ(TreasureJackpotView::LogItem::LineOf({"B", "30", "1", "1"}), std::nullopt);
  EXPECT_EQ(TreasureJackpotView::LogItem::LineOf({"C", "1", "1", "7"}), std::nullopt);

  // A jump without an opening's results is refused; one for another treasure is ignored.
  {
    LogCapture log;
    // No opening has been answered yet, so there is no won item to show and the request is logged
    // and dropped.
    ViewDef("TreasureJackpot").Flush(0, "cell_run_action", Value::Object({{"index", 1}}));
    Wait(0.1);
    EXPECT_TRUE(log.Contains("非法调用物品跳出动作"));
  }
  EXPECT_FALSE(window.Jumping());

  // A click sends index 3 with the treasure's number as tag, turns the button off against a second
  // click, and holds the bag until the item has jumped out.
  window.OnOpenClick();
  const std::vector<CSSendActivityBrillantReq> sent = Sent(net);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 3);
  EXPECT_EQ(sent[0].act_tag, 1);
  EXPECT_FALSE(Enabled("btn_open"));
  EXPECT_TRUE(BagData::Instance().IsDaley());
  net.Deliver(Result(3, "{dragon_treasure_results = {type = 3, box_index = 2, item_index = 1}}"));
  Wait(0.1);
  EXPECT_FALSE(window.Jumping()) << "another treasure's opening";

  // The box index matches the treasure on show, so award 2 jumps out, the opened box replaces the
  // shaking one, and the hold lasts until the jump ends.
  net.Deliver(Result(3, "{dragon_treasure_results = {type = 3, box_index = 1, item_index = 2}}"));
  Wait(0.1);
  EXPECT_TRUE(window.Jumping());
  EXPECT_TRUE(Visible("img_box_open"));
  EXPECT_FALSE(window.Shaking());
  // The last opening is spent: when the jump ends the button stays off and the count reads 0.
  net.Deliver(Data(kAct, "{" + Record(3, 0, 0, 0, "{image;x}#2#1#1@B#30#1#1@C#1#1#7") + "}"));
  Wait(TreasureJackpotView::kJumpSeconds + 0.2);
  EXPECT_FALSE(window.Jumping());
  EXPECT_FALSE(Enabled("btn_open"));
  EXPECT_FALSE(BagData::Instance().IsDaley());
  EXPECT_TRUE(ShownRed(window.FindNode<XRichText>("rich_left_open_times"), "0"));
  EXPECT_EQ(window.LogFills(), fills) << "the same log text builds no rows again";
  Shot("dragon_treasure_jackpot");

  // A record that gives openings is followed at once by the count, the button, the shake and the log.
  net.Deliver(Data(kAct, "{" + Record(3, 0, 2, 0) + "}"));
  Wait(0.2);
  EXPECT_FALSE(ShownRed(window.FindNode<XRichText>("rich_left_open_times"), "0"));
  EXPECT_TRUE(window.Shaking());
  ASSERT_TRUE(Enabled("btn_open"));

  // A refused opening: once the bag lets go, the button follows the openings left again.
  window.OnOpenClick();
  // A refusal starts no jump, so nothing ends the hold early and it runs its full time. The button
  // is still off after 1 s and comes back once kHoldSeconds have passed, as two openings are left.
  net.Deliver(Result(3, "{}", 1));
  Wait(1);
  EXPECT_FALSE(Enabled("btn_open"));
  Wait(TreasureJackpotView::kHoldSeconds);
  EXPECT_TRUE(Enabled("btn_open"));
  EXPECT_GT(window.LogFills(), fills) << "a new log text";
}

TEST_F(DragonTreasureWindows, TheTimesAwardClaimsOnceReachedAndThePreviewShowsSixteen) {
  TestNet net;
  Stage(net, {{kAct, Configuration()}});
  net.Deliver(Data(kAct, "{" + Record(9, 0, 0, 0) + "}"));
  Show();
  State().SetTimesTreasureIndex(2);
  ViewDef("TimesTreasure").Open();
  Wait(0.5);
  TimesTreasureView& times = DragonTreasureCtrl::Instance().TimesView();
  // The award for 10 plays is the one configured with two items.
  EXPECT_EQ(times.ShownCells(), 2);
  EXPECT_FALSE(Enabled("btn_get")) << "9 plays of 10";
  Shot("dragon_treasure_times_award");
  ViewDef("TimesTreasure").Close();
  net.Deliver(Data(kAct, "{" + Record(10, 0, 0, 0) + "}"));
  Wait(0.2);
  // Award 1 needs 5 plays and 10 are made, so it can be claimed. It has one item, which lets the
  // check below see that the second cell from the earlier opening is hidden.
  State().SetTimesTreasureIndex(1);
  ViewDef("TimesTreasure").Open();
  Wait(0.5);
  EXPECT_EQ(times.ShownCells(), 1) << "cells are reused and the rest hidden";
  ASSERT_TRUE(Enabled("btn_get"));
  // Drops requests sent so far, so that the list read next holds just the claim.
  net.Take<CSSendActivityBrillantReq>();
  times.OnGet();
  const std::vector<CSSendActivityBrillantReq> sent = Sent(net);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 2);
  // The tag is the award's number, and claiming also closes the window.
  EXPECT_EQ(sent[0].act_tag, 1);
  EXPECT_FALSE(ViewDef("TimesTreasure").IsOpen());

  State().SetTreasureIndex(1);
  ViewDef("TreasureAwardPreview").Open();
  Wait(0.5);
  // Treasure 1 holds 20 awards, more than the preview shows, so the limit decides the number.
  EXPECT_EQ(DragonTreasureCtrl::Instance().PreviewView().ShownAwards(), TreasureAwardPreviewView::kMostShown);
  Shot("dragon_treasure_preview");
}

// --- The sandbox

TEST_F(DragonTreasure, TheSandboxPlaysForTheDrawItemAndOpensTheTreasuresItGives) {
  Gm("@actopen 62 3");
  Wait(1.5);
  // Exactly enough for three plays at one item each, so the bag must end at 0.
  Gm("@additem " + std::to_string(kDrawItem) + " 3");
  Wait(0.5);
  const auto buy_times = [] { return DragonTreasureData::BuyTimes(); };
  for (int k = 0; k < 3; ++k) {
    DragonTreasureData::Send(1, 2);
    // Each play is waited for before the next is sent, so the count rises by one at a time.
    ASSERT_TRUE(RunUntil([&] { return buy_times() == k + 1; }, 5));
  }
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kDrawItem), 0);
  EXPECT_EQ(DragonTreasureData::OpensLeft(1), 1) << "the third play gives treasure 1 an opening";

  // Opening spends the one opening that the third play gave, and it leaves one log entry.
  DragonTreasureData::Send(3, 1);
  ASSERT_TRUE(RunUntil([] { return DragonTreasureData::OpensLeft(1) == 0; }, 5));
  const auto log = DragonTreasureData::AllLog();
  ASSERT_TRUE(log);
  ASSERT_EQ(log->size(), 1u);
  EXPECT_EQ((*log)[0].index, "1");

  // The times award of 5 plays waits until the plays are made.
  DragonTreasureData::Send(2, 1);
  Wait(1);
  EXPECT_FALSE(DragonTreasureData::TimesAwardTaken(1));
  // The command sets the play count instead of adding to it: it goes from 3 to 5, not to 8. The
  // same claim as before then succeeds.
  Gm("@dragonplays 5");
  ASSERT_TRUE(RunUntil([&] { return buy_times() == 5; }, 5));
  DragonTreasureData::Send(2, 1);
  ASSERT_TRUE(RunUntil([] { return DragonTreasureData::TimesAwardTaken(1); }, 5));
}

}  // namespace
}  // namespace tavo
