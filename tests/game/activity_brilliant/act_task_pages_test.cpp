// The appraisal, card draw, score-task, degree, boss, hunt, money tree and fashion pages of the activity windows.
#include <algorithm>

#include "base/format.h"
#include "base/server_table.h"
#include "config/map_cfg.h"
#include "config/scene_config.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/activity_brilliant/task/act_boss_view.h"
#include "game/activity_brilliant/task/card_draw_page.h"
#include "game/activity_brilliant/task/classic_boss_view.h"
#include "game/activity_brilliant/task/degree_view.h"
#include "game/activity_brilliant/task/hunt_count_views.h"
#include "game/activity_brilliant/task/identification_view.h"
#include "game/activity_brilliant/task/score_task_draw_page.h"
#include "game/activity_brilliant/task/shi_zhuang_view.h"
#include "game/activity_brilliant/task/yaoqianshu_view.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "tests/game/activity_brilliant/activities_fixture.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kPill = 5937;  // items the client's tables know
// The price in the appraisal and the card draw. The other two ids appear among the prizes, so
// spending and winning do not touch the same item.
constexpr int kPotion = 5938;
constexpr int kBag = 352;

// Buttons are tried first because their caption is the title text and not a text node's string. A
// name that fits neither gives "", the same as a blank text.
std::string TextOf(const ActBaseView& page, std::string_view name) {
  if (const auto button = page.FindNode<XButton>(name)) return button->getTitleText();
  const auto text = page.FindNode<XText>(name);
  return text ? text->getString() : "";
}

// Every text the node shows, joined.
std::string ShownOf(const ActBaseView& page, std::string_view name) {
  // Rich text is drawn as several pieces, so a phrase may be split between them. Joining all the
  // pieces lets a test look for the phrase as a whole. A missing node gives "".
  const NodePtr node = page.FindNode(name);
  std::string all;
  if (node) {
    for (const std::string& text : ShownTexts(*node)) all += text;
  }
  return all;
}

// Fixture for pages fed by hand through TestNet as well as for those the sandbox serves. In the
// hand-fed tests nothing answers a request, so a state changes only when the test delivers the
// next record.
class TaskPages : public Activities {};

// --- Bad input

TEST_F(TaskPages, EveryPageStandsOnAnEmptyOrMisshapenConfigurationAndRecord) {
  TestNet net;
  const std::vector<int> acts = {1, 106, 49, 35, 51, 36, 15, 86, 6, 95, 74};
  std::vector<std::pair<int, std::string>> configs;
  for (const int act_id : acts) configs.push_back({act_id, "{act_name = 'x', config = {tasks = 3, monster = {4}}}"});
  Stage(net, configs);
  // Each field has the wrong type for the pages that read it: a string for the list of ranks and
  // for the sign bits, numbers for the lists of tasks and of boss counts.
  for (const int act_id : acts) net.Deliver(Data(act_id, "{rank_list = 'a', sign = 'b', task_list = 5, boss_num = 2}"));
  // The card draws always stand in window 5, each card entry a tab, named or not.
  ViewDef("ActivityBrilliant5").Open();
  Wait(1.5);
  Window(5).SelectActByActId(106);
  Wait(0.3);
  EXPECT_NE(Window(5).PageOf(106), nullptr);
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  for (const int act_id : acts) {
    // The card draw was already checked in window 5, where it lives whatever its pkg_type says.
    if (act_id == 106) continue;
    Window(1).SelectActByActId(act_id);
    Wait(0.3);
    ASSERT_NE(Window(1).PageOf(act_id), nullptr) << act_id;
  }
  // A result that names no prize opens the egg on an empty cell.
  Window(1).SelectActByActId(35);
  Wait(0.2);
  // The configuration has no prize 9, or any prize at all. The egg must still open, since the page
  // takes the result itself as the sign to show a prize.
  net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 35, .result = 0, .activity_index = 9});
  Wait(0.2);
  auto& degree = *dynamic_cast<DegreeView*>(Window(1).PageOf(35));
  EXPECT_TRUE(degree.PrizeShown());
  EXPECT_THAT(ShownPictures(*degree.GetView()), testing::Contains("act_34_1_open"));
}

// --- The gem appraisal

