// The board pages of the activity windows: the card flip, the eggs, the lucky bags, the firecrackers, the treasure
// hunt and the raw-stone appraisal, on staged data and through the sandbox's rules.
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/time/time_ctrl.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/draw/act_authenticate_view.h"
#include "game/activity_brilliant/draw/act_flip_card_view.h"
#include "game/activity_brilliant/draw/act_zhan_pan_view.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/draw/draw_rebate_wheel_page.h"
#include "game/activity_brilliant/draw/egg_smash_page.h"
#include "game/activity_brilliant/draw/fire_cracke_view.h"
#include "game/activity_brilliant/draw/gold_rotary_table_view.h"
#include "game/activity_brilliant/draw/hunt_treasure_view.h"
#include "game/activity_brilliant/draw/lucky_bag_page.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/dialogs/item_alerts.h"
#include "game/item/item_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "tests/game/activity_brilliant/activities_fixture.h"

namespace tavo {
namespace {

// The flip test also deals kCard + 1, so two neighbouring ids must both name items; change this
// value only to one whose successor is an item too.
constexpr int kCard = 6712;  // card items of the handbook
constexpr int kPill = 5937;
constexpr int kBag = 352;
constexpr int kShard = 6309;

// A label is looked for first and a button second, so one helper reads both kinds of text. The
// empty string comes back both for an empty text and for a name that is neither label nor button;
// a check against "" therefore says nothing about whether the node exists.
std::string TextIn(const ActBaseView& page, std::string_view name) {
  if (const auto text = page.FindNode<XText>(name)) return text->getShownText();
  if (const auto button = page.FindNode<XButton>(name)) return button->getTitleText();
  return "";
}

// Builds the answer to a draw or claim that the server accepted: type 4 with result 0. The fields
// are the text of a table, empty by default for pages that need nothing but the index. Refused
// draws are built by hand in the wheel tests with result 1 and no index.
SCActivityBrilliant Result(int act_id, int index, std::string fields = "{}") {
  return {.type = 4, .act_id = act_id, .result = 0, .activity_index = index, .act_result = std::move(fields)};
}

// Fixture for pages on staged data: a test puts configurations in with Stage, plays the server's
// part with net.Deliver, and reads back what the page asked for. Prices, flags and records are
// therefore exactly what the test wrote, while BoardPageRules below gets them from the sandbox.
class BoardPages : public Activities {
 protected:
  // Opens the third window, selects the activity and hands back its page as the concrete class.
  // The activity must be staged before the call and Page must be the class built for act_id,
  // because the reference comes straight from the cast. The waits let the window build and the tab
  // change before a test touches nodes.
  template <class Page>
  Page& Show(int act_id) {
    ViewDef("ActivityBrilliant3").Open();
    Wait(1.5);
    Window(3).SelectActByActId(act_id);
    Wait(0.5);
    // The cast doubles as a check that the window built the expected class for this id. The
    // expectation records a failure without leaving the function, since a fatal assertion cannot
    // be used in a function that returns a value.
    auto* page = dynamic_cast<Page*>(Window(3).PageOf(act_id));
    EXPECT_NE(page, nullptr) << act_id;
    return *page;
  }
};

// --- The card flip

const std::string kFlipConfig =
    "{act_name = 'x', pkg_type = 3, config = {extraCostYb = {0, 20, 50}, allCards = {{" +
    Format("{awards = {%s}}, {awards = {%s}}", ItemAward(kCard, 1), ItemAward(kCard + 1, 1)) + "}}}}";

// The price list {0, 20, 50} is read by the number of cards already up: with none up the turn is
// free, with one up it costs 20, with two up 50. The test walks through all three, then closes and
// reopens the window in the middle of the deal, and finally resets it.
TEST_F(BoardPages, TheCardFlipDealsTurnsForTheGoldOfEachTurnAndEndsTheDeal) {
  TestNet net;
  Stage(net, {{93, kFlipConfig}, {34, "{act_name = 'y', pkg_type = 3}"}});
  // A card whose first number is 0 lies face down; a number above 0 turns it up, as the states
  // checked further down show for {1, 1}, {2, 1} and {0, 1}. With all three at 0 the page has no
  // deal to resume, which is why it ends the old one when it opens.
  net.Deliver(Data(93, "{cards = {{0, 1}, {0, 1}, {0, 1}}, can_flip_count = 1}"));
  // Empties the list of sent requests, so that what is read after Show was sent by the page while
  // it opened and not by the staging.
  net.Take<CSSendActivityBrillantReq>();
  ActFlipCardView& page = Show<ActFlipCardView>(93);
  ASSERT_NE(page.Group(), nullptr);
  std::vector<CSSendActivityBrillantReq> sent = ActRequests(net, 93);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front().op_type, 3) << "the records are asked for";
  EXPECT_TRUE(std::ranges::any_of(sent, [](const auto& r) { return r.op_type == 2; })) << "no card up: the deal ends";
  EXPECT_TRUE(page.Group()->GetStartBrand().GetView()->isVisible());

  page.OnClickStartBrand();
  Wait(0.8);
  EXPECT_FALSE(page.Group()->GetStartBrand().GetView()->isVisible());
  EXPECT_TRUE(page.Group()->Hint()->isVisible());
  const Vec2 middle{395, 255};
  // By 0.8 seconds after the tap the dealing movement must be over, since the positions are
  // compared exactly. A slower deal would need a longer wait above.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(page.Group()->GetBrand(i)->GetView()->getPosition(), BrandGroup::DealtPosition(middle, i)) << i;
  }
  // These three figures pin the layout that the loop above takes from the same function it checks.
  // 160 is 160 × cos 0°, 80 below is 160 × cos 120°, and 249.42 to the left is 288 × sin 120°: the
  // cards stand 120 degrees apart, wider than they are high.
  EXPECT_NEAR(BrandGroup::DealtPosition(middle, 1).y, 415, 0.01) << "160 above";
  EXPECT_NEAR(BrandGroup::DealtPosition(middle, 2).x, 395 - 249.42, 0.01);
  EXPECT_NEAR(BrandGroup::DealtPosition(middle, 3).y, 175, 0.01) << "80 below";

  // The first turn is free and goes at once; the bag holds its notices until the card has turned.
  net.Take<CSSendActivityBrillantReq>();
  page.OnClickBrand(*page.Group()->GetBrand(1));
  sent = ActRequests(net, 93);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].op_type, 1);
  EXPECT_EQ(sent[0].activity_index, 1);
  EXPECT_EQ(page.TurnAlert(), nullptr);
  // The result comes before the refreshed record. It starts the turn of the card, and the record
  // then says that no free turn is left; the second that follows leaves time for the turn to
  // finish before the state is read.
  net.Deliver(Result(93, 1, "{opt_type = 1, cards = {{1, 1}, {0, 1}, {0, 1}}}"));
  net.Deliver(Data(93, "{cards = {{1, 1}, {0, 1}, {0, 1}}, can_flip_count = 0}"));
  Wait(1);
  EXPECT_EQ(page.Group()->GetBrand(1)->GetState(), BrandRender::State::OPEN);
  EXPECT_TRUE(page.Group()->ResetButton()->isVisible());

  // The second costs 20 and asks first; a tap within half a second of the last is dropped.
  page.OnClickBrand(*page.Group()->GetBrand(2));
  ASSERT_NE(page.TurnAlert(), nullptr);
  EXPECT_THAT(page.TurnAlert()->GetLableString(), testing::HasSubstr("20"));
  EXPECT_TRUE(ActRequests(net, 93).empty());
  // Confirming sends the request and also counts as the latest tap. The tap on card 3 right after
  // it is therefore dropped, and the dialog still carries the old price of 20, not a new question.
  page.TurnAlert()->OnClickOK();
  EXPECT_EQ(ActRequests(net, 93).size(), 1u);
  page.OnClickBrand(*page.Group()->GetBrand(3));
  EXPECT_THAT(page.TurnAlert()->GetLableString(), testing::HasSubstr("20")) << "dropped: too soon";
  Wait(0.6);
  // No record follows this result, yet the next question names 50. The count of open cards that
  // sets the price thus comes from the cards inside the result, without waiting for a refresh.
  net.Deliver(Result(93, 2, "{opt_type = 1, cards = {{1, 1}, {2, 1}, {0, 1}}}"));
  Wait(1);
  page.OnClickBrand(*page.Group()->GetBrand(3));
  EXPECT_THAT(page.TurnAlert()->GetLableString(), testing::HasSubstr("50"));

  // The window closed and opened again with two cards up: dealt at once, both turn up, and the deal is kept.
  ViewDef("ActivityBrilliant3").Close();
  Wait(0.3);
  // Delivered while the window is closed, so the page has to pick the deal up from the stored
  // record when it opens again. The reference taken by Show is used further on, which relies on
  // the page outliving the closing of its window.
  net.Deliver(Data(93, "{cards = {{1, 1}, {2, 1}, {0, 1}}, can_flip_count = 0}"));
  net.Take<CSSendActivityBrillantReq>();
  ViewDef("ActivityBrilliant3").Open();
  Wait(1.5);
  // The window was opened without selecting a tab, so this makes sure that it came back on the
  // card flip. Otherwise the missing request of type 2 below would prove nothing.
  ASSERT_EQ(Window(3).ShownAct(), 93);
  EXPECT_FALSE(std::ranges::any_of(ActRequests(net, 93), [](const auto& r) { return r.op_type == 2; }));
  EXPECT_EQ(page.Group()->GetBrand(2)->GetView()->getPosition(), BrandGroup::DealtPosition(middle, 2));
  EXPECT_EQ(page.Group()->GetBrand(2)->GetState(), BrandRender::State::OPEN);
  EXPECT_EQ(page.Group()->GetBrand(3)->GetState(), BrandRender::State::CLOSE);
  Shot("act_board_flip");

  // The reset gathers the cards, ends the deal and shows the deck.
  Wait(0.6);
  page.OnClickResetBrand();
  Wait(1);
  sent = ActRequests(net, 93);
  EXPECT_TRUE(std::ranges::any_of(sent, [](const auto& r) { return r.op_type == 2; }));
  EXPECT_TRUE(page.Group()->GetStartBrand().GetView()->isVisible());
  EXPECT_FALSE(page.Group()->ResetButton()->isVisible());
  EXPECT_FALSE(page.Group()->GetBrand(1)->GetView()->isVisible());
}

