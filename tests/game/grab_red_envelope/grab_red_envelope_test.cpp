/*
 * Checks the red envelope data and its two windows by delivering staged server messages and
 * reading back the results. The data is queried through static getters that reflect the latest
 * envelope message together with the day's recharge, which arrives in a message of its own or
 * through a GM charge. The window tests open a view, deliver a message, then wait before looking,
 * because the nodes are inspected only after the view has had time to redraw.
 */
#include "config/welfare_cfg.h"
#include "core/render_unit.h"
#include "game/common/common_strings.h"
#include "game/common/view_def.h"
#include "game/grab_red_envelope/grab_red_envelope_ctrl.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_251_red_envelope.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{PayRedPackCfg};

using Data = GrabRedEnvelopeData;

// A plain TEST without the playing fixture, so it delivers no envelope message first. GetNeedNum
// falls back to 1 rather than 0, since 0 or less is what a met tier gives; GetNeedNumber is 0 all
// the same, so the two must not be read as one value.
TEST(RedEnvelopesBeforeData, NothingCanBeTaken) {
  EXPECT_TRUE(Data::HadGetAll());
  EXPECT_EQ(Data::GetIsCanLingQu(), 0);
  EXPECT_EQ(Data::GetNeedNum(), 1);
  EXPECT_EQ(Data::GetNeedNumber(), 0);
  EXPECT_TRUE(Data::GetIsShowMoney());
}

class RedEnvelopes : public PlayingTest {};

TEST_F(RedEnvelopes, TiersFollowTheDaysRechargeAndTheirTakenBits) {
  TestNet net;
  net.Deliver(SCChargeRedEnvlopeData{.first_charge = 1, .cur_level = 3});
  EXPECT_EQ(Data::GetIsCanLingQu(), 1) << "the first-charge envelope, whatever the tier";
  Gm("@charge 4000");
  Wait(0.5);
  // Tier n is taken when bit n − 1 of reward_flag is set: 5 is binary 101, tiers 1 and 3, while
  // the 3 delivered next is binary 011, tiers 1 and 2, which leaves tier 3 free.
  net.Deliver(SCChargeRedEnvlopeData{.reward_flag = 5, .cur_level = 3});
  EXPECT_EQ(Data::GetIsCanLingQu(), 0) << "tier 3 is taken";
  net.Deliver(SCChargeRedEnvlopeData{.reward_flag = 3, .cur_level = 3});
  EXPECT_EQ(Data::GetIsCanLingQu(), 1);
  EXPECT_EQ(Data::GetNeedNumber(), 0) << "more than the tier needs";
  EXPECT_LE(Data::GetNeedNum(), 0);
  EXPECT_FALSE(Data::GetIsShowMoney());
  net.Deliver(SCChargeRedEnvlopeData{.cur_level = 4});
  EXPECT_EQ(Data::GetNeedNumber(), 60) << "10000 gold less 4000 charged, at 100 a unit";
}

// The day's charge from the server at either end of its range: what is still needed stops at the ends.
TEST_F(RedEnvelopes, TheNeedHoldsADaysChargeAtTheEndsOfItsRange) {
  TestNet net;
  net.Deliver(SCChargeRedEnvlopeData{.cur_level = 4});
  // Subtracting INT64_MIN from the tier's 10000 would overflow, so the result is held at
  // INT64_MAX; in units of 100 that is still about 9.2e16, hence the bound below.
  net.Deliver(SCChargeInfoData{.day_charge_gold_num = INT64_MIN});
  EXPECT_EQ(Data::GetNeedNum(), INT64_MAX);
  EXPECT_GT(Data::GetNeedNumber(), 1e16);
  net.Deliver(SCChargeInfoData{.day_charge_gold_num = INT64_MAX});
  EXPECT_LT(Data::GetNeedNum(), 0);
  EXPECT_EQ(Data::GetNeedNumber(), 0);
}

TEST_F(RedEnvelopes, RecordsListNewestFirstAndSkipEntriesWithoutBothFields) {
  TestNet net;
  net.Deliver(SCChargeRedEnvlopeData{.cur_level = 1, .record = "x#1;{y}#2;#3;z#"});
  // The list keeps incomplete entries and only reverses their order; the window is what drops "z#"
  // and "#3", leaving two rows.
  EXPECT_EQ(Data::Instance().GetRecordList(), (std::vector<std::string>{"z#", "#3", "{y}#2", "x#1"}));
  ViewDef("GrapRobRedEnvelope").Open();
  Wait(1.5);
  net.Deliver(SCChargeRedEnvlopeData{.cur_level = 1, .record = "x#1;{y}#2;#3;z#"});
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("{y}抢到了")) << "a name is shown as it stands";
  EXPECT_THAT(Texts(), Has("钻石红包")) << "the envelopes hold the currency of the top bar";
  EXPECT_FALSE(Visible("ph_record_list/item_3")) << "two whole entries";
  // Each digit is a picture of its own, so the amount is read as the ordered picture names with
  // this prefix: 66 gives the same name twice.
  const auto amount = [this] {
    std::vector<std::string> digits = ShownPictures(*HandleRenderUnit().GetUiNode());
    std::erase_if(digits, [](const std::string& name) { return !name.starts_with("num_119_"); });
    return digits;
  };
  EXPECT_THAT(amount(), testing::ElementsAre("num_119_0")) << "a sealed envelope shows its amount of 0";
  Shot("grab_red_envelope_sealed");
  net.Deliver(SCChargeRedEnvlopeData{.zs_num = 66, .cur_level = 1, .red_envlope_gold = 66});
  Wait(0.5);
  EXPECT_THAT(amount(), testing::ElementsAre("num_119_6", "num_119_6"));
  EXPECT_TRUE(Visible("lbl_zs_unit")) << "the opened envelope's number says that it is diamonds";
  EXPECT_THAT(ShownTexts(*Find("lbl_zs_unit")), testing::Contains(Language::Common::Diamond));
  Shot("red_envelopes");
  net.Deliver(SCChargeRedEnvlopeData{.cur_level = 0});
  Wait(2);
  EXPECT_FALSE(ViewDef("GrapRobRedEnvelope").IsOpen()) << "every tier done: it flies to its icon and closes";
}

// The opened envelope's tip is a dialog with its title in the band, as the window behind it has, and its amount says
// that it is diamonds, the word after the last digit.
TEST_F(RedEnvelopes, TheOpenedEnvelopesTipIsTitledAndNamesItsCurrency) {
  TestNet net;
  net.Deliver(SCChargeRedEnvlopeData{.zs_num = 100, .first_charge = 1, .cur_level = 1, .red_envlope_gold = 100});
  ViewDef("GrapRobRedEnvelopeTip").Open();
  Wait(0.5);
  ASSERT_TRUE(Find("layout_red_envelope_tip"));
  EXPECT_TRUE(Shows("充值红包"));
  EXPECT_THAT(Texts(), Has(Language::Common::Diamond));
  const auto x_of_word = [this] { return Find("lbl_amount_unit")->getWorldBoundingBox().x; };
  const float after_three = x_of_word();
  Gm("@charge 100");  // past the first charge, the tip shows the envelope's own amount
  Wait(0.5);
  // zs_num stays at 100, so the two extra digits can come only from red_envlope_gold.
  net.Deliver(SCChargeRedEnvlopeData{.zs_num = 100, .first_charge = 0, .cur_level = 1, .red_envlope_gold = 12345});
  Wait(0.5);
  EXPECT_GT(x_of_word(), after_three) << "five digits push the word further right than three";
}

}  // namespace
}  // namespace tavo