TEST_F(TaskPages, TheAppraisalPaysWithItemsOrTheGoldTickAndStopsItsAutomaticRunWhenShort) {
  TestNet net;
  // One appraisal costs 2 of the item or 20 gold. A top of 0 for the blessing would be the divisor
  // of the bar, so the page has to handle it apart from a normal value.
  Stage(net, {{1, "{act_name = '鉴宝', config = {Reel = {id = " + std::to_string(kPotion) +
                      ", count = 2, yb = 20}, nMaxBless = 0, exhibition = {" + ItemAward(kBag, 1) + "}}}"}});
  // The record is one string with "#" between a name and the item won. The second name holds
  // colour markup, which the page must print as it stands.
  net.Deliver(Data(1, "{now_bless_value = 40, ident_record_str = 'a#小还丹;{color;ff0000;坏}#金币袋'}"));
  Give(kPotion, 2);
  auto& page = Show<IdentificationView>(1, 1);
  EXPECT_EQ(TextOf(page, "lbl_num_count"), "40/0");
  EXPECT_EQ(page.FindNode<XLoadingBar>("prog9_sign_in")->getPercent(), 0) << "a top of 0 is an empty bar";
  EXPECT_EQ(TextOf(page, "lbl_gold_tip"), "材料不足,20元宝代替");
  EXPECT_EQ(TextOf(page, "btn_automatic"), "自动鉴宝");
  EXPECT_FALSE(page.GoldTicked());

  // Exactly the items needed: sent.
  page.OnClickOnceBtn();
  // Two are held and two are needed, so the comparison lets equality pass. The delivered requests
  // are not answered and take nothing from the bag, so the automatic run below can pay with the
  // same two.
  EXPECT_EQ(ActRequests(net, 1).size(), 1u);

  // Automatic: the first appraisal half a second after the tap, then every half second.
  page.AuthOnClickBtn();
  EXPECT_EQ(TextOf(page, "btn_automatic"), "取消自动");
  // Still short of the first half second, which proves that the tap itself sends nothing.
  Wait(0.3);
  EXPECT_TRUE(ActRequests(net, 1).empty());
  // 0.8 seconds have passed since the tap: the tick at 0.5 has sent its request and the one at 1.0
  // is still to come.
  Wait(0.5);
  EXPECT_EQ(ActRequests(net, 1).size(), 1u);

  // The items run out with the gold tick off: the next tick stops it.
  Gm("@clearbag");
  // Long enough for the next tick, which finds the bag empty. It must stop the run as well as skip
  // the request, or the button would go on offering to cancel.
  Wait(0.8);
  EXPECT_TRUE(ActRequests(net, 1).empty());
  EXPECT_FALSE(page.IsAuto());
  EXPECT_EQ(TextOf(page, "btn_automatic"), "自动鉴宝");

  // With the tick, gold pays and the automatic run goes on; closing the window ends it.
  page.ToggleGold();
  EXPECT_TRUE(page.GoldTicked());
  page.AuthOnClickBtn();
  // The ticks at 0.5 and 1.0 seconds fall into this wait, hence two requests.
  Wait(1.1);
  EXPECT_EQ(ActRequests(net, 1).size(), 2u);
  EXPECT_TRUE(page.IsAuto());
  // A run that outlived its window would go on spending gold unseen, so closing ends it and puts
  // the caption back.
  ViewDef("ActivityBrilliant1").Close();
  Wait(0.2);
  EXPECT_FALSE(page.IsAuto());
  EXPECT_EQ(TextOf(page, "btn_automatic"), "自动鉴宝");
}

TEST(TaskPageTexts, RecordNamesAndItemNamesArePlainText) {
  const std::string row = IdentificationView::RecordText("{color;ff0000;坏}", "小还丹");
  // The role's name must not reach the rich text parser as markup, or a player could colour or
  // break the record line. The next check makes sure that the name is still there in its plain
  // form.
  EXPECT_THAT(row, testing::Not(HasSubstr("{color;ff0000;坏}")));
  EXPECT_THAT(row, HasSubstr(RichTextUtil::Plain("{color;ff0000;坏}")));
}

// --- The card draw

TEST_F(TaskPages, TheCardDrawCountsTodaysDrawsPerCardAndSendsOnlyWhatThePriceCovers) {
  TestNet net;
  // The first card allows 5 draws a day plus 3 extra. Its first option has a price, its second has
  // none, and a third entry repeats the first card's name with another type, so that looking up a
  // card by name has two candidates.
  Stage(net, {{106,
               "{act_name = '抽奖', pkg_type = 5, config = {"
               "{cardname = '月卡', cardtype = 1, daymaxtms = 5, cardAddtms = 3, continuetms = {"
               "{tms = 1, consumes = {{type = 0, id = " +
                   std::to_string(kPotion) + ", count = 1}}}, {tms = 5}}, pools = {{show = 1, award = " +
                   ItemAward(kPill, 1) + "}, {show = 0, award = " + ItemAward(kBag, 1) +
                   "}}},"
                   "{cardname = '季卡', cardtype = 2, daymaxtms = 12},"
                   "{cardname = '月卡', cardtype = 3, daymaxtms = 1}}}"}});
  // The record is a bare list of the draws made today, placed by card type: 2 for type 1 and 20
  // for type 2. Type 3 has no entry.
  net.Deliver(Data(106, "{2, 20}"));
  // The flag adds the card's extra draws: 5 + 3 - 2 = 6 with it and 5 - 2 = 3 without. For type 2
  // the result 12 - 20 is raised to 0.
  EXPECT_EQ(Act_106_View::DrawsLeft(1, true), 6);
  EXPECT_EQ(Act_106_View::DrawsLeft(1, false), 3);
  EXPECT_EQ(Act_106_View::DrawsLeft(2, true), 0) << "more made than allowed";
  EXPECT_EQ(Act_106_View::DrawsLeft(3, false), 0) << "a card without a record has none left";
  EXPECT_EQ(Act_106_View::CardTypeOf("月卡"), 1) << "the first of two entries of one name";
  // An unknown name falls back to type 1, so the page still has a card to show.
  EXPECT_EQ(Act_106_View::CardTypeOf("无此卡"), 1);

  const ResPath::Folder images = ResPath::GetActivityBrilliant;
  // Type 2 allows 12 draws a day, drawn as one picture for each digit, 1 and 2, between fixed
  // pictures and the picture of the card type.
  EXPECT_THAT(Act_106_View::AllowancePictures(2),
              ElementsAre(images("act_106_1"), images("act_106_num_1"), images("act_106_num_2"), images("act_106_2"),
                          images("act_106_type_2"), images("act_106_3")));

  auto& page = Show<Act_106_View>(5, 106);
  EXPECT_EQ(page.CardType(), 1);
  EXPECT_THAT(ShownOf(page, "rich_3"), HasSubstr("可抽奖次数：3次"));
  EXPECT_EQ(TextOf(page, "btn_1"), "1连抽");
  // Option 2 has no consumes entry. A missing price is taken as a reason not to send, and not as a
  // free draw.
  page.OnBtn(2);
  EXPECT_TRUE(ActRequests(net, 106).empty()) << "an option without a price sends nothing";
  page.OnBtn(1);
  EXPECT_TRUE(ActRequests(net, 106).empty()) << "the item is short";
  // One potion is exactly the price of option 1, so the same call that sent nothing a moment ago
  // now goes out.
  Give(kPotion, 1);
  page.OnBtn(1);
  const auto sent = ActRequests(net, 106);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 1);
  EXPECT_EQ(sent[0].act_tag, 1);
}