// Rows run from the last entry back to the first: a and b are set, c comes later, and the page
// shows c, b, a. The limit cuts at the old end, so of the entries p0 to p1000 the first row is
// p1000 and the oldest ones fall away.
TEST_F(BoardPages, FlipRecordsShowNewestFirstAndAtMostAThousand) {
  ActDrawState& state = *ActDrawState::Find();
  state.SetTurnRecordList(1, "a#1#1#1;b#2#1#2");
  state.SetTurnRecordList(2, "c#3#1#1");
  std::vector<BrandRecord> rows = ActFlipCardView::ShownRecords();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].role_name, "c");
  EXPECT_EQ(rows[2].role_name, "a");
  std::string many;
  for (int k = 0; k < 1001; ++k) many += Format("p%d#%d#1#1;", k, k);
  state.SetTurnRecordList(1, many);
  rows = ActFlipCardView::ShownRecords();
  ASSERT_EQ(rows.size(), 1000u);
  EXPECT_EQ(rows[0].role_name, "p1000");
}

// --- Eggs

TEST_F(BoardPages, AnEggShowsThePrizeOfTheThresholdThatPaidForItAndSmashesAreCountedFromToday) {
  TestNet net;
  // Each prize has its own item and count, so that a count alone tells which list it came from: 4
  // can only be the second prize of the 500 threshold, and 8 only the second list of the super
  // eggs. Keep the counts distinct when changing this configuration.
  const std::string config = Format(
      "{act_name = 'x', pkg_type = 3, config = {egg_award = {{money = 100, award = {%s, %s}}, "
      "{money = 500, award = {%s, %s}}, {money = 1000, award = {%s}}}, supereggaward = {{%s}, {%s}, {%s}}, "
      "show_list = {%s, %s}}}",
      ItemAward(kPill, 1), ItemAward(kPill, 2), ItemAward(kBag, 3), ItemAward(kBag, 4), ItemAward(kPill, 9),
      ItemAward(kBag, 7), ItemAward(kBag, 8), ItemAward(kBag, 9), ItemAward(kPill, 1), ItemAward(kBag, 1));
  Stage(net, {{34, config}});
  // Egg 3 paid by threshold 1 (its first prize), egg 7 by threshold 2 (its second), super egg 11.
  net.Deliver(Data(34,
                   "{num_2_list = {{value = 3}, {value = 7}, {value = 11}}, "
                   "num_list = {{value = 1, idx = 1}, {value = 2, idx = 2}, {value = 1, idx = 3}}, "
                   "sign = " +
                       std::to_string((1 << 2) | (1 << 6) | (1 << 10)) + "}"));
  Act_34_View& page = Show<Act_34_View>(34);
  // The rows are stored from 0 while eggs are numbered from 1, hence eggs[6] for egg 7. The sign
  // staged above follows the same shift: egg n has bit n - 1, so eggs 3, 7 and 11 give 4 + 64 +
  // 1024 = 1092.
  const std::vector<EggRow> eggs = ActDrawQueries::GetDestorList();
  const std::optional<Value> seventh = Act_34_View::PrizeOf(7, eggs[6]);
  ASSERT_TRUE(seventh);
  EXPECT_EQ((*seventh)["count"].AsInt(), 4) << "threshold 2's list, not threshold 7's";
  // Super eggs follow the nine plain ones, so egg 11 is the second of them and takes the second
  // list of supereggaward, whose count is 8. No threshold plays a part in this choice.
  EXPECT_EQ((*Act_34_View::PrizeOf(11, eggs[10]))["count"].AsInt(), 8);
  EXPECT_FALSE(Act_34_View::PrizeOf(5, eggs[4])) << "a whole egg has none";
  // Thresholds reached minus eggs smashed would be 0 - 3 here. The number is held at 0, so neither
  // the page nor its label shows a negative count.
  EXPECT_EQ(page.AllDrawNum(), 0) << "nothing charged today: three smashed count against nothing";
  EXPECT_EQ(TextIn(page, "lbl_cegg_num"), "0");
  const ResPath::Folder images = ResPath::GetActivityBrilliant;
  // The middle figure of the picture name separates plain eggs from super eggs, and the ending
  // marks a smashed one. Egg 12 is a whole super egg, so it keeps the name without the ending.
  EXPECT_EQ(page.FindNode<XImage>("img_egg_7")->getTexturePath(), images("act_34_1_open"));
  EXPECT_EQ(page.FindNode<XImage>("img_egg_11")->getTexturePath(), images("act_34_2_open"));
  EXPECT_EQ(page.FindNode<XImage>("img_egg_12")->getTexturePath(), images("act_34_2"));

  // A whole egg shakes and then asks, whatever the smashes left; no hammer swings without one.
  net.Take<CSSendActivityBrillantReq>();
  page.OnClickEgg(5);
  EXPECT_TRUE(ActRequests(net, 34).empty()) << "after the shake";
  Wait(0.2);
  // The request goes out although no smash is left, because the page leaves the refusal to the
  // server. The rules test at the end of this file shows the other half: the sandbox answers such
  // a request by changing nothing.
  const std::vector<CSSendActivityBrillantReq> sent = ActRequests(net, 34);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 5);
  EXPECT_EQ(page.Hammer(), nullptr);
  page.OnClickEgg(7);
  Wait(0.2);
  EXPECT_TRUE(ActRequests(net, 34).empty()) << "a smashed egg opens its prize's tip";
  EXPECT_THAT(Act_34_View::GoldPictures(40),
              testing::ElementsAre(ResPath::GetCommon("num_30_hand"), ResPath::GetCommon("num_30_4"),
                                   ResPath::GetCommon("num_30_0"), ResPath::GetCommon("num_30_end")));
}

// --- Lucky bags

std::vector<ActCountRow> Milestones(int count, int claimed_first) {
  // Rows numbered from 1 of which the first claimed_first are claimed. Since the claimed ones have
  // no gaps, the first milestone still to claim is simply claimed_first + 1.
  std::vector<ActCountRow> rows;
  for (int i = 1; i <= count; ++i) rows.push_back({.index = i, .sign = i <= claimed_first ? 1 : 0});
  return rows;
}

TEST_F(BoardPages, TheLuckyBagsShowTheirLastPrizeAndOpenOnThePageOfTheFirstMilestoneToClaim) {
  // Six milestones fill a page. With seven claimed, number 8 is next and stands on page 2; with
  // six claimed it is number 7, the first of page 2; with none claimed it is number 1. When all
  // are claimed there is no next one, and the last page is chosen.
  EXPECT_EQ(Act_43_View::PageToShow(Milestones(12, 7)), 2);
  EXPECT_EQ(Act_43_View::PageToShow(Milestones(12, 12)), 2) << "the last page";
  EXPECT_EQ(Act_43_View::PageToShow(Milestones(12, 0)), 1);
  EXPECT_EQ(Act_43_View::PageToShow(Milestones(12, 6)), 2);

  TestNet net;
  std::string milestones;
  // Twelve milestones at 10, 20 and so on to 120: two full pages, the last one lying below the 130
  // bags of the record that follows. That lets the same record test both the page choice and the
  // upper limit of the bar.
  for (int n = 10; n <= 120; n += 10) milestones += Format("{buytime = %d, award = {%s}}, ", n, ItemAward(kPill, 1));
  Stage(net, {{43, Format("{act_name = 'x', pkg_type = 3, config = {sellItem = {{type = 15, id = 10007, count = 50}}, "
                          "randList = {%s, %s, %s, %s, %s}, awardList = {%s}}}",
                          ItemAward(kPill, 1), ItemAward(kPill, 2), ItemAward(kBag, 3), ItemAward(kBag, 4),
                          ItemAward(kBag, 5), milestones)}});
  net.Deliver(Data(43, "{mine_num = 130, sign = 127}"));
  Act_43_View& page = Show<Act_43_View>(43);
  // 130 bags are more than the last milestone needs, so the progress stops at 120 and 100 percent.
  // The sign 127 has its seven lowest bits set, which means milestones 1 to 7 are claimed and
  // number 8 decides the page checked below.
  EXPECT_EQ(Act_43_View::Progress(), (std::pair<int64_t, double>(120, 100)));
  EXPECT_EQ(TextIn(page, "all_count"), "120");
  EXPECT_EQ(TextIn(page, "lbl_item_consum"), "50");
  EXPECT_TRUE(page.PrizeShown(5));
  EXPECT_FALSE(page.PrizeShown(6)) << "five prizes";
  Wait(0.5);
  EXPECT_EQ(page.CurrentPage(), 2) << "milestone 8 is on the second page";
  EXPECT_EQ(TextIn(page, "lbl_page_tip"), "第2/2页") << "a page, not a count of bags";

  // A result shows its prize; one outside the list changes nothing.
  net.Deliver(Data(43, "{mine_num = 12, sign = 0}"));
  net.Deliver(Result(43, 3));
  Wait(0.3);
  const auto rich = page.FindNode<XRichText>("rich_item_name");
  ASSERT_NE(rich, nullptr);
  // The text is kept to compare with after the next result. Index 9 lies beyond the five prizes,
  // so the page must leave this text as it is rather than blank it or name another item.
  const std::string shown = rich->getShownText();
  EXPECT_THAT(shown, testing::HasSubstr(ItemData::GetItemName(kBag)));
  net.Deliver(Result(43, 9));
  Wait(0.3);
  EXPECT_EQ(rich->getShownText(), shown);
  EXPECT_EQ(Act_43_View::Progress().first, 12);
  Shot("act_board_bags");
}

