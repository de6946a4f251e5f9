/*
 * Checks appraisal lines from the star arithmetic up to the page, the re-roll window and the tips.
 * Results reach AuthenticateData from pushed messages or through "@jianding" commands; it stores
 * them per piece, raises events, and also holds the locks and ticks that page and window share.
 * Messages and commands name a slot from 0, while the data is read by equipment index, which is
 * the slot plus 1: slot 0, the weapon, is index 1. A line is a tier, an attribute row and a star,
 * and a rolled line stays pending until the player takes it over.
 */
#include <gmock/gmock.h>

#include "config/gem_appraisal_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/authenticate/authenticate_ctrl.h"
#include "game/authenticate/authenticate_data.h"
#include "game/authenticate/authenticate_views.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/equipment/equipment_ctrl.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "tests/support/equip_growth_test.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

const KnownTables kTables{AppsalAttrsCfg, EquipSlotAppsalAttrsCfg};

// Paid for a re-roll attempt in the window; the appraisal itself uses
// AuthenticateData::CONSUME_ID.
constexpr int kRerollStone = 6441;
// Paid when locked lines are to be kept, one charm for one lock: three locks cost three.
constexpr int kLockCharm = 6442;

// Builds a line in the form the server sends. The order is the same as in the AppraisalLine lists:
// tier, attribute row, star.
AuthenticateLine Line(int tier, int row, int star) { return {.jd_type = tier, .attr_type = row, .attr_index = star}; }

// A tier is worth 15 stars, so the total is (tier - 1) * 15 + star: tier 3 with 4 stars is 30 + 4
// = 34, and tier 5 with 15 is the top, 75. A zero in any of the three fields, a star above 15 or a
// tier past the fifth gives 0, not a partial sum.
TEST(AppraisalLines, StarsNeedAllThreeFieldsAndColoursFollowTierAndStar) {
  for (const auto& [line, stars] : std::vector<std::pair<AppraisalLine, int>>{{{1, 1, 1}, 1},
                                                                              {{1, 1, 15}, 15},
                                                                              {{3, 2, 4}, 34},
                                                                              {{5, 6, 15}, 75},
                                                                              {{1, 0, 5}, 0},
                                                                              {{0, 1, 5}, 0},
                                                                              {{2, 3, 0}, 0},
                                                                              {{9, 1, 99}, 0},
                                                                              {{1, 1, 16}, 0}}) {
    EXPECT_EQ(AuthenticateData::GetOneAttrStar(line), stars) << line.jd_type << " " << line.attr_type;
  }
  using namespace COLOR3B;
  // Within the first tier the colour climbs with the star, from white to orange at 15. In the
  // higher tiers the tier decides. Star 0, star 16 and tier 0 fall back to green.
  for (const auto& [tier, star, color] : std::vector<std::tuple<int, int, Color3B>>{{1, 0, GREEN},
                                                                                    {1, 1, WHITE},
                                                                                    {1, 2, WHITE},
                                                                                    {1, 3, GREEN},
                                                                                    {1, 6, BLUE},
                                                                                    {1, 14, PURPLE},
                                                                                    {1, 15, ORANGE},
                                                                                    {1, 16, GREEN},
                                                                                    {2, 3, ORANGE},
                                                                                    {3, 1, RED},
                                                                                    {4, 3, GOLD},
                                                                                    {5, 15, GOLD},
                                                                                    {0, 1, GREEN}}) {
    EXPECT_EQ(AuthenticateData::GetAttrColor(tier, star), color) << tier << " " << star;
  }
  // A line below 15 stars still belongs to the re-roll kind that brought it into its tier, so tier
  // 2 with 7 stars is kind 1 and with 15 stars kind 2. The result is held between 1 and 4: tier 1
  // with 14 stars gives 1, not 0, and tier 5 with 15 stars gives 4.
  for (const auto& [tier, star, reroll, badge] :
       std::vector<std::tuple<int, int, int, std::string>>{{1, 14, 1, "img_jing"},
                                                           {1, 15, 1, "img_jing"},
                                                           {2, 7, 1, "img_jing"},
                                                           {2, 15, 2, "img_zhuo"},
                                                           {3, 15, 3, "img_wan"},
                                                           {4, 2, 3, "img_wan"},
                                                           {4, 15, 4, "img_chuan"},
                                                           {5, 15, 4, "img_chuan"}}) {
    EXPECT_EQ(RerollTier(tier, star), reroll) << tier << " " << star;
    EXPECT_EQ(RerollBadge(tier, star), badge) << tier << " " << star;
  }
  // Kind k takes a full line of tier k into the next tier, and goes on raising it there until 15
  // stars. Kind 1 thus accepts tier 1 at 15 and tier 2 at 14, but neither tier 1 at 14 nor tier 2
  // at 15.
  for (const auto& [kind, tier, star, raises] : std::vector<std::tuple<int, int, int, bool>>{{1, 1, 15, true},
                                                                                             {1, 1, 14, false},
                                                                                             {1, 2, 14, true},
                                                                                             {1, 2, 15, false},
                                                                                             {4, 5, 3, true},
                                                                                             {4, 5, 15, false}}) {
    EXPECT_EQ(XilianView::KindRaises(kind, tier, star), raises) << kind << " " << tier << " " << star;
  }
}