// --- The score-task draw

TEST(TaskPageFormulas, TheScoreTaskStagesFinishAtTheLastAndOnlyAScoreAboveThePriceDraws) {
  // The arguments are the current stage and the number of stages. Reaching the last stage already
  // counts as finished, although draws may still be made in it.
  EXPECT_FALSE(Act_49_View::Finished(2, 3));
  EXPECT_TRUE(Act_49_View::Finished(3, 3)) << "the last stage reads as finished";
  EXPECT_TRUE(Act_49_View::Finished(4, 3));
  // After the stage and the number of stages come the draws made and the draws needed: 3 / 4 = 75
  // percent. A finished stage is full even with 0 draws made, a surplus is held at 100, and a need
  // of 0 is not divided by.
  EXPECT_EQ(Act_49_View::StagePercent(2, 3, 3, 4), 75);
  EXPECT_EQ(Act_49_View::StagePercent(4, 3, 0, 4), 100);
  EXPECT_EQ(Act_49_View::StagePercent(1, 3, 5, 4), 100);
  EXPECT_EQ(Act_49_View::StagePercent(1, 3, 5, 0), 0) << "no draws in a stage is an empty bar";
  EXPECT_TRUE(Act_49_View::CanDraw(101, 100));
  EXPECT_FALSE(Act_49_View::CanDraw(100, 100)) << "a score equal to the price does not draw";
  // Cell 1 sits 22.5 degrees left of the top, cell 3 below the middle on the right... and they go clockwise.
  const Vec2 one = Act_49_View::CellPosition({0, 0}, 1);
  // The point lies on a circle of radius 158: 158 * sin 22.5 = 60.46 to the left and 158 * cos
  // 22.5 = 145.97 up. A change to the wheel's radius changes both numbers.
  EXPECT_NEAR(one.x, -60.46, 0.01);
  EXPECT_NEAR(one.y, 145.97, 0.01);
  const Vec2 two = Act_49_View::CellPosition({0, 0}, 2);
  EXPECT_GT(two.x, 0);
  EXPECT_GT(two.y, 0);
}

TEST(TaskPageFormulas, AScoreTaskRowCountsMoneyForChargesAndReddensAFullTotal) {
  const auto row = [](int type, int64_t progress, int64_t gained, const char* cfg) {
    return ScoreTaskRow{type, progress, gained, *ParseServerTable(cfg, "test")};
  };
  struct Case {
    ScoreTaskRow row;
    const char* text;
  };
  // The first case is a charge, so its amounts are divided by the rate of 10 passed below: 1000
  // becomes 100 yuan and 500 becomes 50. The second takes its level from condition and turns red
  // at 400 of 400. The third has a type without a wording, so its first line is empty and the
  // counts remain.
  for (const Case& c : {
           Case{row(1, 500, 0, "{tarval = 1000, score = 100, maxscore = 500}"),
                "充值100元+100积分\n进度：50/100\n总积分：{color;1eff00;0/500}"},
           Case{row(5, 1, 400, "{tarval = 3, score = 40, maxscore = 400, condition = {60}}"),
                "击杀60级以上BOSS3个+40积分\n进度：1/3\n总积分：{color;ff2828;400/400}"},
           Case{row(17, 2, 0, "{tarval = 5, maxscore = 10}"), "\n进度：2/5\n总积分：{color;1eff00;0/10}"},
       }) {
    EXPECT_EQ(Act_49_View::TaskText(c.row, 10), c.text);
  }
}