// --- Firecrackers

TEST_F(BoardPages, TheFirecrackersAskForTheBigOnesOnceAllSmallAreBrokenAndThenForTheReset) {
  TestNet net;
  Stage(net, {{39, Format("{act_name = 'x', pkg_type = 3, config = {small = {{award = %s}, {award = %s}}, "
                          "big = {{award = %s}, {award = %s}}, consume = {1, 2, 5}, reel = {id = %d, yb = 20}, "
                          "cannonCount = 9, bigCount = 3}}",
                          ItemAward(kPill, 1), ItemAward(kPill, 2), ItemAward(kBag, 1), ItemAward(kBag, 2), kShard)}});
  net.Deliver(Data(39,
                   "{small_gift_index = {1, 0, 2, 0, 1, 0, 2, 0, 0}, firecrackes_open_count = 4, "
                   "small_firecrackes_count = 9, big_gift_index = {0, 0, 0}, big_firecrackes_rewardcount = 3}"));
  FireCrackeView& page = Show<FireCrackeView>(39);
  // Nine small ones less the four already broken leave five. The count comes from
  // firecrackes_open_count and small_firecrackes_count; the four entries above 0 in
  // small_gift_index agree with it.
  EXPECT_THAT(page.FindNode<XRichText>("rich_recount")->getShownText(), testing::HasSubstr("5"));
  EXPECT_FALSE(ShownIn(page, "btn_firecrackes_reward"));
  // The argument is the number of breaks already made. After two breaks the third entry of {1, 2,
  // 5} applies: 5 items, or 5 × 20 = 100 gold in their place. After seven breaks the list has no
  // entry, and both prices are 0.
  EXPECT_EQ(FireCrackeView::BreakCost(2), (std::pair<int64_t, int64_t>(5, 100))) << "the third break";
  EXPECT_EQ(FireCrackeView::BreakCost(7), (std::pair<int64_t, int64_t>(0, 0))) << "no entry: free";

  net.Deliver(Data(39,
                   "{small_gift_index = {1, 2, 1, 2, 1, 2, 1, 2, 1}, firecrackes_open_count = 9, "
                   "small_firecrackes_count = 9, big_gift_index = {0, 0, 0}, big_firecrackes_rewardcount = 3}"));
  Wait(0.3);
  EXPECT_FALSE(ShownIn(page, "rich_recount"));
  ASSERT_TRUE(ShownIn(page, "btn_firecrackes_reward"));
  EXPECT_EQ(TextIn(page, "btn_firecrackes_reward"), "领取");
  net.Take<CSSendActivityBrillantReq>();
  page.OnClickBigGift(10);
  // Small and big firecrackers share one numbering. With nine small ones the first big one is 9 +
  // 1 = 10, and that is the index the server receives.
  EXPECT_EQ(ActRequests(net, 39).at(0).activity_index, 10);

  // Only the last big slot decides the reset.
  net.Deliver(Data(39,
                   "{small_gift_index = {1, 2, 1, 2, 1, 2, 1, 2, 1}, firecrackes_open_count = 9, "
                   "small_firecrackes_count = 9, big_gift_index = {1, 2, 0}, big_firecrackes_rewardcount = 3}"));
  Wait(0.3);
  EXPECT_FALSE(page.CanReset());
  net.Deliver(Data(39,
                   "{small_gift_index = {1, 2, 1, 2, 1, 2, 1, 2, 1}, firecrackes_open_count = 9, "
                   "small_firecrackes_count = 9, big_gift_index = {1, 2, 1}, big_firecrackes_rewardcount = 3}"));
  Wait(0.3);
  // The first two big slots were already filled in the record before and did not suffice; what
  // changed is the third slot, from 0 to 1. The button then takes a new title and a new meaning.
  EXPECT_TRUE(page.CanReset());
  EXPECT_EQ(TextIn(page, "btn_firecrackes_reward"), "重置");
  page.OnClickBigGift(10);
  // The same tap with the same argument now asks for the reset, whose index comes after all the
  // firecrackers: 9 small + 3 big + 1 = 13. The page decides by its state, not by the number
  // handed in.
  EXPECT_EQ(ActRequests(net, 39).at(0).activity_index, 13);
  // A last slot whose prize the configuration does not list still asks for the reset, or the board would stay.
  net.Deliver(Data(39,
                   "{small_gift_index = {1, 2, 1, 2, 1, 2, 1, 2, 1}, firecrackes_open_count = 9, "
                   "small_firecrackes_count = 9, big_gift_index = {1, 2, 7}, big_firecrackes_rewardcount = 3}"));
  Wait(0.3);
  EXPECT_TRUE(page.CanReset());
  Shot("act_board_firecrackers");

  // The break dialog sends the break through its "消声" button, then asks for the record.
  page.OnClickShowWardBtn(4);
  // The break is bound to the cancel handler of this dialog, so calling OnClickCancel below is
  // what sends it. Swapping the two buttons of the dialog would turn the break into a plain close.
  ASSERT_NE(page.Dialog(), nullptr);
  page.Dialog()->OnClickCancel();
  // Takes every request together, because their order matters here: first the break of number 4 as
  // type 4, then type 3 for the record. Asked the other way round, the record would not yet
  // contain the break.
  const std::vector<CSSendActivityBrillantReq> sent = net.Take<CSSendActivityBrillantReq>();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0].type, 4);
  EXPECT_EQ(sent[0].activity_index, 4);
  EXPECT_EQ(sent[1].type, 3);
}

// --- The treasure hunt

TEST(HuntTreasureBar, RunsOverThreeTiersAPage) {
  // A tier takes 25 percent of the bar, and the bar jumps to 100 once the third tier of the page
  // is reached. Score 20 lies halfway from 10 to 30, giving 25 + 12.5 = 37.5. On page 2 the start
  // is the need of tier 3: score 80 gives (80 - 60) / (100 - 60) × 25 = 12.5, and 120 gives 25 +
  // 20 / 50 × 25 = 35.
  const std::vector<int64_t> needs = {10, 30, 60, 100, 150, 200};
  const std::vector<std::tuple<int64_t, int, double>> cases = {
      {5, 1, 12.5}, {20, 1, 37.5}, {60, 1, 100},  {60, 2, 0},    {80, 2, 12.5},
      {120, 2, 35}, {20, 2, 0},    {300, 1, 100}, {300, 2, 100}, {0, 1, 0}};
  for (const auto& [score, page, percent] : cases) {
    EXPECT_DOUBLE_EQ(HuntTreasureView::GetBarPer(score, needs, page), percent) << score << " on page " << page;
  }
  // Page 2 begins at tier 4, which needs 20 just as tier 3 does, so the span to divide by is 0.
  // The result must be a plain 0, not an infinite or undefined number that would reach the loading
  // bar.
  EXPECT_DOUBLE_EQ(HuntTreasureView::GetBarPer(5, {10, 10, 20, 20}, 2), 0) << "equal needs divide by nothing";
}