// Fixture for appraisal against the server, with the lines of the weapon set by command instead of
// by chance.
class Appraisal : public EquipGrowthTest {
 protected:
  static AuthenticateData& data() { return AuthenticateData::Instance(); }
  // Writes one line of slot 0 and leaves the others alone; lines count from 1 here but from 0 in
  // GetLines. With `pending` the values become the rolled result that waits for a take-over, and
  // the current line stays.
  void SetLine(int line, int tier, int row, int star, bool pending = false) {
    Gm(Format("@jianding 0 %d %d %d %d%s", line, tier, row, star, pending ? " pending" : ""));
    Wait(0.3);
  }
};

TEST_F(Appraisal, EachLineIsFormattedFromItsOwnRow) {
  // A warrior: row 3 is a magic attack, which another profession's line gives; row 99 is no row at all.
  const std::vector<AppraisalLine> lines = {{1, 99, 4}, {2, 3, 6}, {1, 1, 15}, {0, 0, 0}, {3, 5, 2}};
  // Lines that cannot be shown keep their place in the result. Dropping them would shift the later
  // lines onto another line's star and tier, which the last entry below would reveal.
  const std::vector<AuthenticateLineRow> rows = FormatLines(lines, 1);
  ASSERT_EQ(rows.size(), 5U);
  EXPECT_FALSE(rows[0].type_str) << "a line without a row has no text";
  EXPECT_FALSE(rows[1].type_str) << "another profession's attribute drops out of its own line only";
  ASSERT_TRUE(rows[2].type_str);
  EXPECT_EQ(*rows[2].type_str, "生命上限");
  EXPECT_EQ(rows[2].value_str, "600") << "15 stars of 40 life";
  EXPECT_EQ(rows[2].star, 15);
  EXPECT_FALSE(rows[3].type_str);
  ASSERT_TRUE(rows[4].type_str) << "the last line keeps its own text under its own star";
  EXPECT_EQ(*rows[4].type_str, "最大物理防御");
  EXPECT_EQ(rows[4].pz, 3);
  EXPECT_EQ(rows[4].star, 2);
}

// One answer updates the data first and announces the result second, so a listener for the result
// already finds the new lines stored.
TEST_F(Appraisal, ResultsReplaceTheSlotAndTellTheWornPiece) {
  WearSword();
  std::vector<std::string> heard;
  std::vector<std::optional<int>> slots;
  const Handle a =
      data().AddEventListener(AuthenticateData::AUTHENTICATE_DATA_CHANGE, [&] { heard.push_back("data"); });
  const Handle b = data().AddEventListener(AuthenticateData::RESULT,
                                           [&](const std::vector<AuthenticateLine>&) { heard.push_back("result"); });
  const Handle c = GlobalEventSystem().Bind(OtherEventType::AUTHENTICATE_DATA_CHANGE,
                                            [&](std::optional<int> slot) { slots.push_back(slot); });
  // The fraction of the score is cut off, 40.5 to 40. The lines are worth 15 and (2 - 1) * 15 + 3
  // = 18 stars, read under index 1 because slot 0 was sent.
  Push(SCAuthenticateResult{.slot = 0, .authenticate = {Line(1, 1, 15), Line(2, 2, 3)}, .total_score = 40.5});
  EXPECT_THAT(heard, testing::ElementsAre("data", "result"));
  EXPECT_THAT(slots, testing::ElementsAre(std::optional(0)));
  EXPECT_EQ(AuthenticateData::GetTotalScore(), 40);
  EXPECT_EQ(data().GetOneEquipStar(1), 15 + 18);
  EXPECT_EQ(EquipData::Instance().GetEquipDataBySolt(0)->jian_ding.size(), 2U) << "the worn piece carries the lines";

  // Slots end at 9. Neither listener is called, so the count of two from the answer before must
  // not grow.
  Push(SCAuthenticateResult{.slot = 10, .authenticate = {Line(1, 1, 1)}});
  EXPECT_EQ(heard.size(), 2U) << "a slot the client does not hold is dropped";

  heard.clear();
  // A whole list holds the complete state: slot 0, which it does not name, loses its lines, and
  // index 3 is the one key left. The global event carries no slot then, as no single piece
  // changed.
  Push(SCAllEquipAutResult{.all_equip = {{.equip_index = 3, .lines = {Line(5, 1, 15)}}}});
  EXPECT_THAT(heard, testing::ElementsAre("data")) << "a whole list sends no result";
  EXPECT_EQ(AuthenticateData::GetTotalScore(), 0) << "a list without a score";
  EXPECT_EQ(data().GetOneEquipStar(1), 0);
  EXPECT_EQ(data().GetAllEquipStar(), 75);
  EXPECT_THAT(data().GetattrList(), testing::ElementsAre(testing::Key(3))) << "the list replaces every slot";
  EXPECT_EQ(slots.back(), std::nullopt);

  // A tier past the tables, on the pieces the role wears: no row, no attributes and no score, on both sides.
  SetLine(1, 9, 99, 99);
  EXPECT_EQ(data().GetOneEquipStar(1), 0) << "nor any stars";
  EXPECT_EQ(data().GetTotalOneSlotScore(1), 0);
  EXPECT_FALSE(FormatLines(AuthenticateData::GetattrList(1), 1)[0].type_str);
}

