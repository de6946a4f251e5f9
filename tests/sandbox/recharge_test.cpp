// Paying on the development channel: the client's order, the sandbox's payment notice and what it credits.
#include "sandbox/recharge.h"

#include "game/charge_reward/charge_reward_data.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/view_def.h"
#include "game/investment/investment_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/vip/vip_data.h"
#include "game/zs_vip/zs_vip_data.h"
#include "host/http_client.h"
#include "platform/agent_adapter.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;
using sandbox::RechargeType;

constexpr char kNotice[] = "/dev/pay.php";
constexpr char kFailed[] = "支付失败，请联系客服";

class Recharge : public PlayingTest {
 protected:
  void Pay(double amount, std::string type, std::optional<uint32_t> role_id = {}) {
    AgentAdapter::Instance().Pay({.role_id = role_id.value_or(role().id),
                                  .role_name = role().name,
                                  .amount = amount,
                                  .server_id = server().ServerId(),
                                  .goods_type = std::move(type)});
    EXPECT_TRUE(ConfirmPayment());
    Wait(0.5);
  }
  // Sends the last order again, changed as `edit` says.
  void Repeat(const std::function<void(std::string&)>& edit = {}) {
    std::string target = sandbox().web().Requests(kNotice).back().target;
    if (edit) edit(target);
    HttpClient::Instance().Request(sandbox().web().Url(target));
    Wait(0.5);
  }
};

// The role's total charge is one record, in whole 元 at 200 gold a 元: the VIP points, the VIP info's total, the
// noble points and the charge sums that the gratitude gifts read are that total on the client, whichever line set it,
// and both grades are those that it reaches.
struct TotalCase {
  std::vector<std::string> lines;
  int64_t total;
  int vip, noble;
};

class ChargeTotal : public Recharge, public testing::WithParamInterface<TotalCase> {};

TEST_P(ChargeTotal, IsOneRecordThatTheGradesAndTheGiftsRead) {
  for (const std::string& line : GetParam().lines) Gm(line);
  Wait(0.5);
  const int64_t total = GetParam().total;
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), total);
  EXPECT_EQ(VipData::GetVipPoint(), total);
  EXPECT_EQ(VipData::Instance().GetChargeTotal(), total);
  EXPECT_EQ(ZsVipData::GetZsVipPoint(), total);
  EXPECT_EQ(total % 200, 0) << "whole 元";
  EXPECT_EQ(RoleData::Instance().GetAttr(ACTOR_VIP_GRADE), GetParam().vip);
  EXPECT_EQ(ZsVipData::GetZsVipLv(), GetParam().noble);
}

INSTANTIATE_TEST_SUITE_P(Recharge, ChargeTotal,
                         testing::Values(TotalCase{{"@vip 1"}, 200, 1, 0},             // 100 gold asked, 1元 charged
                                         TotalCase{{"@vip 3"}, 1000, 3, 0},            //
                                         TotalCase{{"@noble 2"}, 18000, 6, 2},         // the VIP grade follows
                                         TotalCase{{"@noble 2 20000"}, 20000, 7, 2},   //
                                         TotalCase{{"@vip 6", "@vip 3"}, 1000, 3, 0},  // a line sets it, lower too
                                         TotalCase{{"@vip 3", "@charge 1000"}, 2000, 4, 0},  // a charge adds to it
                                         TotalCase{{"@noble 2 20000", "@charge 3600"}, 23600, 7, 2},
                                         TotalCase{{"@vip 0"}, 0, 0, 0}));