TEST_F(BoardPages, TheHuntShowsItsRecordNewestFirstWithNamesAsPlainTextAndItsTiersByTheirFlags) {
  TestNet net;
  std::string tiers;
  // The tiers use the same needs as the bar test above, so the percentages here can be checked
  // against the cases there.
  for (const int need : {10, 30, 60, 100, 150, 200})
    tiers += Format("{needIntegral = %d, award = {%s}}, ", need, ItemAward(kPill, 1));
  Stage(net, {{77, Format("{act_name = 'x', pkg_type = 3, config = {grade = {{times = 1, firstConsume = {yb = 20, "
                          "id = %d, count = 1}}, {times = 10}}, displayAwards = {['1'] = {id = %d, bind = 1}}, "
                          "awardPood = {{id = %d, count = 5}, {id = %d, count = 1}, {id = %d, count = 2}, {id = 9, "
                          "count = 1}, {id = %d, count = 3}}, integralAward = {%s}}}",
                          kShard, kBag, kPill, kBag, kPill, kBag, tiers)}});
  net.Deliver(Data(77,
                   "{treasure_score = 40, treasure_reward = 1, "
                   "treasure_record = 'A#3#1;{bad}B#5#2;C#4#1'}"));
  HuntTreasureView& page = Show<HuntTreasureView>(77);
  EXPECT_EQ(TextIn(page, "lbl_score"), "40");
  EXPECT_EQ(TextIn(page, "btn_tentime"), "寻宝10次");
  EXPECT_EQ(TextIn(page, "lbl_gold_num"), "20");
  const std::vector<ActivityBrilliantData::RewardRecord> rows = ActDrawState::GetTreasureRecord();
  ASSERT_EQ(rows.size(), 3u);
  // The record lists A, B and C from old to new, and the rows come back reversed, with C at index
  // 0. C points at pool entry 4, whose id has no item, so its line is left out instead of showing
  // an empty name.
  EXPECT_EQ(rows[0].name, "C");
  EXPECT_FALSE(HuntTreasureView::TreasureRecordRender::LineOf(rows[0])) << "pool entry 4 names no item";
  // B points at pool entry 5, which gives 3 of its item, while the record's own last figure is 2.
  // The braces in the name would be read as markup in rich text, so the line must hold the name in
  // its escaped form.
  const std::optional<std::string> line = HuntTreasureView::TreasureRecordRender::LineOf(rows[1]);
  ASSERT_TRUE(line);
  EXPECT_THAT(*line, testing::HasSubstr(RichTextUtil::Plain("{bad}B")));
  EXPECT_THAT(*line, testing::HasSubstr("×3")) << "the pool entry's count, not the row's";
  // Score 40 has passed tier 2 at 50 percent and stands 10 of 30 points towards tier 3: 50 + 8.33
  // = 58.33. The loading bar itself is compared with that rounded figure at the end of the test.
  EXPECT_DOUBLE_EQ(page.BarPercent(), 50 + 10.0 / 30 * 25);

  // Tier 1 is claimed: only its stamp; tier 2 is reached: its red dot; tier 3 is not.
  Wait(0.5);
  std::vector<bool> stamps, dots;
  // Visits a node before its children and the children in order, so the flags line up with the
  // tiers from the first onwards. The first three belong to page 1; more may follow for other
  // cells, which is why the sizes are checked as at least three. The function must be a
  // std::function to call itself.
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    if (node.getName() == "img_yilingqu") stamps.push_back(node.isVisible());
    if (node.getName() == "img_remind") dots.push_back(node.isVisible());
    for (const NodePtr& child : node.getChildren()) walk(*child);
  };
  walk(*page.GetView());
  ASSERT_GE(stamps.size(), 3u);
  ASSERT_GE(dots.size(), 3u);
  EXPECT_THAT(std::vector(stamps.begin(), stamps.begin() + 3), testing::ElementsAre(true, false, false));
  EXPECT_THAT(std::vector(dots.begin(), dots.begin() + 3), testing::ElementsAre(false, true, false));
  page.TurnToPage(2);
  Wait(0.5);
  EXPECT_EQ(page.CurrentPage(), 2);
  // Score 40 has not reached the 60 at which page 2 starts, so the difference is negative and the
  // bar is held at 0.
  EXPECT_DOUBLE_EQ(page.BarPercent(), 0) << "towards tier 4 from the first anchor";
  EXPECT_FLOAT_EQ(page.FindNode<XLoadingBar>("prog9_qh")->getPercent(), 0) << "set at once";
  page.TurnToPage(1);
  Wait(0.5);
  EXPECT_NEAR(page.FindNode<XLoadingBar>("prog9_qh")->getPercent(), 58.33, 0.01);
  Shot("act_board_hunt");
}

// --- The appraisal

std::vector<AppraisalBox> Boxes(int count, int claimed_first) {
  // Gift boxes with the first claimed_first of them claimed and the grade counting from 1, in the
  // same pattern as Milestones above.
  std::vector<AppraisalBox> boxes;
  for (int i = 1; i <= count; ++i) boxes.push_back({.sign = i <= claimed_first ? 1 : 0, .grade = i});
  return boxes;
}

const std::string kAppraisalConfig = Format(
    "{act_name = 'x', pkg_type = 3, config = {awards = {{award = %s}, {award = %s}}, "
    "Reel = {id = %d, type = 0, count = 1}, nConsume = 20, nMaxStone = 8, nRefresh = 50, addCountTime = 600, "
    "nMaxFree = 3, openCount = {5, 10}, giftBox = {{%s}, {%s}}}}",
    ItemAward(kPill, 1), ItemAward(kBag, 1), kShard, ItemAward(kPill, 1), ItemAward(kBag, 1));

TEST_F(BoardPages, AppraisingAskOnlyWhenItemsPayAndNameTheCurrencyOfTheRest) {
  // The second argument is the number of boxes a page holds. Five claimed boxes leave number 6,
  // the last of page 1, and six leave number 7, the first of page 2. The boundary between these
  // two cases is where a wrong rounding would show.
  EXPECT_EQ(ActAuthenticateView::PageToShow(Boxes(12, 5), 6), 1);
  EXPECT_EQ(ActAuthenticateView::PageToShow(Boxes(12, 6), 6), 2);
  EXPECT_EQ(ActAuthenticateView::PageToShow(Boxes(12, 12), 6), 2) << "the last page";

  TestNet net;
  Stage(net, {{96, kAppraisalConfig}});
  // Stages a board of eight stones. A 0 in opened is an unopened stone, and any other value counts
  // as opened; free is the number of free appraisals held. Everything else stays the same between
  // calls, so a changed text can be traced to these two arguments.
  const auto stones = [&net](int free, const std::string& opened) {
    net.Deliver(Data(96, Format("{grift_index = {%s}, shone_num = 8, All_open_count = 7, Free_open_count = %d, "
                                "Grif_get_tag = 2}",
                                opened, free)));
  };
  stones(0, "1, 0, 0, 0, 2, 2, 2, 2");  // three unopened
  ActAuthenticateView& page = Show<ActAuthenticateView>(96);
  // An empty optional means that no confirmation is needed and the tap sends at once. That is the
  // case while no item would be spent, even though gold would be.
  EXPECT_FALSE(ActAuthenticateView::AppraiseOneText()) << "no items: at once";
  EXPECT_FALSE(ActAuthenticateView::AppraiseAllText());
  net.Take<CSSendActivityBrillantReq>();
  page.OnClickAuthAllBtn();
  // Index 2 asks for all the unopened stones in one request. A single stone goes as index 3 with
  // its number in act_tag, as the confirmed request below shows.
  EXPECT_EQ(ActRequests(net, 96).at(0).activity_index, 2);

  Gm("@additem " + std::to_string(kShard) + " 1");
  // The item arrives through the sandbox at some later frame, so the test polls for its effect
  // instead of waiting a fixed time. The text for a single stone turning up means that the bag has
  // it.
  ASSERT_TRUE(RunUntil([] { return ActivityBrilliantCtrl::Find() && ActAuthenticateView::AppraiseOneText(); }, 5));
  stones(0, "1, 0, 0, 0, 2, 2, 2, 2");
  const std::optional<std::string> one_and_rest = ActAuthenticateView::AppraiseAllText();
  ASSERT_TRUE(one_and_rest);
  EXPECT_THAT(*one_and_rest, testing::HasSubstr("×1}"));
  // Three stones are unopened and one item is held: one is paid by the item and the remaining two
  // by gold, 2 × 20 = 40. The sentence still speaks of all three appraisals.
  EXPECT_THAT(*one_and_rest, testing::HasSubstr(Format("{color;%s;钻石×40}", COLORSTR::RED))) << "two by gold";
  EXPECT_THAT(*one_and_rest, testing::HasSubstr("鉴定3次"));
  page.OnClickOneListener(2);
  ASSERT_NE(page.Confirm(), nullptr);
  EXPECT_TRUE(ActRequests(net, 96).empty()) << "it asks first";
  page.Confirm()->OnClickOK();
  const std::vector<CSSendActivityBrillantReq> sent = ActRequests(net, 96);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 3);
  EXPECT_EQ(sent[0].act_tag, 2);

  // Free appraisals do not enter the reckoning of the confirmation; enough of them send at once.
  Gm("@additem " + std::to_string(kShard) + " 3");
  Wait(0.5);
  stones(2, "1, 0, 0, 0, 2, 2, 2, 1");
  const std::optional<std::string> items_only = ActAuthenticateView::AppraiseAllText();
  ASSERT_TRUE(items_only);
  // Two free appraisals are held, yet the text names three items for three stones, not one. Once
  // the free ones cover all three stones, as in the next board, the question falls away
  // altogether.
  EXPECT_THAT(*items_only, testing::HasSubstr("×3}，鉴定3次"));
  stones(3, "1, 0, 0, 0, 2, 2, 2, 1");
  EXPECT_FALSE(ActAuthenticateView::AppraiseAllText());
  // Longer than a second, so that the countdown has had a tick with the new record before its
  // label is read. With nMaxFree reached there is no next free appraisal to count down to, and the
  // label is empty.
  Wait(1.1);
  EXPECT_EQ(TextIn(page, "lbl_re_online"), "") << "the most free appraisals are held";
  EXPECT_EQ(TextIn(page, "lbl_free_num"), "3");

  // Eight open: only the free new set; box 1 is claimed, box 2 not reached.
  stones(0, "1, 1, 1, 1, 2, 2, 2, 2");
  Wait(0.3);
  EXPECT_TRUE(ShownIn(page, "btn_free"));
  for (const char* name : {"btn_all", "btn_refresh", "img_gold_500", "lbl_num_1600"}) {
    EXPECT_FALSE(ShownIn(page, name)) << name;
  }
  // The price is still worked out while its label is hidden: 8 stones × 20 = 160. Hiding and
  // filling are separate steps, so the label is right as soon as it is shown again.
  EXPECT_EQ(TextIn(page, "lbl_num_1600"), "160");
  // Seven appraisals against a last box at 10 give 70 percent. Grif_get_tag = 2 marks box 1 as
  // claimed, so here box n has bit n, unlike the signs of the eggs and bags, where number n has
  // bit n - 1.
  EXPECT_FLOAT_EQ(page.FindNode<XLoadingBar>("prog9_sign_in")->getPercent(), 70);
  Shot("act_board_appraisal");

  // A record line takes the player and the item as the server wrote them, as plain text.
  const std::vector<ActRecord> rows = ActivityBrilliantData::ParseRewardRecord("{x}A#[y]宝石");
  ASSERT_EQ(rows.size(), 1u);
  const std::string line = ActAuthenticateView::YSDrawRecordRender::LineOf(rows[0]);
  EXPECT_THAT(line, testing::HasSubstr(RichTextUtil::Plain("{x}A")));
  EXPECT_THAT(line, testing::HasSubstr(RichTextUtil::Plain("[y]宝石")));
}