TEST_F(TaskPages, TheScoreTaskPageGreysItsDrawUnderThePriceAndItsRowsLeadToTheirPlaces) {
  TestNet net;
  // Both stages are built from this one text, so they have the same prizes. The comparison of the
  // wheel before and after the stage change depends on that.
  const std::string stage = "{draw_score = 100, draw_max_tms = 4, awardlist = {{awards = {" + ItemAward(kPill, 1) +
                            "}}, {awards = {" + ItemAward(kBag, 2) + "}}}}";
  Stage(net, {{49, "{act_name = '积分', config = {item = " + std::to_string(kPill) +
                       ", tasks = {[1] = {tarval = 1000, score = 100, maxscore = 500}, [11] = {score = 60, maxscore "
                       "= 60}}, draw_awards = {" +
                       stage + ", " + stage + "}}}"}});
  // rank_list is keyed by task type, and each entry holds the progress and then the points gained.
  // sign is the current stage, sign_2 the draws made in it, and mine_num the score, here one above
  // the price of 100.
  net.Deliver(Data(49, "{rank_list = {[11] = {1, 60}, [1] = {500, 0}}, sign = 1, sign_2 = 3, mine_num = 101}"));
  auto& page = Show<Act_49_View>(1, 49);
  EXPECT_THAT(ShownOf(page, "rich_1"), HasSubstr("101/100"));
  EXPECT_TRUE(page.FindNode("layout_1")->isTouchEnabled()) << "a score above the price draws";
  EXPECT_THAT(ShownOf(page, "rich_2"), HasSubstr("3/4")) << "a stage before the last is not done";
  // The wheel's pictures without the bar's moving tail. The tail is there only while the bar runs,
  // so leaving it in would make two snapshots differ by their moment and not by their prizes.
  const auto prizes = [&page] {
    std::vector<std::string> shown = ShownPictures(*page.FindNode("layout_49"));
    std::erase(shown, "effect_ui_991");  // the bar's tail, while it runs
    return shown;
  };
  const std::vector<std::string> wheel = prizes();
  // The bar runs up to its value, so its percentage is read after the run: 3 of 4 draws, 75.
  Wait(1.5);
  EXPECT_EQ(page.FindNode<XLoadingBar>("prog9_1")->getPercent(), 75);
  page.OnBtn();
  EXPECT_EQ(ActRequests(net, 49).size(), 1u);

  // Every task type leads to a place the view tree knows, or to a teleport.
  for (int type = 1; type <= 16; ++type) {
    // Types without a teleport must name a view that exists, because a row with a wrong name would
    // close the window or do nothing when tapped. This covers the types 1 to 16 one by one.
    const Act_57_View::TaskGo go = Act_57_View::TaskGoOf(type);
    if (!go.fly) {
      EXPECT_NE(FindViewDef(go.view), nullptr) << type;
    }
  }
  const std::vector<ScoreTaskRow> rows = Act_49_View::TaskRows();
  ASSERT_EQ(rows.size(), 2u);
  // The record lists type 11 ahead of type 1, so the order comes from sorting and not from the
  // record.
  EXPECT_EQ(rows[0].type, 1) << "by ascending type";
  EXPECT_EQ(rows[1].gained, 60);

  net.Deliver(Data(49, "{sign = 1, sign_2 = 3, mine_num = 100}"));
  Wait(0.2);
  EXPECT_FALSE(page.FindNode("layout_1")->isTouchEnabled()) << "a score equal to the price does not draw";
  // At the last stage: done, a full bar, and the wheel still shows the last stage's prizes.
  net.Deliver(Data(49, "{sign = 2, sign_2 = 0, mine_num = 99}"));
  Wait(0.2);
  EXPECT_EQ(ShownOf(page, "rich_2"), "0/0");
  EXPECT_EQ(prizes(), wheel) << "the two stages have the same prizes";
  Wait(1.5);
  // sign = 2 is the last of two stages, so the bar is full although sign_2 is 0.
  EXPECT_EQ(page.FindNode<XLoadingBar>("prog9_1")->getPercent(), 100);

  // The type-11 row closes the window and teleports to point 20.
  net.Deliver(Data(49, "{rank_list = {[11] = {1, 60}}, sign = 1, mine_num = 0}"));
  Wait(0.5);
  // The record just delivered holds type 11 alone, so its row is the first item of the list. With
  // more types in the record the path would point at another row.
  Tap("ph_list/item_1/btn_1");
  Wait(0.3);
  const auto flights = net.Take<CSQuicklyTransmitReq>();
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].index, 20);
  EXPECT_FALSE(ViewDef("ActivityBrilliant1").IsOpen());

  // A task type that no table knows shows its progress lines and leads nowhere.
  net.Deliver(Data(49, "{rank_list = {[20] = {1, 0}}, sign = 1, mine_num = 0}"));
  // The window was closed by the teleport and has to be opened again. The earlier reference is not
  // used after this point.
  auto& again = Show<Act_49_View>(1, 49);
  Wait(0.5);
  EXPECT_THAT(ShownOf(again, "ph_list"), HasSubstr("进度"));
  Tap("ph_list/item_1/btn_1");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSQuicklyTransmitReq>().empty());
  EXPECT_TRUE(ViewDef("ActivityBrilliant1").IsOpen());
}

// The sandbox keeps the last stage current once it is reached, the state the page reads as finished, and draws in it
// until its own draws are made; then it refuses.
TEST_F(TaskPages, TheScoreTasksLastStageStaysCurrentUntilItsDrawsAreMade) {
  Gm("@actopen 49 3");
  Gm("@actscore 5000");
  Wait(1.5);
  // Both lambdas read the record afresh on each call, since every draw replaces it.
  const auto sign = [] { return ActivityBrilliantData::GetActData(49)["sign"].AsInt(); };
  const auto made = [] { return ActivityBrilliantData::GetActData(49)["sign_2"].AsInt(); };
  ASSERT_EQ(sign(), 1);
  // The first two stages take 3 draws each and the last takes 2, which makes 8. Each draw gets
  // half a second for its answer, so the next one is sent from the new state.
  for (int draw = 1; draw <= 8; ++draw) {
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ACT_49);
    Wait(0.5);
  }
  EXPECT_EQ(sign(), 3) << "3 + 3 draws open the last stage";
  EXPECT_EQ(made(), 2) << "and its 2 draws are made in it";
  // The ninth draw is judged by the score: a refused one must cost nothing, and the stage must not
  // move on to a fourth.
  const int64_t score = ActivityBrilliantData::GetMineNumByActId(49);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ACT_49);
  Wait(0.5);
  EXPECT_EQ(ActivityBrilliantData::GetMineNumByActId(49), score) << "a draw past the last is refused";
  EXPECT_EQ(sign(), 3);
}

// --- The degree eggs

TEST(TaskPageFormulas, ADegreeTaskDividesOnlyByWhatIsThere) {
  const auto task = [](int64_t score, int64_t most, int64_t mine) {
    return DegreeTask{.task_mine = Value(mine),
                      .task_content = Value::Object({{"score", score}, {"maxscore", most}, {"task_desc", "砍怪"}})};
  };
  const auto figures = DegreeView::TaskListItemRender::FiguresOf(task(10, 50, 30));
  // The counts are points divided by the points of one deed: 30 / 10 = 3 done out of 50 / 10 = 5,
  // which is 60 percent. With a score and a maximum of 0 all three figures are 0, and nothing is
  // divided.
  EXPECT_EQ(figures.done, 3);
  EXPECT_EQ(figures.counted, 5);
  EXPECT_EQ(figures.percent, 60);
  const auto none = DegreeView::TaskListItemRender::FiguresOf(task(0, 0, 30));
  EXPECT_EQ(none.done, 0);
  EXPECT_EQ(none.counted, 0);
  EXPECT_EQ(none.percent, 0);
  EXPECT_THAT(DegreeView::TaskListItemRender::Line(task(10, 50, 30)), HasSubstr("砍怪+10积分"));
  // A task whose points have reached the maximum is shown in red, the colour for a total that can
  // grow no further.
  EXPECT_THAT(DegreeView::TaskListItemRender::Line(task(10, 50, 50)), HasSubstr(COLORSTR::RED));
  // Points equal to the price are enough here, unlike the score-task draw, which needs more than
  // its price.
  EXPECT_TRUE(DegreeView::CanStrike(30, 30));
  EXPECT_FALSE(DegreeView::CanStrike(29, 30));
}