// The luxury gift's rows are paid by the charge record, however the charges came: a total set as charged yesterday pays
// both rows of 30元 and 98元 yesterday, so that their second days are reached today; charges made today pay a row
// once they reach its price, and only its first day is reached.
TEST_F(Recharge, TheLuxuryRowsArePaidByTheChargeRecord) {
  const auto& data = ChargeRewardData::Instance();
  const auto row = [&](int r) {
    std::vector<bool> days;
    for (int day = 1; day <= 3; ++day) days.push_back(data.GetIndexSign(r, day).CanTake());
    return days;
  };
  Gm("@charge 2000");
  Wait(0.5);
  EXPECT_FALSE(data.GetIndexSign(1, 1).paid) << "10元 of 30";
  Gm("@charge 4000");
  Wait(0.5);
  EXPECT_EQ(row(1), (std::vector<bool>{true, false, false})) << "30元 today";
  EXPECT_FALSE(data.GetIndexSign(2, 1).paid);
}

TEST_F(Recharge, ATotalChargedYesterdayPaidTheLuxuryRowsYesterday) {
  const auto& data = ChargeRewardData::Instance();
  Gm("@openday 2");
  Gm("@loginday 2");
  Gm("@noble 2 20000");
  Wait(0.5);
  for (const int r : {1, 2}) {
    EXPECT_TRUE(data.GetIndexSign(r, 1).CanTake()) << r;
    EXPECT_TRUE(data.GetIndexSign(r, 2).CanTake()) << r;
    EXPECT_FALSE(data.GetIndexSign(r, 3).reached) << r;
  }
}

// The days with a charge are one record: a total set as charged before today counts one earlier day, which the
// server's and the role's first day cannot hold; the day's first charge counts today, a second one nothing more, and
// the next day's charge another day. The daily rebate and the luxury gifts hear each change.
TEST_F(Recharge, TheDaysWithAChargeFollowTheChargeRecord) {
  const auto days = [&](const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Gm(line);
    Wait(0.5);
    EXPECT_EQ(InvestmentData::Instance().GetLuxuryGiftsPayDay(), sandbox::ChargeDays(role()));
    return sandbox::ChargeDays(role());
  };
  {
    LogCapture log;
    EXPECT_EQ(days({"@vip 1"}), 1);
    EXPECT_TRUE(log.Contains("a charge of earlier days on its first day"));
  }
  EXPECT_EQ(days({"@vip 0"}), 0) << "no charge at all";
  {
    LogCapture log;
    EXPECT_EQ(days({"@openday 2", "@loginday 2", "@noble 2 20000"}), 1);
    EXPECT_FALSE(log.Contains("first day"));
  }
  EXPECT_EQ(days({"@charge 3600"}), 2);
  EXPECT_EQ(days({"@charge 200", "@noble 2 20000"}), 2) << "one day however often it charged, or its total was set";
  EXPECT_EQ(days({"@passday", "@charge 200"}), 3);
  EXPECT_EQ(days({"@vip 0"}), 1) << "today's charge alone";
}

TEST_F(Recharge, APaidOrderCreditsGoldTheSumsTheFirstChargeAndItsOfferOnce) {
  std::vector<std::string> offers;
  sandbox::OnRecharge(server(), [&](sandbox::Role&, const RechargeType& type, double amount) {
    offers.push_back(fmt::format("{}|{} {}", type.code, type.cmd_id.value_or(0), amount));
  });
  const int64_t gold = role().Get(ACTOR_GOLD);
  Pay(6, "103|7");
  EXPECT_EQ(role().Get(ACTOR_GOLD), gold + 1200);
  EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), 1200);
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), 1200);
  EXPECT_TRUE(role().State<sandbox::RoleCharges>().first_charge_time);
  EXPECT_THAT(offers, testing::ElementsAre("103|7 6"));
  EXPECT_THAT(Texts(), testing::Not(Has(kFailed)));

  {
    LogCapture log;
    Repeat();
    EXPECT_TRUE(log.Contains("credited already"));
  }
  Pay(30, "0");
  EXPECT_EQ(role().Get(ACTOR_GOLD), gold + 7200);
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), 7200);
  EXPECT_THAT(offers, testing::ElementsAre("103|7 6", "0|0 30"));
}

