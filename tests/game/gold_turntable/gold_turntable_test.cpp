// The gold turntable window of activity 33: its ring, rows and records on staged data, the draw press, the runs of
// ten and fifty, the draws that end without a spin, and a draw through the sandbox's rule.
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "core/render_unit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/common_consts.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/gold_turntable/gold_turntable_ctrl.h"
#include "game/gold_turntable/gold_turntable_view.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kAct = 33;

std::string Slot(int id, int count) { return Format("{type = 0, id = %d, count = %d}", id, count); }

class GoldTurntableWindow : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@actclose 0 3");  // the sandbox answers none of the staged activity's requests
    net_ = std::make_unique<TestNet>();
    std::string slots;
    for (int i = 1; i <= 10; ++i) {
      slots += i == 2 ? "{type = 15, id = 0, count = 0, percent = 0.05}," : Slot(5937, i) + ",";
    }
    net_->Deliver(SCActivityBrilliant{.type = 1, .can_list = {{kAct, 3}}});
    net_->Deliver(SCActivityBrilliant{
        .type = 2,
        .act_id = kAct,
        .act_cfg = Format("{act_id = 33, act_name = 'x', end_time = %d, config = {consume = 20, addYb = 10, award_1 = "
                          "{%s}, add_tms_award = {{count = 50, awards = {%s}}, {count = 10, awards = {%s}}, {count = "
                          "100, awards = {%s}}}}}",
                          static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3600, slots, Slot(352, 1), Slot(522, 1),
                          Slot(6028, 2))});
    net_->Deliver(SCActivityBrilliant{
        .type = 3,
        .act_id = kAct,
        .act_data = "{jackpot = 5000, draw_num = 73, sign = 2, jc_record = 'A#1#1#5;{face}X#2#1#250;Z#99#1#1'}"});
    Wait(0.2);
    ViewDef("GoldTurntable").Open();
    Wait(1.5);
    net_->Take<CSSendActivityBrillantReq>();
  }

  GoldTurntableView& View() { return GoldTurntableCtrl::Instance().GetView(); }
  int Draws() {
    int draws = 0;
    for (const auto& request : net_->Take<CSSendActivityBrillantReq>()) {
      if (request.type == 4 && request.act_id == kAct && request.activity_index == 0) ++draws;
    }
    return draws;
  }
  void Won(int slot) {
    net_->Deliver(SCActivityBrilliant{
        .type = 4, .act_id = kAct, .act_result = Format("{award_list = {{grid_index = %d, award_index = 1}}}", slot)});
  }
  // Presses apart by more than the press interval.
  void Press(const char* control) {
    Wait(0.3);
    Tap(control);
  }
  bool Usable(const char* layout) { return Find(layout)->isTouchEnabled(); }

  std::unique_ptr<TestNet> net_;
};