TEST_F(TaskPages, TheEggShakesThenStrikesShowsThePrizeWonAndClosesAgainOnTheNextVisit) {
  TestNet net;
  std::string tasks;
  for (int i = 1; i <= 5; ++i) tasks += Format("[%d] = {task_desc = '任务%d', score = 10, maxscore = 50},", i, i);
  // The second activity, 14, serves as another tab to leave for at the end. The second prize is
  // the one the result below names.
  Stage(net, {{35, "{act_name = '砸蛋', config = {draw_score = 30, tasks = {" + tasks +
                       "}, draw_awards = {{awards = {" + ItemAward(kPill, 3) + "}}, {awards = {{type = 0, id = " +
                       std::to_string(kBag) + ", count = 1, bind = 1, is_best = 1}}}}}}"},
              {14, "{act_name = '其他'}"}});
  std::string list;
  for (int i = 1; i <= 5; ++i) list += Format("{task_id = %d, task_mine = %d},", i, i * 10);
  net.Deliver(Data(35, "{task_list = {" + list + "}, all_mine = 30}"));
  net.Deliver(Data(14, "{}"));
  auto& page = Show<DegreeView>(1, 35);
  Wait(0.5);
  EXPECT_TRUE(ButtonOn(page, "btn_degree_zadan"));
  EXPECT_THAT(ShownOf(page, "rich_consume"), HasSubstr("30/30"));
  EXPECT_THAT(ShownPictures(*page.GetView()), testing::Contains("act_34_1")) << "the egg is closed";
  int boxes = 0;
  // starts_with gives a bool that is added as 0 or 1, so the sum counts the texts that begin a
  // task line.
  for (const std::string& text : ShownTexts(*page.GetView())) boxes += text.starts_with("任务");
  EXPECT_EQ(boxes, DegreeView::kTasks) << "five tasks, four boxes";

  page.OnClickEgg();
  // The strike is sent when the shaking ends, between 0.2 and 0.4 seconds after the tap. The two
  // short waits stand on either side of that moment.
  Wait(0.2);
  EXPECT_TRUE(ActRequests(net, 35).empty()) << "the egg is still shaking";
  Wait(0.2);
  EXPECT_EQ(ActRequests(net, 35).size(), 1u);
  net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 35, .result = 0, .activity_index = 2});
  Wait(0.2);
  EXPECT_TRUE(page.PrizeShown());
  // 29 is one short of the 30 a strike costs. The button therefore goes dark, while the prize
  // stays, because a record alone is no new result.
  net.Deliver(Data(35, "{task_list = {" + list + "}, all_mine = 29}"));
  Wait(0.2);
  EXPECT_TRUE(page.PrizeShown()) << "a refresh without a result keeps the prize";
  EXPECT_FALSE(ButtonOn(page, "btn_degree_zadan"));

  // Leaving the tab and coming back is a new visit, and it closes the egg.
  Window(1).SelectActByActId(14);
  Wait(0.2);
  Window(1).SelectActByActId(35);
  Wait(0.2);
  EXPECT_FALSE(page.PrizeShown());
}

// --- The classic bosses

TEST_F(TaskPages, ClassicBossGroupsFollowTheKillFlagsAndTheirRewardWordAndTurnTheirPages) {
  TestNet net;
  const std::string boss = "{id = 101, name = '野猪王', sceneName = '郊外'}";
  Stage(net, {{51, "{act_name = '经典', config = {monster = {{" + boss + ", " + boss + "}, {" + boss + ", " + boss +
                       ", " + boss + "}, {" + boss + "}}, awards = {{" + ItemAward(kPill, 1) + "}, {" +
                       ItemAward(kBag, 1) + "}}}}"}});
  // boss_num and boss_kill_tag hold one entry for each group, and the third group has none. In the
  // kill tag the bosses count from bit 0: 3 means that two are killed. In boss_awake_tag group n
  // reads bit n, so 2 marks group 1 and not group 2.
  net.Deliver(Data(51, "{boss_count = 2, boss_num = {2, 3}, boss_kill_tag = {0, 3}, boss_awake_tag = 2}"));
  const std::vector<ClassicBossGroup> groups = ClassicBossView::PageList();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].awake_sign, 1) << "bit 1 is group 1";
  // Group 1 has its awakening already, so it cannot be claimed again; the page shows the stamp for
  // it and a dark button.
  EXPECT_FALSE(groups[0].Claimable());
  EXPECT_EQ(groups[1].awake_sign, 0);
  EXPECT_EQ(groups[1].bosses[0].sign + groups[1].bosses[1].sign + groups[1].bosses[2].sign, 2);
  // Two of its three bosses are flagged, and that is enough for the claim; it does not wait for
  // the third.
  EXPECT_TRUE(groups[1].Claimable());
  EXPECT_EQ(groups[2].bosses[0].sign, 0) << "beyond the record: not killed";
  EXPECT_FALSE(groups[2].Claimable()) << "one boss never claims";

  auto& page = Show<ClassicBossView>(1, 51);
  Wait(0.5);
  EXPECT_EQ(page.CurrentPage(), 1);
  EXPECT_FALSE(ShownIn(page, "btn_left"));
  EXPECT_TRUE(ShownIn(page, "btn_right"));
  EXPECT_TRUE(ShownIn(page, "stamp_1"));
  EXPECT_FALSE(ButtonOn(page, "btn_getawake"));
  page.TurnPage(1);
  // Turning a page is animated, so the current page and its buttons are read after the turn has
  // ended.
  Wait(1);
  EXPECT_EQ(page.CurrentPage(), 2);
  EXPECT_TRUE(ShownIn(page, "btn_left"));
  EXPECT_TRUE(ButtonOn(page, "btn_getawake"));
  Tap("btn_getawake");
  const auto sent = ActRequests(net, 51);
  ASSERT_EQ(sent.size(), 1u);
  // The request carries the group's number, which is the same as the page number.
  EXPECT_EQ(sent[0].activity_index, 2);
  page.TurnPage(1);
  Wait(1);
  EXPECT_FALSE(ShownIn(page, "btn_right"));
  // The right arrow is hidden on the last page, but a call can still come, so the page must also
  // hold its own limit.
  page.TurnPage(1);
  Wait(0.5);
  EXPECT_EQ(page.CurrentPage(), 3) << "no page past the last";
}