TEST_F(Appraisal, TablesAnswerTheStepAboveTheSuitAndTheLockCosts) {
  // GetOneAttrCommon finds the row one step above the given line. The pointers are compared, so
  // both lookups must lead to the same table row, not just to equal values.
  const AppraisalRow* above = data().GetOneAttrCommon({3, 2, 15});
  ASSERT_TRUE(above);
  EXPECT_EQ(above, data().GetOneAttrCfg(4, 2, 1)) << "15 stars go on to the next tier's first";
  EXPECT_EQ(data().GetOneAttrCommon({1, 2, 4}), data().GetOneAttrCfg(1, 2, 5));
  EXPECT_FALSE(data().GetOneAttrCfg(6, 1, 1));
  EXPECT_FALSE(data().GetOneAttrCfg(1, 7, 1));
  EXPECT_EQ(data().GetTierCount(), kAppraisalTiers);
  ASSERT_EQ(std::ssize(data().GetEquipCfg()), kAppraisalTiers);
  // The list counts from 0 and the tiers from 1, so entry 1 is tier 2.
  EXPECT_EQ(data().GetEquipCfg()[1].get(), data().GetEquipCfg(2));

  EXPECT_FALSE(AuthenticateData::GetConsumesByLockNum(0)) << "no lock costs nothing";
  // The number of charms equals the number of locks, up to four. Zero and five both give no cost
  // at all, so a caller must test the result before reading it.
  const auto four = AuthenticateData::GetConsumesByLockNum(4);
  ASSERT_TRUE(four);
  EXPECT_EQ(four->front().id, kLockCharm);
  EXPECT_EQ(four->front().count, 4);
  EXPECT_FALSE(AuthenticateData::GetConsumesByLockNum(5));

  EXPECT_EQ(data().StarSuitIndex(), std::pair(0, 0)) << "below the first row";
  // Two full lines of tier 3 are 45 stars each, 90 in all. That passes the rows at 40 and 80, and
  // the higher one counts.
  Push(SCAllEquipAutResult{
      .all_equip = {{.equip_index = 1, .lines = {Line(3, 1, 15)}}, {.equip_index = 2, .lines = {Line(3, 1, 15)}}}});
  EXPECT_EQ(data().StarSuitIndex(), std::pair(2, 80));
  EXPECT_EQ(AuthenticateData::GetStarSuitAttr(2).second, 80);
  EXPECT_EQ(AuthenticateData::GetStarSuitAttr(99).second, 0);
}