TEST_F(GoldTurntableWindow, TheRingStandsRoundThePointerAndTheRowsFollowTheirCounts) {
  // Slot 1 lies about 18 degrees clockwise from straight up, each next one 36 degrees further: 165·cos(70° − 36°·(i − 1))
  // across and 165·sin(72° − 36°·(i − 1)) up from the pointer.
  const GoldTurntableView& view = GoldTurntableCtrl::Instance().GetView();
  const auto offset = [](int slot) {
    const double step = 36.0 * (slot - 1) * std::numbers::pi / 180;
    return Vec2{static_cast<float>(165 * std::cos(70 * std::numbers::pi / 180 - step)),
                static_cast<float>(165 * std::sin(72 * std::numbers::pi / 180 - step))};
  };
  const Vec2 pointer = view.SlotCentre(1) - offset(1);
  for (const int slot : {3, 6, 10}) {
    EXPECT_NEAR(view.SlotCentre(slot).x, pointer.x + offset(slot).x, 1e-3) << slot;
    EXPECT_NEAR(view.SlotCentre(slot).y, pointer.y + offset(slot).y, 1e-3) << slot;
  }
  EXPECT_NEAR(view.SlotCentre(1).x - view.SlotCentre(6).x, 2 * 165 * std::cos(70 * std::numbers::pi / 180), 1e-3)
      << "slots 1 and 6 face each other across the pointer, 2 degrees off the stopping ray";
  Shot("gold_turntable_ring");
  EXPECT_EQ(tavo::GoldTurntable::PercentText(0.05), "5%");
  EXPECT_EQ(tavo::GoldTurntable::PercentText(0.125), "12.5%");
  EXPECT_TRUE(Shows("奖池5%"));
  EXPECT_TRUE(Shows("20")) << "the cost";

  // Unclaimed first: 50 (reached, claimable), 100 (not reached), then the claimed 10.
  const std::vector<TurntableCountRow> rows = tavo::GoldTurntable::RewardRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].index, 1);
  EXPECT_EQ(rows[1].index, 3);
  EXPECT_EQ(rows[2].sign, 1);
  EXPECT_TRUE(Visible("ph_turntable_reward_list/item_1/layout_lingqu"));
  EXPECT_FALSE(Visible("ph_turntable_reward_list/item_1/img_charge_reward_state"));
  EXPECT_TRUE(Shows("50/50次")) << "73 made of 50 counts as 50";
  EXPECT_FALSE(Visible("ph_turntable_reward_list/item_2/layout_lingqu"));
  EXPECT_TRUE(Visible("ph_turntable_reward_list/item_2/img_charge_reward_state"));
  Tap("ph_turntable_reward_list/item_1/layout_lingqu");
  const std::vector<CSSendActivityBrillantReq> claims = net_->Take<CSSendActivityBrillantReq>();
  ASSERT_FALSE(claims.empty());
  EXPECT_EQ(claims.back().type, 4);
  EXPECT_EQ(claims.back().activity_index, 1);

  // The records, newest first: a slot the wheel lacks draws nothing; a share win shows what it paid; names are plain.
  const std::vector<RecordRow> records = tavo::GoldTurntable::Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_FALSE(TurnItemRender::ParseContent(records[0]));
  const std::optional<std::string> share = TurnItemRender::ParseContent(records[1]);
  ASSERT_TRUE(share);
  EXPECT_THAT(*share, testing::HasSubstr(RichTextUtil::Plain("{face}X")));
  EXPECT_THAT(*share, testing::HasSubstr("250"));
  EXPECT_THAT(*share, testing::HasSubstr("奖池5%"));
  EXPECT_THAT(WorldRecordTurntableRender::LineOf(records[2]).value_or(""), testing::HasSubstr("×1"));
  EXPECT_THAT(*TurnItemRender::ParseContent(records[2]), testing::HasSubstr("FFFF00"));
  EXPECT_THAT(*TurnItemRender::ParseContent({{RoleData::Instance().GetRoleName(), "3", "1", "3"}}),
              testing::HasSubstr("CCCCCC"));
  const NodePtr row = Find("ph_turntable_record_list/item_2");
  ASSERT_TRUE(row);
  EXPECT_GE(row->getContentSize().height, TurnItemRender::DefH);
  Shot("gold_turntable");
}

TEST_F(GoldTurntableWindow, RecordRowsTakeTheHeightOfTheirTextAndFewerRecordsDropRows) {
  Tap("btn_nohint_checkbox");  // with skip ticked, a refresh redraws the records
  const std::string long_name(60, 'W');
  net_->Deliver(
      SCActivityBrilliant{.type = 3, .act_id = kAct, .act_data = "{jc_record = 'A#1#1#5;" + long_name + "#3#1#3'}"});
  Wait(0.5);
  const NodePtr wrapped = Find("ph_turntable_record_list/item_1");
  const NodePtr line = Find("ph_turntable_record_list/item_2");
  ASSERT_TRUE(wrapped && line);
  EXPECT_NEAR(line->getContentSize().height, TurnItemRender::DefH, 4) << "one line";
  EXPECT_GT(wrapped->getContentSize().height, line->getContentSize().height + 10) << "wrapped";
  EXPECT_FALSE(Find("ph_turntable_record_list/item_3"));
  net_->Deliver(SCActivityBrilliant{.type = 3, .act_id = kAct, .act_data = "{jc_record = 'A#1#1#5'}"});
  Wait(0.5);
  EXPECT_TRUE(Find("ph_turntable_record_list/item_1"));
  EXPECT_FALSE(Find("ph_turntable_record_list/item_2"));
}