TEST_F(Recharge, ABadOrderCreditsNothingAndThePlayerIsTold) {
  struct Case {
    const char* type;
    const char* why;
    double amount = 6;
    std::optional<uint32_t> role_id = {};
  };
  const int64_t before = role().Get(ACTOR_GOLD);
  for (const Case& bad :
       {Case{"6", "unknown recharge type"}, Case{"103|", "unknown recharge type"}, Case{"x", "unknown recharge type"},
        Case{"100", "unknown recharge type"}, Case{"0", "no amount", 0}, Case{"0", "no amount", -6},
        Case{"0", "no amount", 1e7}, Case{"0", "no such role", 6, 987654}}) {
    LogCapture log;
    Pay(bad.amount, bad.type, bad.role_id);
    EXPECT_TRUE(log.Contains(bad.why)) << bad.type << " " << bad.amount;
    EXPECT_TRUE(log.Contains(" failed: ")) << "the client took " << bad.type << " " << bad.amount << " as paid";
    EXPECT_THAT(Texts(), Has(kFailed)) << bad.type << " " << bad.amount;
  }
  EXPECT_EQ(role().Get(ACTOR_GOLD), before);
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), 0);
  Pay(0.5, "0");
  const int64_t gold = role().Get(ACTOR_GOLD);
  LogCapture log;
  Repeat([](std::string& target) { target.replace(target.find("amount=0.5"), 10, "amount=500"); });
  EXPECT_TRUE(log.Contains("a bad signature"));
  EXPECT_EQ(role().Get(ACTOR_GOLD), gold);
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), 100);
}

TEST_F(Recharge, ThePriceListAnswersASignedQueryAndRefusesAChangedOne) {
  const std::string asked = sandbox().web().Requests("/api/pay_phase.php").back().target;
  std::string answer;
  Handle request = HttpClient::Instance().Request(sandbox().web().Url(asked),
                                                  [&answer](const HttpResult& result) { answer = result.body; });
  Wait(0.5);
  EXPECT_THAT(answer, testing::HasSubstr("recharge_list"));
  std::string changed = asked;
  changed.replace(changed.find("role_id="), 8, "role_id=9");
  LogCapture log;
  request = HttpClient::Instance().Request(sandbox().web().Url(changed),
                                           [&answer](const HttpResult& result) { answer = result.body; });
  Wait(0.5);
  EXPECT_TRUE(log.Contains("a bad signature"));
  EXPECT_THAT(answer, testing::Not(testing::HasSubstr("recharge_list")));
}

TEST_F(Recharge, GmLinesChargeAndConsumeWithoutThePaymentRoad) {
  const int64_t gold = role().Get(ACTOR_GOLD);
  Gm("@charge 500");
  Gm("@consume 200");
  Gm("@consume 99999999");
  EXPECT_EQ(role().Get(ACTOR_GOLD), gold + 300);
  EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), 500);
  EXPECT_EQ(OtherData::Instance().GetDayConsumeGoldNum(), 200);
  Gm("@passday");
  EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), 0);
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), 500);
}

// The free recharge game's winnings are gold given, not money paid: no charge sum, today's or in all, counts them, so
// the pages that show a charge in money do not gain a fraction of a unit.
TEST_F(Recharge, TheFreeRoundCreditsGoldButNoCharge) {
  Gm("@charge 1000");
  const int64_t gold = role().Get(ACTOR_GOLD);
  ChongzhiCtrl::SendFreeRecharge(1);
  Wait(0.5);
  for (int tap = 0; tap < 5; ++tap) {
    ChongzhiCtrl::SendFreeRecharge(2);
    Wait(0.2);
  }
  Wait(12);
  EXPECT_GT(role().Get(ACTOR_GOLD), gold + 4);
  EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), 1000);
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), 1000);
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("当前充值：5元")) << "重复充值, in whole yuan";
  Shot("free_round_repeat_charge");
}

}  // namespace
}  // namespace tavo