// Two separate reasons light the reminder: a worn piece whose first line is empty together with
// two scrolls, or a line that a re-roll can raise together with its stone. The steps take away one
// condition at a time to show that each is needed.
TEST_F(Appraisal, RemindsForAFreshPieceWithTwoScrollsAndForAnAffordableReroll) {
  const auto count = [] { return RemindManager::Instance().GetRemind(RemindName::EquipAuthenticate); };
  // The lines are there, but no piece is worn at index 1 yet, so the scrolls alone must not
  // remind.
  Push(SCAllEquipAutResult{.all_equip = {{.equip_index = 1, .lines = {Line(0, 0, 0), Line(1, 1, 15)}}}});
  Give(AuthenticateData::CONSUME_ID, 2);
  Wait(1);
  EXPECT_EQ(count(), 0) << "nothing worn there";
  WearSword();
  Wait(1);
  EXPECT_EQ(count(), 1) << "an empty first line and two scrolls";
  Gm("@delitem 6440 1");
  Wait(1);
  EXPECT_EQ(count(), 0) << "one scroll; the other lines do not count while the first is empty";

  // The stones are given after these lines and stay for the next step, so the 0 comes from the
  // lines and not from a missing stone.
  Push(SCAllEquipAutResult{.all_equip = {{.equip_index = 1, .lines = {Line(1, 1, 14), Line(5, 1, 15)}}}});
  Give(kRerollStone, 5);
  Wait(1);
  EXPECT_EQ(count(), 0) << "14 stars cannot be re-rolled and 75 is the top";
  Push(SCAllEquipAutResult{.all_equip = {{.equip_index = 1, .lines = {Line(1, 1, 15)}}}});
  Wait(1);
  EXPECT_EQ(count(), 1) << "15 stars, with the stone for the second tier's first star";
}

TEST_F(Appraisal, ThePageAppraisesLocksAtMostFourAndTakesOverOnlyWhatWasRolled) {
  WearSword();
  DismissItemOffers();
  ViewDef("Equipment#AuthenticateMain#Authenticate").Open();
  Wait(1);
  // An appraisal takes two scrolls, so one leaves it just short.
  Give(AuthenticateData::CONSUME_ID, 1);
  Tap("btn_xilian");
  // Passes both when the slot has no lines and when its first line holds no rolled result.
  EXPECT_FALSE(data().GetLines(1) && (*data().GetLines(1))[0].ls_jd_type != 0) << "one scroll of two sends nothing";
  EXPECT_TRUE(ViewDef("NewBuyTip").IsOpen()) << "the ways to get the missing scroll";
  ViewDef("NewBuyTip").Close();
  Tap("btn_tihuan");
  EXPECT_TRUE(Shows("需要鉴定属性才能替换"));

  // The stars run from 4 to 8, different for each line, so a line that is moved or overwritten can
  // be told apart later.
  for (int line = 1; line <= 5; ++line) SetLine(line, 1, 1, 3 + line);
  Wait(0.5);
  for (int line = 1; line <= 4; ++line) Tap(Format("ph_attr_list/item_%d/img_lock", line));
  EXPECT_EQ(data().GetLockNum(), 4);
  // A fifth lock is refused with a message, and the count must stay at four.
  Tap("ph_attr_list/item_5/img_lock");
  EXPECT_EQ(data().GetLockNum(), 4);
  EXPECT_TRUE(Shows("最多只能锁定4条属性"));
  Tap("ph_attr_list/item_2/img_lock");
  EXPECT_EQ(data().GetLockNum(), 3) << "unlocking one of the four works";

  // A take-over that would drop an unlocked line of 15 stars waits for a yes.
  SetLine(5, 1, 2, 15);
  // The rolled line, 16 stars in all, is worth more than the 15 it replaces, yet the question
  // still comes: what counts is that the unlocked line stands at 15 stars.
  SetLine(5, 2, 2, 1, true);
  Give(kLockCharm, 3);
  Tap("btn_tihuan");
  EXPECT_TRUE(Shows("替换后将失去未锁定的15星以上属性，确定替换吗？"));
  Tap("取消");
  // Leaves time for an answer, so that a request sent in spite of the cancel would show in the
  // next check.
  Wait(0.5);
  EXPECT_EQ((*data().GetLines(1))[4].jd_type, 1) << "a cancel sends nothing";
  Tap("btn_tihuan");
  Tap("确定");
  Wait(0.5);
  EXPECT_EQ((*data().GetLines(1))[4].jd_type, 2) << "the server took the pending line over";
  EXPECT_EQ((*data().GetLines(1))[0].attr_index, 4) << "a locked line stays";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kLockCharm), 0) << "three locks cost three charms";
}