// --- Bad input: configurations and data that are missing or of the wrong shape.

TEST_F(BoardPages, EveryBoardPageStandsWithoutItsConfigurationOrWithMisshapenData) {
  // Each page gets a number where its configuration or record should have a table, text where it
  // should have a number, and records made of bare separators. The test passes when every page is
  // built and stays standing; what a page shows in this state is left open.
  TestNet net;
  const std::vector<int> acts = {93, 34, 39, 43, 77, 96};
  std::vector<std::pair<int, std::string>> configs;
  for (const int act_id : acts) configs.push_back({act_id, "{act_name = 'x', pkg_type = 3, config = {awards = 5}}"});
  Stage(net, configs);
  for (const int act_id : acts) {
    net.Deliver(Data(act_id,
                     "{cards = 4, num_2_list = 'a', grift_index = {'x'}, small_gift_index = 3, sign = 'b', "
                     "treasure_record = '#;;#x#', shone_num = 20}"));
  }
  ViewDef("ActivityBrilliant3").Open();
  Wait(1.5);
  for (const int act_id : acts) {
    Window(3).SelectActByActId(act_id);
    Wait(0.3);
    EXPECT_NE(Window(3).PageOf(act_id), nullptr) << act_id;
    // Sent while the page is on screen, so that its handler for results runs with the broken
    // configuration. Neither index 99 nor card prize 7 exists, which tests the lookups behind the
    // animation as well.
    net.Deliver(Result(act_id, 99, "{opt_type = 1, cards = {{7, 7}}}"));
    Wait(0.2);
  }
  auto* egg = dynamic_cast<Act_34_View*>(Window(3).PageOf(34));
  ASSERT_NE(egg, nullptr);
  // The eggs are numbered from 1 to 12, so 0 and 13 are the nearest values outside on either side.
  // Both taps must be ignored before any row or node is looked up.
  egg->OnClickEgg(0);
  egg->OnClickEgg(13);
  auto* stone = dynamic_cast<ActAuthenticateView*>(Window(3).PageOf(96));
  ASSERT_NE(stone, nullptr);
  stone->OnClickAuthAllBtn();
}

// Pages built before their configuration or record take what comes at the first refresh that has it.
TEST_F(BoardPages, PagesBuiltBeforeTheirConfigurationOrRecordFollowTheFirstRefreshThatHasIt) {
  // The pages are first built on empty configurations and records, then all the real ones arrive
  // while just one page is on screen. Pointers taken in the first half are read again in the
  // second, so the pages must update in place and not be built anew.
  TestNet net;
  const std::string bare = "{act_name = 'x', pkg_type = 3, config = {}}";
  Stage(net, {{101, bare}, {33, bare}, {43, bare}, {39, bare}, {77, bare}, {96, bare}});
  for (const int act_id : {101, 33, 43, 39, 77, 96}) net.Deliver(Data(act_id, "{}"));
  ActZhanPanView& ticket = Show<ActZhanPanView>(101);
  EXPECT_EQ(ticket.CellItem(1), 0);
  // Without params the limit text falls back to 5000. After the configuration has come it must
  // read 350, which shows that the text is written on a refresh and not once at the building of
  // the page.
  EXPECT_THAT(ticket.FindNode<XRichText>("rich_dzp_open_limit")->getShownText(), testing::HasSubstr("5000"));
  Window(3).SelectActByActId(33);
  Wait(0.3);
  auto* gold = dynamic_cast<GoldRotaryTableView*>(Window(3).PageOf(33));
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->WheelCellCount(), 0);
  Window(3).SelectActByActId(43);
  Wait(0.3);
  auto* bags = dynamic_cast<Act_43_View*>(Window(3).PageOf(43));
  ASSERT_NE(bags, nullptr);
  EXPECT_FALSE(bags->PrizeShown(1));
  Window(3).SelectActByActId(39);
  Wait(0.3);
  auto* crackers = dynamic_cast<FireCrackeView*>(Window(3).PageOf(39));
  ASSERT_NE(crackers, nullptr);
  Window(3).SelectActByActId(77);
  Wait(0.3);
  auto* hunt = dynamic_cast<HuntTreasureView*>(Window(3).PageOf(77));
  ASSERT_NE(hunt, nullptr);
  EXPECT_FALSE(hunt->HasTierGrid());
  Window(3).SelectActByActId(96);
  Wait(0.3);
  auto* stones = dynamic_cast<ActAuthenticateView*>(Window(3).PageOf(96));
  ASSERT_NE(stones, nullptr);
  EXPECT_FALSE(stones->HasBoxGrid());

  std::string awards;
  for (int i = 0; i < 8; ++i) awards += ItemAward(kPill, i + 1) + ", ";
  net.Deliver(Config(101,
                     "{act_name = 'x', pkg_type = 3, config = {params = {350, 1, 1}, tickets = {{yb = 100}, "
                     "{yb = 50}}, award = {" +
                         awards + "}}}"));
  std::string pool;
  // Slots 1, 4, 7 and 10 pay a share of the jackpot and carry no item, since p % 3 is 1 for them.
  // The other eight of the twelve hold items, and these are what WheelCellCount counts further
  // down.
  for (int p = 1; p <= 12; ++p) {
    pool += p % 3 == 1 ? "{awards = {{type = 15, id = 0, count = 0, percent = 0.05}}}, "
                       : "{awards = {" + ItemAward(kPill, p) + "}}, ";
  }
  net.Deliver(Config(33, Format("{act_name = 'x', pkg_type = 3, config = {draw_consume = {consumes = {{type = 0, "
                                "id = %d, count = 1}}, counts = {2, 10, 50}}, award_pool = {%s}}}",
                                kShard, pool)));
  net.Deliver(Config(43, Format("{act_name = 'x', pkg_type = 3, config = {sellItem = {{type = 15, id = 10007, "
                                "count = 50}}, randList = {%s, %s}, awardList = {{buytime = 10, award = {%s}}}}}",
                                ItemAward(kPill, 1), ItemAward(kBag, 2), ItemAward(kPill, 1))));
  net.Deliver(Config(39, "{act_name = 'x', pkg_type = 3, config = {cannonCount = 9, bigCount = 3}}"));
  net.Deliver(Config(77, Format("{act_name = 'x', pkg_type = 3, config = {integralAward = {{needIntegral = 10, "
                                "award = {%s}}}}}",
                                ItemAward(kPill, 1))));
  net.Deliver(Config(
      96, "{act_name = 'x', pkg_type = 3, config = {openCount = {5}, giftBox = {{" + ItemAward(kPill, 1) + "}}}}"));
  // Activity 39 is missing from this list on purpose: its board depends on the record itself, so
  // it gets a full one below instead of an empty one.
  for (const int act_id : {101, 33, 43, 77, 96}) net.Deliver(Data(act_id, "{}"));
  // The firecrackers' board comes with the record: nine small ones, all broken.
  net.Deliver(Data(39,
                   "{small_gift_index = {1, 1, 1, 1, 1, 1, 1, 1, 1}, firecrackes_open_count = 9, "
                   "small_firecrackes_count = 9, big_gift_index = {0, 0, 0}, big_firecrackes_rewardcount = 3}"));
  Wait(0.5);
  EXPECT_EQ(ticket.CellItem(1), kPill);
  EXPECT_EQ(ticket.CellItem(8), kPill);
  EXPECT_THAT(ticket.FindNode<XRichText>("rich_dzp_open_limit")->getShownText(), testing::HasSubstr("350"));
  EXPECT_EQ(gold->WheelCellCount(), 8) << "eight item slots";
  EXPECT_THAT(gold->FindNode<XRichText>("rich_consume_count")->getShownText(), testing::HasSubstr("0"));
  EXPECT_FALSE(gold->CanPlay()) << "two tickets a single draw, none held";
  EXPECT_TRUE(bags->PrizeShown(2));
  EXPECT_FALSE(bags->PrizeShown(3));
  // A single milestone makes a single page, where the empty configuration had none to show. The
  // count follows the new list and does not keep the layout from the first build.
  EXPECT_EQ(bags->PageCount(), 1);
  EXPECT_TRUE(hunt->HasTierGrid());
  EXPECT_TRUE(stones->HasBoxGrid());
  // The page must be on screen again because the following step is a real tap on its button, which
  // needs the node to be visible. The earlier requests are cleared so that exactly the tap's own
  // request is counted.
  Window(3).SelectActByActId(39);
  Wait(0.3);
  net.Take<CSSendActivityBrillantReq>();
  ASSERT_TRUE(ShownIn(*crackers, "btn_firecrackes_reward"));
  Tap("btn_firecrackes_reward");
  const std::vector<CSSendActivityBrillantReq> sent = ActRequests(net, 39);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 10) << "the big ones of nine small ones";
}