// Each boss of the classic page is sent to the scene whose boss list holds it, as the boss panel of that scene shows.
TEST_F(TaskPages, TheClassicBossPageNamesTheSceneThatListsEachBoss) {
  Gm("@actopen 51 3");
  Wait(1.5);
  const std::vector<ClassicBossGroup> groups = ClassicBossView::PageList();
  ASSERT_FALSE(groups.empty());
  size_t listed = 0, bosses = 0;
  for (const ClassicBossGroup& group : groups) {
    for (const auto& boss : group.bosses) {
      ++bosses;
      // Every scene's list is searched, because the boss carries only a scene name of its own and
      // that name is what is being checked.
      for (const auto& [scene_id, labels] : Config(MapLabels).by_scene) {
        if (std::ranges::find(labels, boss.id, &BossLabel::BossId) == labels.end()) continue;
        const auto scene = ConfigManager::Instance().GetSceneConfig(scene_id);
        ASSERT_TRUE(scene) << scene_id;
        EXPECT_EQ(boss.scene_name, scene->name) << boss.name << " is listed in scene " << scene_id;
        ++listed;
      }
    }
  }
  EXPECT_GE(listed, 4u) << "the bosses of the boss lists";
  // listed grows by one for each list that holds a boss. Since the sum must equal the number of
  // bosses, a boss found nowhere makes the test fail even though the loop passes over it without a
  // word.
  EXPECT_EQ(listed, bosses) << "every boss of the page is a field boss of a map";
}

// --- The boss kill tiers

TEST_F(TaskPages, BossKillTiersReadTheirOwnBitsAndTheTotalNeedsAKill) {
  TestNet net;
  Stage(net, {{36,
               "{act_name = 'BOSS', config = {bosscfg = {"
               "{indx = 2, type_desc = '转生', maxKillCount = 0, grades = {{awards = {" +
                   ItemAward(kPill, 1) +
                   "}}}},"
                   "{indx = 1, type_desc = '野外', maxKillCount = 5, grades = {{killcount = 1, awards = {" +
                   ItemAward(kPill, 1) + "}}, {killcount = 9, awards = {" + ItemAward(kBag, 1) + "}}}}}}}"}});
  // The entries follow the order of the configuration and not indx: the first belongs to type 2,
  // the second to type 1. In sign, bit 0 is the total reward and bit n is tier n.
  net.Deliver(Data(36, "{boss_list = {{kill_num = 0, sign = 1}, {kill_num = 5, sign = 2}}}"));
  EXPECT_TRUE(ActBossView::Taken(2, 0)) << "sign 1: the total only";
  EXPECT_FALSE(ActBossView::Taken(2, 1));
  EXPECT_TRUE(ActBossView::Taken(1, 1)) << "sign 2: tier 1";
  EXPECT_FALSE(ActBossView::Taken(1, 0));
  // Type 2 has a maximum of 0, and 0 kills would already reach it. The total therefore asks for at
  // least one kill as well.
  EXPECT_FALSE(ActBossView::TotalReached(2)) << "(0/0) needs a kill";
  EXPECT_TRUE(ActBossView::TotalReached(1));
  // A tier without a kill count is reached from the start, and since its bit is not set, it lights
  // the tab of type 2.
  EXPECT_TRUE(ActBossView::Reached(2, ActEventQueries::GetBossGrades(2)["grades"][0])) << "no kill count";
  EXPECT_TRUE(ActBossView::TabDot(2));
  // For type 1, tier 1 is reached but taken and tier 2 needs 9 kills of the 5 made. Its total can
  // be claimed, yet does not count for the dot.
  EXPECT_FALSE(ActBossView::TabDot(1)) << "its reached tier is taken; the total lights nothing";

  auto& page = Show<ActBossView>(1, 36);
  EXPECT_EQ(page.SelectedType(), 1);
  // Type 1 is selected, but its place in the configuration is 2. The requests go out with this
  // place, so the two numbers must not be mixed up.
  EXPECT_EQ(page.RowKey(), 2);
  EXPECT_EQ(TextOf(page, "lbl_kill_num"), "(5/5)");
  EXPECT_TRUE(ButtonOn(page, "btn_final"));
  Tap("btn_final");
  auto sent = ActRequests(net, 36);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 2);
  // Tag 0 stands for the total reward, in line with bit 0 of sign.
  EXPECT_EQ(sent[0].act_tag, 0);
  Wait(0.5);
  // Tier 2 is short of its kills: it sends the player to the boss hall.
  EXPECT_EQ(TextOf(page, "ph_task_list/item_2/btn_receive"), "立刻前往");
  Tap("ph_task_list/item_2/btn_receive");
  Wait(0.3);
  EXPECT_TRUE(ActRequests(net, 36).empty());
  EXPECT_FALSE(ViewDef("ActivityBrilliant1").IsOpen());
  EXPECT_TRUE(ViewDef("NewlyBossView#Wild#WildBoss").IsOpen());
}

// --- The hunt counts