// Rows of the equipment list count the worn pieces, not the slots: with slot 1 empty, row 2 is the
// helmet of slot 2, whose lines are under index 3. A page that took the row number for the index
// would show nothing of the helmet.
TEST_F(Appraisal, TheListHoldsTheWornSlotsAndAnotherRowFreesTheLocks) {
  constexpr int kHelmet = 7012;  // slot 2, equipment index 3
  WearSword();
  EquipCtrl::SendFitOutEquip(Give(kHelmet).series);
  Wait(0.5);
  ASSERT_TRUE(EquipData::Instance().GetEquipDataBySolt(2));
  SetLine(1, 1, 1, 4);
  Gm("@jianding 2 1 2 2 9");
  Wait(0.3);
  DismissItemOffers();
  ViewDef("Equipment#AuthenticateMain#Authenticate").Open();
  Wait(1);
  EXPECT_TRUE(Visible("ph_equip_list/item_2"));
  EXPECT_FALSE(Find("ph_equip_list/item_3")) << "the empty dress slot has no row";
  EXPECT_TRUE(Shows("普通4星")) << "the first row, the weapon's lines";
  const NodePtr row = Find("ph_attr_list/item_1");
  // Each step passes a null on, so a missing widget fails the assertion below instead of crashing
  // the test.
  const NodePtr badge = row ? row->findByName("img_badge") : nullptr;
  const NodePtr badge_dot = badge ? badge->findByName("remind_img") : nullptr;
  ASSERT_TRUE(badge_dot);
  EXPECT_FLOAT_EQ(badge_dot->getScale(), 0.5f) << "the badge's red dot is half size";

  Tap("ph_attr_list/item_1/img_lock");
  EXPECT_EQ(data().GetLockNum(), 1);
  // Choosing the row that is already chosen must not count as a change, or a stray tap would drop
  // the player's locks.
  Tap("ph_equip_list/item_1");
  EXPECT_EQ(data().GetLockNum(), 1) << "the same row again keeps the locks";
  Tap("ph_equip_list/item_2");
  Wait(0.3);
  EXPECT_EQ(data().GetLockNum(), 0) << "another row frees all five";
  EXPECT_TRUE(Shows("稀有9星")) << "the helmet's lines, of equipment index 3";
}

TEST_F(Appraisal, TheRerollWindowRaisesTheTickedLineAndShowsTheTop) {
  WearSword();
  SetLine(1, 1, 1, 15);
  SetLine(2, 5, 1, 15);
  // The arguments are tier, star, attribute row and re-roll kind. The step above tier 1 with 15
  // stars is the first of tier 2, the 16th star in all: 16 * 40 = 640 life.
  EXPECT_EQ(XilianView::NextText(1, 15, 1, 1), "生命上限：640(稀有1星)");
  // Kind 2 starts from a full line of tier 2, so a lower line gets the requirement. A line that
  // the kind can raise no further, as kind 1 with tier 2 at 15 stars, reads as finished instead.
  EXPECT_EQ(XilianView::NextText(1, 12, 1, 2), "需要达到S15星");
  EXPECT_EQ(XilianView::NextText(5, 15, 1, 4), "已经达到最高级了");
  EXPECT_EQ(XilianView::NextText(2, 15, 1, 1), "已经达到最高级了");
  EXPECT_EQ(XilianView::NextText(2, 15, 1, 3), "需要达到SS15星");

  DismissItemOffers();
  ViewDef("Equipment#AuthenticateMain#Authenticate").Open();
  Wait(1);
  Tap("ph_attr_list/item_1/img_badge");
  EXPECT_EQ(data().GetHookState().second, 1) << "the line is ticked";
  Wait(0.5);
  ASSERT_TRUE(ViewDef("Refine").IsOpen());
  EXPECT_TRUE(Shows("精致洗炼"));
  Tap("btn_xl");
  Wait(0.5);
  EXPECT_EQ((*data().GetLines(1))[0].jd_type, 1) << "no stones, nothing sent";
  // Either tip may be the one that opened, so both are closed before the window is used again.
  for (const char* tip : {"NewBuyTip", "BuyTip"}) ViewDef(tip).Close();
  Wait(0.3);

  Give(kRerollStone, 40);
  // An attempt can fail, so up to 12 are made until the line leaves tier 1. The two assertions in
  // the loop show that a failed attempt neither closes the window nor removes the tick.
  for (int i = 0; i < 12 && (*data().GetLines(1))[0].jd_type == 1; ++i) {
    ASSERT_TRUE(ViewDef("Refine").IsOpen()) << i;
    ASSERT_EQ(data().GetHookState().second, 1) << i;
    Tap("ph_xlitem_list/item_2/lbl_jilv");  // the cell itself opens the item tip
    Tap("btn_xl");
    Wait(0.5);
  }
  EXPECT_EQ((*data().GetLines(1))[0].jd_type, 2) << "the better rate takes the line to the next tier";

  ViewDef("Refine").Close();
  Wait(0.3);
  AuthenticateCtrl::OpenXilian(4, 1, 2);
  // Ticks the line, in spite of its name; the window works on the ticked line.
  data().GetAttrCheck(2);
  Wait(0.5);
  EXPECT_FALSE(Find("btn_xl")) << "a line at the very top has no options";
  EXPECT_TRUE(Shows("已经达到最高级了"));
  EXPECT_TRUE(Visible("img_top"));

  // A line never appraised has no options either, but reached no top.
  ViewDef("Refine").Close();
  data().SetHookInit();
  Wait(0.3);
  AuthenticateCtrl::OpenXilian(1, 1, 3);
  Wait(0.5);
  EXPECT_FALSE(Find("btn_xl"));
  EXPECT_FALSE(Visible("img_top"));
  const auto blank = std::dynamic_pointer_cast<XRichText>(Find("ph_xilian_list/item_3/lbl_attr_name"));
  const XRichElementText* text = blank ? blank->getTextElement(0) : nullptr;
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "空白属性");
  // Compares red, green and blue, the three channels that the constant has.
  EXPECT_EQ((Color3B{text->style.color.r, text->style.color.g, text->style.color.b}), COLOR3B::GRAY)
      << "a blank line is grey, as on the page";
}