// --- The sandbox's rules, through the real road.

class BoardPageRules : public Activities {
 protected:
  // Starts the activity in the sandbox, so configuration and record reach the client by the normal
  // messages. The wait has to be long enough for both, since the tests read the stored record
  // straight afterwards.
  void Open(int act_id) {
    Gm("@actopen " + std::to_string(act_id) + " 3");
    Wait(1.5);
  }
  // Reads the record the client holds now, which changes when the sandbox's answer has arrived.
  // The polling conditions below call it anew on each try for that reason.
  static const Value& DataOf(int act_id) { return ActivityBrilliantData::GetActData(act_id); }
};

// Every step sends a request without a page and then looks at the record. An accepted request is
// awaited with RunUntil; a refused one changes nothing that could be awaited, so there the test
// waits a full second and checks that the old value still stands.
TEST_F(BoardPageRules, EggsBagsHuntsAndAppraisalsTakeTheirPriceAndMarkTheBoard) {
  for (const int act_id : {34, 43, 77, 96, 39}) Open(act_id);
  Gm("@addmoney 3 5000");

  // An egg needs a threshold reached today.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::EGG, 2);
  Wait(1);
  EXPECT_EQ(DataOf(34)["sign"].AsInt(), 0) << "nothing charged today";
  Gm("@charge 1000");
  Wait(1);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::EGG, 2);
  // Egg 2 sets bit 1, so the sign becomes 2. A charge of 1000 has earned two smashes, because one
  // is still left after this one.
  ASSERT_TRUE(RunUntil([] { return DataOf(34)["sign"].AsInt() == 2; }, 5));
  EXPECT_EQ(Act_34_View::SmashesLeft(), 1);

  // A bag costs its price and counts towards the milestones; the first is claimed once reached.
  for (int k = 0; k < 5; ++k) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::FD, 0);
  ASSERT_TRUE(RunUntil([] { return DataOf(43)["mine_num"].AsInt() == 5; }, 5));
  // Index 0 buys a bag, a higher index claims that milestone. Milestone 2 is asked for first and
  // is not yet reached with five bags; had it been granted, the sign would also hold bit 1 and
  // could never equal 1 below.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::FD, 2);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::FD, 1);
  ASSERT_TRUE(RunUntil([] { return DataOf(43)["sign"].AsInt() == 1; }, 5));

  // Ten hunts raise the score by ten and add ten records; tier 1 (10) is claimed once.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SLLB, 2, 2);
  ASSERT_TRUE(RunUntil([] { return ActDrawState::GetTreasureScore() == 10; }, 5));
  EXPECT_EQ(ActDrawState::GetTreasureRecord().size(), 10u);
  // A claim uses 1 in the third argument and the tier in the fourth, while the ten hunts above
  // went out with 2 in the third. The score of exactly 10 is enough for tier 1, so reaching a need
  // counts, not just passing it.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SLLB, 1, 1);
  ASSERT_TRUE(RunUntil([] { return ActDrawState::GetTreasureReward() == 1; }, 5));
  Gm("@huntscore 150");
  ASSERT_TRUE(RunUntil([] { return ActDrawState::GetTreasureScore() == 150; }, 5));

  // One free appraisal, then the rest by gold; a box for five.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, 3, 1);
  ASSERT_TRUE(RunUntil([] { return DataOf(96)["All_open_count"].AsInt() == 1; }, 5));
  // The single free appraisal was used up by the first stone. The request for all the rest thus
  // opens the seven that remain at a price, which brings the count to 8.
  EXPECT_EQ(DataOf(96)["Free_open_count"].AsInt(), 0);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, 2);
  ASSERT_TRUE(RunUntil([] { return DataOf(96)["All_open_count"].AsInt() == 8; }, 5));
  EXPECT_EQ(ActDrawQueries::GetYSJDDrawRecord()->second, 8);
  // Each record names the item that its stone gave.
  std::vector<std::string> prizes;
  // Collects the names of all the prizes in the configuration. Which stone gives which is up to
  // the sandbox, so a record is held against the whole list and not against one expected item.
  for (const Value* stone : ActQuery::EntriesOf(ActQuery::ConfigOf(96)["awards"])) {
    prizes.push_back(ItemData::GetItemName((*stone)["award"]["id"].AsInt()));
  }
  const auto records = ActDrawQueries::GetYSJDDrawRecord();
  for (const ActRecord& row : records->first) {
    EXPECT_THAT(prizes, testing::Contains(row.Field(1)));
  }
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, 4, 1);
  // The tag becomes 2 for box 1, the same bit that the staged boards of the appraisal test use.
  // The new set asked for next is free because all eight stones are open, and the first cell going
  // back to 0 shows that it came.
  ASSERT_TRUE(RunUntil([] { return DataOf(96)["Grif_get_tag"].AsInt() == 2; }, 5));
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, 1);
  ASSERT_TRUE(RunUntil([] { return ActDrawQueries::GetCellList().first.at(0) == 0; }, 5)) << "a free new set";

  // A small firecracker breaks once.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::HDBP, 3);
  ASSERT_TRUE(RunUntil([] { return ActDrawQueries::GetWardList().open_count == 1; }, 5));
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::HDBP, 3);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::HDBP, 10);
  Wait(1);
  // The count stays at 1 after two more requests: number 3 is already broken, and number 10 is the
  // first big one, which has to wait until all nine small ones are gone.
  EXPECT_EQ(ActDrawQueries::GetWardList().open_count, 1);
  EXPECT_EQ(ActDrawQueries::GetBigWardList().keys.at(0), 0) << "small ones are left";
}

// --- The ticket wheel