TEST_F(TaskPages, HuntTiersPutUntakenFirstAndTheSuperDrawCountsWholeDraws) {
  TestNet net;
  Stage(net, {{15, "{act_name = '寻宝', config = {{times = 10, award = {" + ItemAward(kPill, 1) +
                       "}}, {times = 20, award = {" + ItemAward(kPill, 2) + "}}, {times = 30, award = {" +
                       ItemAward(kBag, 1) + "}}}}"},
              {6, "{act_name = '超级', config = {params = {10}, award = {{type = 0, id = " + std::to_string(kPill) +
                      ", count = 1, display = 1}, {type = 0, id = " + std::to_string(kBag) +
                      ", count = 1, display = 0}}}}"}});
  net.Deliver(Data(15, "{baozan_num = 25, sign = 1}"));
  net.Deliver(Data(6, "{spare_xb_num = 29}"));
  std::vector<int> order;
  for (const MarkedRow& row : BaoZanView::Tiers()) order.push_back(row.index);
  // Tier 1 is taken and goes last; the others keep their order. With 25 hunts, tier 2 at 20 is
  // reached and tier 3 at 30 is not.
  EXPECT_THAT(order, ElementsAre(2, 3, 1));
  EXPECT_TRUE(GearListRender::Reached(BaoZanView::Tiers()[0]));
  EXPECT_FALSE(GearListRender::Reached(BaoZanView::Tiers()[1]));
  // Ten hunts buy one draw and only whole draws count: 29 / 10 gives 2, and the 9 hunts further
  // down give 0.
  EXPECT_EQ(CJXunBaoView::DrawsAvailable(), 2);

  auto& bz = Show<BaoZanView>(1, 15);
  Wait(0.5);
  EXPECT_EQ(TextOf(bz, "ph_gear_list/item_1/btn_receive"), "领取奖励");
  EXPECT_EQ(TextOf(bz, "ph_gear_list/item_2/btn_receive"), "前往寻宝");
  EXPECT_TRUE(ShownIn(bz, "ph_gear_list/item_3/img_stamp"));
  Tap("ph_gear_list/item_1/btn_receive");
  auto sent = ActRequests(net, 15);
  ASSERT_EQ(sent.size(), 1u);
  // The button sits in the first row, but the request names tier 2, so the sorted rows keep their
  // configured numbers.
  EXPECT_EQ(sent[0].activity_index, 2);

  // Short of its hunts, a tier leads to the treasure hunt and the window closes.
  Tap("ph_gear_list/item_2/btn_receive");
  Wait(0.3);
  EXPECT_TRUE(ActRequests(net, 15).empty());
  EXPECT_FALSE(ViewDef("ActivityBrilliant1").IsOpen());

  auto& draw = Show<CJXunBaoView>(1, 6);
  EXPECT_EQ(TextOf(draw, "layout_cjxunbao/lbl_draw"), "可抽取次数：2");
  net.Deliver(Data(6, "{spare_xb_num = 9}"));
  Wait(0.2);
  EXPECT_EQ(TextOf(draw, "layout_cjxunbao/lbl_draw"), "可抽取次数：0");
  // A new configuration sets the hunts for one draw to 0 while the page is open, so the divisor
  // has to be checked at each count and not just when the page is built.
  net.Deliver(Config(6, "{act_name = '超级', config = {params = {0}}}"));
  net.Deliver(Data(6, "{spare_xb_num = 9}"));
  Wait(0.2);
  EXPECT_EQ(CJXunBaoView::DrawsAvailable(), 0) << "no hunts a draw: no draws, no division";
}

// --- The money tree

TEST(TaskPageFormulas, TheMoneyTreeCountsOnlineTimeUpToItsShakes) {
  // The arguments are the present time, the last shake and the shakes left. Each shake is worth 30
  // minutes: 40 minutes fit under 3 * 30 = 90, two hours are cut to 90, and without shakes the
  // time is 0.
  EXPECT_EQ(YaoqianshuView::ShownOnline(10000, 10000 - 40 * 60, 3), 40 * 60);
  EXPECT_EQ(YaoqianshuView::ShownOnline(10000, 10000 - 2 * 3600, 3), 90 * 60);
  EXPECT_EQ(YaoqianshuView::ShownOnline(10000, 10000 - 60, 0), 0);
}

TEST_F(TaskPages, TheMoneyTreeShowsShakesLeftAndEveryNameAsPlainTextInItsColour) {
  TestNet net;
  Stage(net, {{95, "{act_name = '摇钱树', config = {params = {0, 3}, award = {{id = " + std::to_string(kPill) +
                       ", count = 5}}}}"}});
  const std::string own = RoleData::Instance().GetRoleName();
  // One of three shakes is used, so two are left and the 40 minutes stay under their cap of 60.
  // The records are split by ";" and their parts by "#": a name, the reward's number, and a
  // further part. The second name is written like markup.
  net.Deliver(Data(95, Format("{yaoqian_num = 1, last_yaoqian_time = %d, jilv = '%s#1#1;{color,ff0000,x}#1#1;z#7#1'}",
                              static_cast<int64_t>(TimeCtrl::GetServerTime()) - 40 * 60, own)));
  auto& page = Show<YaoqianshuView>(1, 95);
  EXPECT_THAT(ShownOf(page, "lbl_spare_times"), HasSubstr("2/3"));
  EXPECT_THAT(ShownOf(page, "layout_yaoqianshu/lbl_activity_tip"), HasSubstr("40"));
  const std::vector<ActivityBrilliantData::RewardRecord> records = ActDrawQueries::GetYaoqianList();
  ASSERT_EQ(records.size(), 3u);
  // The list comes in reverse, so the last record of the string is the first here. A record whose
  // reward cannot be found gives no line at all, and not a line with a gap.
  EXPECT_FALSE(WorldRecordYaoqianRender::Line(records[0]).has_value()) << "reward 7 is not configured";
  const std::string other = WorldRecordYaoqianRender::Line(records[1]).value_or("");
  EXPECT_THAT(other, HasSubstr("FFFF00"));
  EXPECT_THAT(other, HasSubstr(RichTextUtil::Plain("{color,ff0000,x}")));
  // The role's own record has its own colour, which means the name is compared before it is turned
  // into plain text.
  EXPECT_THAT(WorldRecordYaoqianRender::Line(records[2]).value_or(""), HasSubstr("CCCCCC"));
  Tap("btn_yaoqian");
  EXPECT_EQ(ActRequests(net, 95).size(), 1u);
}