// Kind 1 raises tier 2 up to 15 stars, so 14 is the last star at which the tick is still of use.
// The new lines are compared with the last ones to notice the moment when 15 is reached.
TEST_F(Appraisal, ALineThatReachesFifteenStarsNeedsANewTickAndTheLastLinesAreCompared) {
  WearSword();
  SetLine(1, 2, 1, 14);
  AuthenticateCtrl::OpenXilian(1, 1, 1);
  data().GetAttrCheck(1);
  Wait(0.5);
  ASSERT_TRUE(ViewDef("Refine").IsOpen());
  Push(SCAuthenticateResult{.slot = 0, .authenticate = {Line(2, 1, 13)}});
  Wait(0.3);
  EXPECT_EQ(data().GetHookState().second, 1) << "a fall keeps the tick";
  Push(SCAuthenticateResult{.slot = 0, .authenticate = {Line(2, 1, 15)}});
  Wait(0.3);
  EXPECT_EQ(data().GetHookState().second, 0) << "15 stars belong to the next kind";
  EXPECT_EQ(data().GetHookState().first[0], 1) << "the tick flags stay";
  Tap("btn_xl");
  EXPECT_TRUE(Shows("未选择装备属性"));
}

TEST_F(Appraisal, TheQualityTipNamesThePieceByItsBestLine) {
  WearSword();
  AuthenticateCtrl::Instance().OpenTip(*EquipData::Instance().GetEquipDataBySolt(0));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("【未鉴定】")) << "a piece without lines";
  Tap(Vec2{200, 200});
  // The best line stands in the middle and has fewer stars in its tier than the first: 9 against
  // 15. Taking the first line, the last one or the highest star would give another name.
  SetLine(1, 1, 1, 15);
  SetLine(2, 3, 1, 9);
  SetLine(3, 2, 1, 4);
  AuthenticateCtrl::Instance().OpenTip(*EquipData::Instance().GetEquipDataBySolt(0));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("【史诗】")) << "the third tier is the best of the lines";
}

// Nothing is appraised here, so both goals count from 0. The row of 40 is shown as the current one
// even though it is not reached, with the row of 80 after it.
TEST_F(Appraisal, TheSuitTipShowsTheFirstRowAsTheCurrentGoal) {
  EquipmentCtrl::Instance().OpenSuitAttr(3);
  Wait(0.5);
  EXPECT_TRUE(Shows("全身鉴定40星"));
  EXPECT_THAT(Texts(), Has("(0/40)"));
  EXPECT_THAT(Texts(), Has("(0/80)"));
}

}  // namespace
}  // namespace tavo

#include "tests/gallery/gallery.h"

namespace tavo {

// The worn sword as every page shows it: its best line is the 稀有 one that its tip lists, and its power is the role's.
GALLERY(AuthenticateTip) {
  // Without a worn sword no tip opens, and the check of its text below fails instead of a null
  // being read.
  if (const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(0)) AuthenticateCtrl::Instance().OpenTip(*worn);
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("【稀有】"));
}

}  // namespace tavo