TEST_F(BoardPages, TheTicketWheelOpensAtTodaysChargeCountsTicketsAndLandsTheArrowOnTheWonSlot) {
  TestNet net;
  std::string awards;
  // Each slot's count equals its number, so a text with ×8 can come from slot 8 and no other. The
  // items alternate and could not tell the slots apart.
  for (int i = 0; i < 8; ++i) awards += ItemAward(i % 2 ? kPill : kBag, i + 1) + ", ";
  Stage(net, {{101,
               "{act_name = 'x', pkg_type = 3, config = {params = {350, 1, 1}, tickets = {{yb = 100}, {yb = 50}}, "
               "award = {" +
                   awards + "}}}"}});
  // One below the 350 in params, to show that the wheel stays shut right up to the limit. The next
  // charge message raises the figure by exactly that one.
  net.Deliver(SCChargeInfoData{.day_charge_gold_num = 349});
  net.Deliver(Data(101,
                   "{use_num = 2, consum_gold = 200, ylq_num = 2, cqq_num = 2, "
                   "xunbao_list = 'A#3;{x}B#8'}"));
  ActZhanPanView& page = Show<ActZhanPanView>(101);
  // The prizes stand 115 from a point 6 above the arrow, slot 1 at 22.5 degrees right of straight up.
  const Vec2 first = ActZhanPanView::CellPosition({0, 0}, 1);
  EXPECT_NEAR(first.x, 115 * std::sin(22.5 * std::numbers::pi / 180), 0.01);
  EXPECT_NEAR(first.y, 6 + 115 * std::cos(22.5 * std::numbers::pi / 180), 0.01);
  EXPECT_FALSE(ActZhanPanView::GetTickets().open) << "a gold short";
  EXPECT_TRUE(ShownIn(page, "rich_dzp_open_limit"));
  EXPECT_FALSE(ShownIn(page, "btn_truntable"));

  net.Deliver(SCChargeInfoData{.day_charge_gold_num = 350});
  net.Deliver(Data(101, "{use_num = 2, consum_gold = 200, ylq_num = 2, cqq_num = 2, xunbao_list = 'A#3;{x}B#8'}"));
  Wait(0.3);
  const ActZhanPanView::Tickets t = ActZhanPanView::GetTickets();
  EXPECT_TRUE(t.open) << "exactly the charge opens it";
  // 350 charged at 100 a ticket makes 3.5 tickets, less 2 gives 1.5; 200 consumed at 50 a ticket
  // makes 4, less 2 gives 2. The fraction is kept in the reckoning and dropped in the text, which
  // shows 1 of the 1 needed.
  EXPECT_DOUBLE_EQ(t.charge, 1.5) << "3.5 - 2";
  EXPECT_DOUBLE_EQ(t.consume, 2);
  EXPECT_TRUE(ShownIn(page, "btn_truntable"));
  EXPECT_THAT(page.FindNode<XRichText>("rich_dzp_stuff_1")->getShownText(),
              testing::HasSubstr("充值券：1(需1) 已领2张"));

  // The draw: two seconds of spin, then the request; the result lands the arrow on the middle of its slot.
  net.Take<CSSendActivityBrillantReq>();
  page.OnClickTurntableHandler();
  EXPECT_FALSE(Enabled("btn_truntable"));
  // The request must not go out with the tap. The arrow first spins for two seconds, and the 2.2
  // seconds below pass that point with a small margin.
  EXPECT_TRUE(ActRequests(net, 101).empty());
  Wait(2.2);
  ASSERT_EQ(ActRequests(net, 101).size(), 1u);
  net.Deliver(Result(101, 8));
  Wait(2.3);
  // Eight slots take 45 degrees each and the arrow stops in the middle: (8 - 0.5) × 45 = 337.5.
  // Slot 1 accordingly lies at 22.5, the angle of the first prize cell above.
  EXPECT_NEAR(page.ArrowRotation(), 337.5, 0.01);
  EXPECT_FALSE(page.ArrowTurning());
  EXPECT_TRUE(Enabled("btn_truntable"));
  // Every landing turns 720 - r + the slot's angle, however far round the arrow already stands.
  const NodePtr arrow = page.FindNode("layout_turntable/btn_arrow");
  ASSERT_TRUE(arrow);
  const float before = arrow->getRotation();
  net.Deliver(Result(101, 1));
  Wait(2.3);
  EXPECT_NEAR(page.ArrowRotation(), 22.5, 0.01);
  // The turn is 405 degrees: from 337.5 it leads to 742.5, which is two full rounds and 22.5.
  // Taking the plain difference of the two slots would turn the arrow backwards by 315 degrees.
  EXPECT_NEAR(arrow->getRotation() - before, 720 - 337.5 + 22.5, 0.01);

  // A refused draw ends at once; an unanswered one with the arrow's fifteen turns, back where it started.
  page.OnClickTurntableHandler();
  Wait(2.2);
  ASSERT_EQ(ActRequests(net, 101).size(), 1u);
  net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 101, .result = 1});
  Wait(0.3);
  EXPECT_TRUE(Enabled("btn_truntable"));
  EXPECT_FALSE(page.ArrowTurning());
  EXPECT_FALSE(page.IsDrawing());
  const double rest = page.ArrowRotation();
  page.OnClickTurntableHandler();
  // Together with the half second below this brackets the end of the unanswered spin, between 5.7
  // and 6.2 seconds after the tap. A change to the length of the spin has to move both waits.
  Wait(5.7);
  EXPECT_FALSE(Enabled("btn_truntable")) << "still waiting";
  Wait(0.5);
  EXPECT_TRUE(Enabled("btn_truntable"));
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_NEAR(page.ArrowRotation(), rest, 0.01);
  ASSERT_EQ(ActRequests(net, 101).size(), 1u);
  const std::vector<ActRecord> log = ActDrawQueries::GetXunbaoList();
  ASSERT_EQ(log.size(), 2u);
  // The newest record stands first, so log[0] is the one written last. Its 8 is the number of a
  // slot, and the line looks up the item and the count of that slot in the configuration.
  const std::optional<std::string> line = ActivityDZPLogRender::LineOf(log[0]);
  ASSERT_TRUE(line);
  EXPECT_THAT(*line, testing::HasSubstr(RichTextUtil::Plain("{x}B")));
  EXPECT_THAT(*line, testing::HasSubstr("×8")) << "slot 8's count";
  Shot("act_board_ticket_wheel");

  // One charge ticket fewer: the third draw is refused on the client, with no request.
  net.Deliver(Data(101, "{use_num = 3, consum_gold = 200}"));
  Wait(0.3);
  // 3.5 tickets less 3 used leave 0.5. That is above 0 but below the one ticket a draw needs, so
  // the text says 0 and the draw is refused.
  EXPECT_DOUBLE_EQ(ActZhanPanView::GetTickets().charge, 0.5);
  EXPECT_THAT(page.FindNode<XRichText>("rich_dzp_stuff_1")->getShownText(), testing::HasSubstr("0(需1)"));
  net.Take<CSSendActivityBrillantReq>();
  page.OnClickTurntableHandler();
  // Longer than the two seconds of spin that precede a request. A draw started by mistake would
  // have sent its request by now and would be seen.
  Wait(2.5);
  EXPECT_TRUE(ActRequests(net, 101).empty());
  EXPECT_FALSE(page.IsDrawing());
}

// --- The draw rebate wheel

TEST_F(BoardPages, TheRebateWheelCountsDrawsFromGoldConsumedLandsShortOfTheSlotAndEndsARefusedDraw) {
  // 718.5 is two full rounds less 1.5 degrees, so an arrow that starts at 0 comes to rest at
  // 358.5. The draw further down checks this same angle on the page.
  EXPECT_DOUBLE_EQ(Act_46_View::LandingOffset(0, 1, 8), 718.5);
  EXPECT_NEAR((Act_46_View::LandingOffset(0, 1, 8) + 900) / 900, 1.7983, 0.0001);
  const ResPath::Folder images = ResPath::GetActivityBrilliant;
  EXPECT_THAT(Act_46_View::GoldPictures(50), testing::ElementsAre(images("act_46_6"), images("act_46_num1_5"),
                                                                  images("act_46_num1_0"), images("act_46_7")));
  // An amount of 0 gives no pictures at all, not a 0 between the opening and closing picture.
  EXPECT_TRUE(Act_46_View::GoldPictures(0).empty());

  TestNet net;
  std::string rates;
  for (int i = 1; i <= 8; ++i) rates += Format("{reward = %d, giverate = %s}, ", i * 10, i / 10.0);
  // 565200 seconds are 6 days and 13 hours. By the time the label is read a few seconds have gone,
  // so it shows 12 full hours. Counting from the server's time keeps this independent of the day
  // the test runs.
  Stage(net,
        {{46, Format("{act_name = 'x', pkg_type = 3, end_time = %d, ",
                     static_cast<int64_t>(TimeCtrl::GetServerTime()) + 565200) +
                  "config = {consumMoney = 100, maxTime = 5, rateconfig = {non_iso = {" + rates + "}, ios = {}}}}"}});
  // The two arguments are what the reckoning depends on: one draw for every 100 gold, at most 5,
  // less the draws made. 250 gold with one draw leaves 2 - 1 = 1, and 50 more gold are needed for
  // the next.
  const auto data = [&net](int gold, int draws) {
    net.Deliver(Data(46, Format("{gold_46_num = %d, draw_46_num = %d, fl_time_list = {{times = 1}, {times = 0}, "
                                "{times = 0}, {times = 0}, {times = 0}, {times = 0}, {times = 0}, {times = 0}}, "
                                "fl_qf_record = 'A#10#10;{x}B#20#20'}",
                                gold, draws)));
  };
  data(250, 1);
  Act_46_View& page = Show<Act_46_View>(46);
  EXPECT_EQ(ActDrawQueries::GetFanliNum(), 1);
  EXPECT_EQ(ActDrawQueries::GetFanliGold(), 50);
  EXPECT_EQ(TextIn(page, "lbl_46_num"), "1");
  EXPECT_TRUE(Enabled("btn_46_draw"));
  EXPECT_THAT(page.GetNumDesc(), testing::HasSubstr("{color;1eff00;1}"));
  Wait(1.1);
  EXPECT_EQ(TextIn(page, "lbl_46_timer"), "剩余时间：6天12小时") << "the time follows the word, with no break of its own";
  Shot("act_46_draw_rebate_wheel");
  data(300, 1);
  Wait(0.2);
  // At an exact multiple the next draw is a full 100 away, so the figure jumps to 100. It reads 0
  // just when the five draws are all earned, as with 900 gold: nine hundreds are held to 5, and 5
  // - 1 = 4 are left.
  EXPECT_EQ(ActDrawQueries::GetFanliGold(), 100) << "not 0";
  data(900, 1);
  Wait(0.2);
  EXPECT_EQ(ActDrawQueries::GetFanliNum(), 4);
  EXPECT_EQ(ActDrawQueries::GetFanliGold(), 0);

  // A draw: the button goes dead; the landing stops 2 degrees short of the slot's labels and restores it.
  net.Take<CSSendActivityBrillantReq>();
  page.OnClickFanLiHandler();
  EXPECT_EQ(ActRequests(net, 46).size(), 1u);
  EXPECT_FALSE(Enabled("btn_46_draw"));
  net.Deliver(Result(46, 1));
  Wait(0.5);
  EXPECT_TRUE(page.IsSpinning());
  // Arrives in the middle of the landing. Two draws of five are used and three are left, so judged
  // by the number alone the refresh would enable the button; the running spin has to keep it dead.
  data(900, 2);
  Wait(0.3);
  EXPECT_FALSE(Enabled("btn_46_draw")) << "a refresh during the landing leaves it";
  Wait(6.5);
  EXPECT_FALSE(page.IsSpinning());
  EXPECT_NEAR(page.ArrowRotation(), 358.5, 0.01);
  EXPECT_TRUE(Enabled("btn_46_draw"));
  Shot("act_board_rebate_wheel");

  // Skipped: the result moves nothing.
  page.OnClickFLAutoUse();
  page.OnClickFanLiHandler();
  net.Deliver(Result(46, 5));
  Wait(0.3);
  // With the skip chosen the result must end the draw without a movement. The arrow still stands
  // at 358.5 from the draw before, although the result names slot 5.
  EXPECT_FALSE(page.IsSpinning());
  EXPECT_NEAR(page.ArrowRotation(), 358.5, 0.01);
  EXPECT_TRUE(Enabled("btn_46_draw"));

  // A refused draw ends at once; one that is never answered once the bag's hold lapses.
  page.OnClickFanLiHandler();
  net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 46, .result = 1});
  Wait(0.3);
  EXPECT_TRUE(Enabled("btn_46_draw"));
  page.OnClickFanLiHandler();
  Wait(1);
  EXPECT_FALSE(Enabled("btn_46_draw"));
  // With the second above this makes 5.5 seconds without an answer. The button must come back
  // within that time, or one lost message would block the page for good.
  Wait(4.5);
  EXPECT_TRUE(Enabled("btn_46_draw"));
}