TEST_F(GoldTurntableWindow, ADrawSpinsOntoItsSlotAndOneWithoutAnAwardLeavesThePageWorking) {
  Press("btn_draw");
  EXPECT_EQ(Draws(), 1);
  EXPECT_TRUE(BagData::Instance().IsDaley()) << "the bag waits for the spin";
  Wait(0.2);
  Tap("btn_draw");
  EXPECT_EQ(Draws(), 0) << "within half a second of the last";

  Won(3);
  Wait(0.3);
  EXPECT_TRUE(View().IsSpinning());
  EXPECT_FALSE(Enabled("btn_draw"));
  Wait(1.2);
  EXPECT_FALSE(View().IsSpinning());
  EXPECT_NEAR(View().PointerRotation(), 90, 0.5) << "18 + 36 × 2";
  EXPECT_TRUE(Enabled("btn_draw"));
  EXPECT_FALSE(BagData::Instance().IsDaley());

  // Without an award, with none of its slots, and refused: no spin, and the controls work at once.
  for (const std::string result : {"{award_list = {}}", "{}", "{award_list = {{grid_index = 11, award_index = 1}}}"}) {
    Press("btn_draw");
    EXPECT_EQ(Draws(), 1);
    net_->Deliver(SCActivityBrilliant{.type = 4, .act_id = kAct, .act_result = result});
    Wait(0.3);
    EXPECT_FALSE(View().IsSpinning()) << result;
    EXPECT_TRUE(Enabled("btn_draw")) << result;
    EXPECT_FALSE(BagData::Instance().IsDaley()) << result;
  }
  Press("btn_draw");
  EXPECT_EQ(Draws(), 1);
  net_->Deliver(SCActivityBrilliant{.type = 4, .act_id = kAct, .result = 1});
  Wait(0.3);
  EXPECT_FALSE(View().IsWaiting());
  EXPECT_FALSE(BagData::Instance().IsDaley());

  // An ordinary refresh holds nothing back.
  ViewDef("GoldTurntable").Flush();
  Wait(0.3);
  EXPECT_FALSE(BagData::Instance().IsDaley());

  // A draw that gets no answer lets go after 5 s.
  Press("btn_draw");
  EXPECT_EQ(Draws(), 1);
  Wait(5.2);
  EXPECT_FALSE(View().IsWaiting());
  EXPECT_TRUE(Enabled("btn_draw"));
}

TEST_F(GoldTurntableWindow, ARunSendsOneDrawASpinAndTheOtherRunWaitsForItsEnd) {
  Press("layout_draw_ten");
  EXPECT_EQ(Draws(), 1);
  EXPECT_FALSE(Usable("layout_draw_fiften")) << "one run at a time";
  Press("layout_draw_fiften");
  EXPECT_EQ(Draws(), 0);
  int sent = 1;
  for (int spin = 1; spin <= 10; ++spin) {
    Won(spin);
    Wait(1.5);
    sent += Draws();
  }
  EXPECT_EQ(sent, 10);
  EXPECT_EQ(View().RunSize(), 0) << "the run ended with its tenth spin";
  EXPECT_TRUE(Usable("layout_draw_fiften"));
  EXPECT_TRUE(Enabled("btn_draw"));
}

TEST_F(GoldTurntableWindow, ARunStartedWhileADrawIsOutCountsItAsTheFirst) {
  Press("btn_draw");
  Tap("layout_draw_ten");  // within half a second: the run begins without a draw of its own
  int sent = Draws();
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(View().RunSize(), 10);
  for (int spin = 1; spin <= 10; ++spin) {
    Won(spin);
    Wait(1.5);
    sent += Draws();
  }
  EXPECT_EQ(sent, 10);
  EXPECT_EQ(View().RunSize(), 0);
}