// --- The fashion hunt

TEST_F(TaskPages, AFashionSetRedeemsAtItsPriceAndTheChoiceOutlastsARefresh) {
  TestNet net;
  Stage(net, {{74, "{act_name = '时装', config = {params = {20, 50}, award = {{" + ItemAward(kPill, 1) + ", " +
                       ItemAward(kBag, 1) + "}, {" + ItemAward(kPill, 2) +
                       "}}, show = {{effect_type = 2, "
                       "role_model_effect = {yifu_model = {10, 11}, wuqi_model = 10}}}}}"}});
  net.Deliver(Data(74, "{spare_szxb_num = 20}"));
  auto& page = Show<ShiZhuangView>(1, 74);
  EXPECT_EQ(page.SelectIndex(), 1);
  // Set 1 costs 20 points and 20 are held, so the button is lit when the two are equal.
  EXPECT_TRUE(ButtonOn(page, "btn_xb_reward")) << "points equal to the price";
  EXPECT_FALSE(ShownIn(page, "btn_3")) << "two sets";
  EXPECT_TRUE(ShownIn(page, "btn_2"));
  Tap("btn_xb_reward");
  auto sent = ActRequests(net, 74);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 1);

  // Set 2 costs 50, so the same 20 points leave the button dark. The choice lives in the page, and
  // the record that follows must not put it back to 1.
  page.SetSelectCallBack(2);
  EXPECT_FALSE(ButtonOn(page, "btn_xb_reward"));
  EXPECT_THAT(ShownOf(page, "rich_xunbao_times"), HasSubstr("20/50"));
  net.Deliver(Data(74, "{spare_szxb_num = 19}"));
  Wait(0.2);
  EXPECT_EQ(page.SelectIndex(), 2);
  // The prices are 20 and 50, and a third set has no entry. Its need reads as 0, not as an error.
  EXPECT_EQ(ShiZhuangView::Need(3), 0) << "a set without a price is free";
}

// --- The sandbox's counters

TEST_F(TaskPages, TheSandboxCountsHuntsForThePeriodAndKillsForTheDayAndClaimsEachTierOnce) {
  TestNet net;
  // Starts from closed activities, so that the periods and their counters begin with the lines
  // below.
  Gm("@actclose 0 3");
  for (const int act : {15, 86, 6, 85, 35, 36}) Gm("@actopen " + std::to_string(act) + " 3");
  Wait(1.5);
  // Ten draws in the treasure-hunt window and two of the GM line: every page that counts hunts counts the twelve.
  Gm("@explore hunt 2");
  Gm("@acthunts 2");
  Gm("@bosskills 6 45");
  Wait(0.5);
  // Finds the hunt task by its id, since its place in the list is not fixed here. -1 stands for a
  // missing task and fails both checks, the one for a count above 0 and the one for exactly 0.
  const auto degree_hunts = [] {
    for (const Value& task : ActivityBrilliantData::GetActData(35)["task_list"].Items()) {
      if (task["task_id"].AsInt() == 2) return task["task_mine"].AsInt64();
    }
    return int64_t{-1};
  };
  const auto period_counts = [] {
    return std::vector<int64_t>{ActivityBrilliantData::GetActData(15)["baozan_num"].AsInt64(),
                                ActivityBrilliantData::GetActData(86)["xunbao_num"].AsInt64(),
                                ActivityBrilliantData::GetActData(6)["spare_xb_num"].AsInt64(),
                                ActivityBrilliantData::GetActData(85)["tsmb_list"]["xunbao_time"].AsInt64()};
  };
  // Ten draws in the hunt window and two by the GM line make 12. All four activities must agree,
  // although each keeps the number under a name of its own.
  EXPECT_EQ(period_counts(), (std::vector<int64_t>{12, 12, 12, 12})) << "the hunt tiers, the super draw, the wheel";
  EXPECT_GT(degree_hunts(), 0) << "the egg's hunt task";
  EXPECT_EQ(ActivityBrilliantData::GetActData(36)["boss_list"][0]["kill_num"].AsInt(), 6);
  ActivityBrilliantCtrl::ActivityReq(4, 15, 1);
  Wait(0.5);
  EXPECT_EQ(ActivityBrilliantData::GetActData(15)["sign"].AsInt(), 1);
  ActivityBrilliantCtrl::ActivityReq(4, 15, 1);
  ActivityBrilliantCtrl::ActivityReq(4, 15, 2);
  Wait(0.5);
  // The sign would read 3 if tier 2 had been granted. The repeated claim for tier 1 leaves its bit
  // as it was.
  EXPECT_EQ(ActivityBrilliantData::GetActData(15)["sign"].AsInt(), 1) << "once each, and tier 2 is not reached";
  Gm("@passday");
  Wait(0.5);
  // Asks for every record again after the change of day, so that the checks read the new day's
  // numbers and not the ones the client still held.
  for (const int act : {15, 86, 6, 85, 35, 36}) ActivityBrilliantCtrl::ActivityReq(3, act);
  Wait(0.5);
  EXPECT_EQ(period_counts(), (std::vector<int64_t>{12, 12, 12, 12})) << "the activities' periods hold yesterday";
  EXPECT_EQ(ActivityBrilliantData::GetActData(15)["sign"].AsInt(), 1);
  // The day's counters start again at 0, the egg's task here and the boss kills below, while the
  // counters of the period above keep their 12.
  EXPECT_EQ(degree_hunts(), 0) << "the egg's task counts the day";
  EXPECT_EQ(ActivityBrilliantData::GetActData(36)["boss_list"][0]["kill_num"].AsInt(), 0);
}

}  // namespace
}  // namespace tavo