// --- The gold rotary table

TEST_F(BoardPages, TheGoldTableDrawsByModeSpinsOnlySingleDrawsAndNeverLeavesItsButtonDead) {
  TestNet net;
  std::string pool;
  // The same twelve slots as in the test of late configurations: 1, 4, 7 and 10 pay a share of the
  // jackpot, and every other slot p holds p pieces of an item.
  for (int p = 1; p <= 12; ++p) {
    pool += p % 3 == 1 ? "{awards = {{type = 15, id = 0, count = 0, percent = 0.05}}}, "
                       : "{awards = {" + ItemAward(kPill, p) + "}}, ";
  }
  Stage(net, {{33, Format("{act_name = 'x', pkg_type = 3, config = {draw_consume = {consumes = {{type = 0, id = %d, "
                          "count = 1}}, counts = {1, 10, 50}}, addYb = 10, award_pool = {%s}, add_tms_award = "
                          "{{count = 30, awards = {%s}}, {count = 5, awards = {%s}}}, buy_key = {{awards = {%s}, "
                          "consumes = {{type = 15, count = 20}}}}}}",
                          kShard, pool, ItemAward(kPill, 1), ItemAward(kBag, 1), ItemAward(kShard, 1))}});
  net.Deliver(Data(33, "{jackpot = 1234, draw_num = 12, sign = 2, jc_record = 'A#2#1#2;{x}B#1#1#61'}"));
  GoldRotaryTableView& page = Show<GoldRotaryTableView>(33);
  EXPECT_EQ(page.PlayType(), 1);
  // A cumulative-draw row holds its claim button and its stamp whole.
  for (const char* part : {"btn_get", "img_stamp"}) {
    const std::vector<NodePtr> parts = FindAll(part);
    ASSERT_FALSE(parts.empty()) << part;
    // The parent of the part is its row. Left and right edges are compared, so a button or stamp
    // that the row would cut off at the side is noticed; height is not checked.
    const Node* row = parts.front()->getParent();
    ASSERT_TRUE(row) << part;
    const Rect outer = row->getWorldBoundingBox(), box = parts.front()->getWorldBoundingBox();
    EXPECT_GE(box.x, outer.x) << part;
    EXPECT_LE(box.x + box.width, outer.x + outer.width) << part;
  }
  // The share 0.05 is shown as 5, followed by one closing picture. The factor of 100 belongs to
  // the function, so callers hand over the fraction as it stands in the configuration.
  EXPECT_THAT(GoldRotaryTableView::SharePictures(0.05),
              testing::ElementsAre(ResPath::GetCommon("num_121_5"), ResPath::GetCommon("num_121_n")));

  // The modes: a second tap on a mode returns to the single draw; only the single draw spins.
  page.SetPlayType(2);
  EXPECT_EQ(page.PlayType(), 2);
  EXPECT_FALSE(page.NeedPlayActions());
  page.SetPlayType(3);
  EXPECT_EQ(page.PlayType(), 3);
  page.SetPlayType(3);
  // Mode 3 was tapped twice. The spin depends on the mode, so falling back to 1 also switches the
  // movement on again.
  EXPECT_EQ(page.PlayType(), 1);
  EXPECT_TRUE(page.NeedPlayActions());

  // No tickets: the shop opens instead of a request.
  net.Take<CSSendActivityBrillantReq>();
  page.OnPlay();
  EXPECT_TRUE(page.BuyTipShown());
  EXPECT_TRUE(ActRequests(net, 33).empty());
  Gm("@additem " + std::to_string(kShard) + " 3");
  // The tickets reach the bag some frames later, so the condition is tried repeatedly. Setting
  // mode 1 on each try does no harm: a second tap on the current mode falls back to the single
  // draw, which is mode 1 itself.
  ASSERT_TRUE(RunUntil(
      [&page] {
        page.SetPlayType(1);
        return page.CanPlay();
      },
      5));

  // A single draw lands the pointer on its slot, 30 degrees a slot, and the button works again.
  page.OnPlay();
  ASSERT_EQ(ActRequests(net, 33).size(), 1u);
  EXPECT_FALSE(Enabled("btn_play"));
  net.Deliver(Result(33, 1, "{award_list = {{grid_index = 4, award_index = 1}}}"));
  Wait(0.5);
  EXPECT_TRUE(page.PointerTurning());
  Wait(5);
  // Slot 1 lies at 0 degrees and each further slot 30 degrees on, so slot 4 is (4 - 1) × 30 = 90.
  // Here the pointer aims at the slot's own angle without the half step of the ticket wheel.
  EXPECT_NEAR(page.PointerRotation(), 90, 0.01);
  EXPECT_TRUE(Enabled("btn_play"));

  // A draw answered without a slot, or with slot 0, ends at once; a refused one once the bag's hold lapses.
  for (const char* fields : {"{award_list = {}}", "{award_list = {{grid_index = 0, award_index = 1}}}"}) {
    // Neither answer names a place to land on: the first list is empty, and slots count from 1.
    // The page has to drop the spin there and then, because no landing will come to free the
    // button.
    page.OnPlay();
    net.Deliver(Result(33, 1, fields));
    Wait(0.3);
    EXPECT_TRUE(Enabled("btn_play")) << fields;
    EXPECT_FALSE(page.PointerTurning());
  }
  // A refused draw ends at once; one that is never answered once the bag's hold lapses.
  page.OnPlay();
  net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 33, .result = 1});
  Wait(0.3);
  EXPECT_TRUE(Enabled("btn_play"));
  page.OnPlay();
  Wait(1);
  EXPECT_FALSE(Enabled("btn_play"));
  Wait(4.5);
  EXPECT_TRUE(Enabled("btn_play"));

  // Records: a jackpot win and an item win, the names as plain text; the rewards by their counts and flags.
  const std::vector<ActRecord> rows = ActDrawQueries::GetTurntableList();
  ASSERT_EQ(rows.size(), 2u);
  // The newest record is first. B's record names slot 1, a jackpot slot, so the line states the
  // amount 61; A's names slot 2, an item slot, so the line gives ×2 instead.
  const std::string jackpot = GoldRotaryTableView::RecordItem::LineOf(rows[0]);
  EXPECT_THAT(jackpot, testing::HasSubstr(RichTextUtil::Plain("{x}B")));
  EXPECT_THAT(jackpot, testing::HasSubstr("61"));
  EXPECT_THAT(GoldRotaryTableView::RecordItem::LineOf(rows[1]), testing::HasSubstr("×2"));
  const std::optional<std::vector<ActCountRow>> rewards = ActDrawQueries::GetTurntableRewardList();
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->size(), 2u);
  // Row 1 needs 30 draws and is not reached with 12, yet it stands first, because the order goes
  // by claimed or not. The sign 2 has bit 1 set and marks row 2, the one for 5 draws, which moves
  // to the end.
  EXPECT_EQ((*rewards)[0].index, 1) << "unclaimed first";
  EXPECT_EQ((*rewards)[1].sign, 1);
  Shot("act_board_gold_table");
}

}  // namespace
}  // namespace tavo