TEST_F(GoldTurntableWindow, TickingSkipWhileARunWaitsSendsOnlyWhatTheRunStillOwes) {
  Press("layout_draw_ten");
  int sent = Draws();
  for (int spin = 1; spin <= 3; ++spin) {
    Won(spin);
    Wait(1.5);
    sent += Draws();
  }
  EXPECT_EQ(sent, 4) << "three spins and the fourth draw out";
  Tap("btn_nohint_checkbox");
  EXPECT_TRUE(View().IsSkipTicked());
  Won(4);
  Wait(0.3);
  EXPECT_FALSE(View().IsSpinning()) << "skipped";
  EXPECT_TRUE(Enabled("btn_draw"));
  Press("btn_draw");
  EXPECT_EQ(Draws(), 6) << "ten in all";
  EXPECT_EQ(View().RunSize(), 0);

  // Skipped from the start: ten leave at once.
  Wait(0.3);
  Press("layout_draw_ten");
  EXPECT_EQ(Draws(), 10);
  for (int spin = 1; spin <= 10; ++spin) Won(spin);
  Wait(0.3);
  EXPECT_FALSE(View().IsSpinning());
  EXPECT_TRUE(Usable("layout_draw_ten"));

  // Ticked while the pointer spins: at the spin's end the rest of the run leaves at once.
  Tap("btn_nohint_checkbox");  // unticked again
  Press("layout_draw_ten");
  EXPECT_EQ(Draws(), 1);
  Won(2);
  Wait(0.3);
  ASSERT_TRUE(View().IsSpinning());
  Tap("btn_nohint_checkbox");
  Wait(1.2);
  EXPECT_EQ(Draws(), 9) << "ten in all";
  EXPECT_EQ(View().RunSize(), 0);
}

TEST_F(GoldTurntableWindow, ClosingDuringARunSendsTheRestASecondLater) {
  Press("layout_draw_ten");
  int sent = Draws();
  for (int spin = 1; spin <= 4; ++spin) {
    Won(spin);
    Wait(1.5);
    sent += Draws();
  }
  EXPECT_EQ(sent, 5);
  ViewDef("GoldTurntable").Close();
  Wait(0.5);
  EXPECT_EQ(Draws(), 0);
  Wait(0.8);
  EXPECT_EQ(Draws(), 5) << "9 − 4, the draw out counted";

  // Opened and closed again before the owed draws leave: they still do.
  ViewDef("GoldTurntable").Open();
  Wait(0.5);
  Press("layout_draw_ten");
  sent = Draws();
  Won(1);
  Wait(1.5);
  sent += Draws();
  EXPECT_EQ(sent, 2);
  ViewDef("GoldTurntable").Close();
  Wait(0.3);
  ViewDef("GoldTurntable").Open();
  Wait(0.2);
  ViewDef("GoldTurntable").Close();
  Wait(1.2);
  EXPECT_EQ(Draws(), 8) << "9 − 1, kept by a second closing";
}

// Through the sandbox's rule: the yuanbao are taken, the pointer lands on the slot that it picked, and the record
// names the main role.
class GoldTurntableOnTheSandbox : public PlayingTest {};

TEST_F(GoldTurntableOnTheSandbox, ADrawTakesItsCostAndLandsOnTheSlotTheServerPicked) {
  Gm("@addmoney 3 1000");
  Gm("@actopen 33 3");
  Wait(3);
  ViewDef("GoldTurntable").Open();
  Wait(1.5);
  const int64_t gold = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
  Tap("btn_draw");
  Wait(2.5);
  const std::vector<RecordRow> records = tavo::GoldTurntable::Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0].Field(0), RoleData::Instance().GetRoleName());
  const int slot = static_cast<int>(records[0].Int(1));
  const std::vector<TurntableSlot> slots = tavo::GoldTurntable::Slots();
  ASSERT_GE(slot, 1);
  ASSERT_LE(slot, std::ssize(slots));
  // A share slot pays its share of the jackpot back in yuanbao.
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD),
            gold - 20 + records[0].Int(3) * (slots[slot - 1].percent ? 1 : 0));
  EXPECT_NEAR(GoldTurntableCtrl::Instance().GetView().PointerRotation(), GoldTurntableView::SlotAngle(slot), 0.5);
  EXPECT_TRUE(Shows("1/10次")) << "the draw counts toward the rewards";
}

}  // namespace

// The window with activity 33 open, over the activity's page in the window of activities, which covers the HUD: the
// common world runs no such activity, and no HUD of it shows the icon of that window.
GALLERY(GoldTurntable) {
  Gm("@actopen 33 3");
  Wait(1.5);
  ViewDef("ActivityBrilliant3#Act33").Open();
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance().IsBackRenderHeld(); }, 3));
  within_link_ = "GoldTurntable";
  ViewDef("GoldTurntable").Open();
}

}  // namespace tavo
