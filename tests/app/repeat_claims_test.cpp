// Payments and claims that the player repeats, that the connection cuts midway or that are answered twice: each
// credits once, loses nothing, and the client's money, bag and claimed marks agree with the server's, also after a new
// login. Every claim goes through the client's own controls against the sandbox.
#include <map>
#include <ostream>

#include "base/format.h"
#include "core/render_unit.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/bag/bag_data.h"
#include "game/charge_reward/charge_reward_data.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/base_view.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_data.h"
#include "game/explore/explore_data.h"
#include "game/mail/mail_data.h"
#include "game/map/map_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/task/task_data.h"
#include "game/welfare/login_reward_data.h"
#include "game/welfare/welfare_data.h"
#include "host/host_adapter.h"
#include "host/http_client.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_216_mail.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "protocolcommon/protocol/protocol_36_explore.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;

constexpr OBJ_ATTR kMoney[] = {ACTOR_BIND_COIN, ACTOR_COIN, ACTOR_BIND_GOLD, ACTOR_GOLD, ACTOR_RED_DIAMONDS};
constexpr char kPayNotice[] = "/dev/pay.php";

// What a role holds: its money and the count of each item in its bag.
struct Holdings {
  std::map<OBJ_ATTR, int64_t> money;
  std::map<int, int64_t> items;
  bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& holdings, std::ostream* out) {
  for (const auto& [attr, value] : holdings.money) *out << "attr " << static_cast<int>(attr) << ": " << value << "; ";
  for (const auto& [id, count] : holdings.items) *out << "item " << id << ": " << count << "; ";
}

// What changed from `before` to `after`, without what stayed.
Holdings Change(const Holdings& before, const Holdings& after) {
  Holdings change;
  for (const auto& [attr, value] : after.money) {
    const int64_t was = before.money.contains(attr) ? before.money.at(attr) : 0;
    if (value != was) change.money[attr] = value - was;
  }
  std::map<int, int64_t> items = after.items;
  for (const auto& [id, count] : before.items) items.try_emplace(id, 0);
  for (const auto& [id, count] : items) {
    const int64_t was = before.items.contains(id) ? before.items.at(id) : 0;
    if (count != was) change.items[id] = count - was;
  }
  return change;
}

enum class Repeat {
  DoubleTap,  // two taps closer together than a finger's
  Cut,        // the connection is lost once the server has handled the request, before its answer goes out
  Twice,      // every message of the answer is delivered a second time
  Resent,     // the same request reaches the server a second time, as from a client that tries again
  Lost,       // the connection is lost before the server reads the request; the claim waits for the next login
};

class RepeatClaims;

// One payment or claim, as the player makes it.
struct Claim {
  std::string name;
  // Puts the role where the claim is due; once, before anything is counted.
  std::function<void(RepeatClaims&)> prepare;
  // Opens the window on the claim; again after a new login.
  std::function<void(RepeatClaims&)> open;
  std::string control;
  // Calls RepeatClaims::Handled once the server has handled the claim's request.
  std::function<void(RepeatClaims&)> watch;
  // Whether the client shows the claim as made.
  std::function<bool()> claimed;
  // A payment may be made again; a claim may not.
  bool again = false;
  // Whether opening the window again after the new login leaves the claim's control where it was. A control that
  // then does the next thing (accepts the next task, sweeps again) is not tapped.
  bool reopen = true;
  // How long the window's records take to come after a login.
  double settle = 1;
};

class RepeatClaims : public LoginTest, public testing::WithParamInterface<std::tuple<Claim, Repeat>> {
 protected:
  void SetUp() override { ASSERT_TRUE(Play()); }

  const Claim& claim() const { return std::get<0>(GetParam()); }
  Repeat repeat() const { return std::get<1>(GetParam()); }

 public:
  Holdings OnServer() {
    Holdings holdings;
    for (const OBJ_ATTR attr : kMoney) holdings.money[attr] = role().Get(attr);
    for (const auto& [series, stack] : sandbox::BagStacks(role())) holdings.items[stack.item_id] += stack.num;
    return holdings;
  }
  // The same money, and the client's counts of the items that the server's bag holds or held.
  Holdings OnClient(const Holdings& like) {
    Holdings holdings;
    for (const OBJ_ATTR attr : kMoney) holdings.money[attr] = RoleData::Instance().GetAttr(attr);
    for (const auto& [id, count] : like.items) {
      if (const auto held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(id)); held || count) {
        holdings.items[id] = held;
      }
    }
    return holdings;
  }
  // What changed since the claim began, on each side. The client counts some items otherwise than the server's stacks
  // do (a stack of uses), so the two sides compare by their changes.
  Holdings ServerChange() { return Change(before_, OnServer()); }
  Holdings ClientChange() {
    Holdings like = OnServer();
    for (const auto& [id, count] : before_.items) like.items.try_emplace(id, 0);
    return Change(client_before_, OnClient(like));
  }

  // The claim's request has been handled: what the role holds now is what one claim gives.
  void Handled() {
    if (handled_) return;
    handled_ = OnServer();
    if (repeat() == Repeat::Cut) {
      server().SetSilent(true);  // what the handler sent stays unsent
      server().DropConnections();
    }
  }

  // Only the requests that `is_claim` accepts: a window asks for its records with the same message.
  template <class Request>
  static std::function<void(RepeatClaims&)> Watch(std::function<bool(const Request&)> is_claim = {}) {
    return [is_claim](RepeatClaims& test) {
      test.server().On<Request>([&test, is_claim](sandbox::Session&, const Request& request) {
        if (is_claim && !is_claim(request)) return;
        if (!test.resend_) test.resend_ = [request] { Send(request); };
        test.Handled();
      });
    };
  }
  static std::function<void(RepeatClaims&)> WatchAct(int act_id) {
    return Watch<CSSendActivityBrillantReq>(
        [act_id](const CSSendActivityBrillantReq& request) { return request.type == 4 && request.act_id == act_id; });
  }
  void GiveItem(int item_id, int64_t num) { Give(item_id, num); }
  // Walks to the NPC by a tap on it, which asks for its page on arrival.
  void TalkTo(int npc_id) {
    TapNpc(npc_id);
    ASSERT_TRUE(RunUntil([] { return ViewDef("NpcDialog").view_obj->IsOpen(); }, 20));
    Wait(0.3);
  }
  static void WatchPayments(RepeatClaims& test) {
    sandbox::OnCharged(test.server(), [&test](sandbox::Role&) { test.Handled(); });
  }

  // The player closes the program and comes back to the role.
  void Relogin() {
    const std::string runs = HostAdapter::getInstance().getDataCache("LOGIN_TIMES");
    SessionKey::IS_RECONNECT_ING.SetFlag(true);
    ReStart();
    ASSERT_TRUE(RunUntil([&] { return HostAdapter::getInstance().getDataCache("LOGIN_TIMES") != runs; }, 1));
    ASSERT_TRUE(RunUntilPlaying());
    Wait(claim().settle);
  }

  void Run() {
    const Claim& c = claim();
    if (c.prepare) c.prepare(*this);
    c.open(*this);
    DismissItemOffers();
    c.watch(*this);
    before_ = OnServer();
    client_before_ = OnClient(before_);
    std::vector<uint8_t> answer;
    bool capturing = repeat() == Repeat::Twice;
    server().OnSent([&](ByteSpan frame) {
      if (capturing) answer.insert(answer.end(), frame.begin(), frame.end());
    });

    // A payment is made on the channel's page, which its tap opens.
    const auto make = [this](const Claim& claim) {
      Tap(claim.control);
      if (claim.again) {
        EXPECT_TRUE(ConfirmPayment());
      }
    };
    switch (repeat()) {
      case Repeat::DoubleTap:
        DoubleTap(c.control);
        if (c.again) {
          EXPECT_TRUE(ConfirmPayment());
        }
        break;
      case Repeat::Cut: {
        make(c);
        ASSERT_TRUE(RunUntil([&] { return handled_.has_value(); }, 5)) << "the request reached the server";
        server().SetSilent(false);
        Wait(0.5);
        break;
      }
      case Repeat::Twice: {
        make(c);
        ASSERT_TRUE(RunUntil([&] { return handled_.has_value(); }, 5));
        Wait(1);
        capturing = false;
        ASSERT_FALSE(answer.empty());
        TestNet().DeliverBytes(answer);
        break;
      }
      case Repeat::Lost: {
        server().SetSilent(true);
        make(c);
        Frame();
        server().DropConnections();
        Wait(0.5);
        server().SetSilent(false);
        EXPECT_FALSE(handled_) << "the request was lost";
        EXPECT_EQ(ServerChange(), Holdings{});
        Relogin();
        EXPECT_EQ(ClientChange(), Holdings{}) << "nothing was credited, and nothing is lost";
        c.open(*this);
        DismissItemOffers();
        make(c);
        ASSERT_TRUE(RunUntil([&] { return handled_.has_value(); }, 5)) << "the claim is still there to make";
        break;
      }
      case Repeat::Resent: {
        make(c);
        ASSERT_TRUE(RunUntil([&] { return handled_.has_value(); }, 5));
        Wait(1);
        // A payment's notice comes again from the channel's server.
        if (c.again) {
          HttpClient::Instance().Request(sandbox().web().Url(sandbox().web().Requests(kPayNotice).back().target));
        } else {
          ASSERT_TRUE(resend_);
          resend_();
        }
        break;
      }
    }
    Wait(1.5);
    DismissItemOffers();
    if (c.again) {
      EXPECT_THAT(Texts(), testing::Not(Has("支付失败"))) << "a payment made is not reported as failed";
      if (repeat() == Repeat::DoubleTap) {
        EXPECT_EQ(sandbox().web().Requests(kPayNotice).size(), 1u) << "one order";
      }
    }

    ASSERT_TRUE(handled_) << "the claim reached the server";
    const Holdings once = Change(before_, *handled_);
    EXPECT_NE(once, Holdings{}) << "a claim credits something";
    EXPECT_EQ(ServerChange(), once) << "credited once";
    if (repeat() != Repeat::Cut) {
      EXPECT_EQ(ClientChange(), once) << "the client agrees";
      EXPECT_TRUE(c.claimed()) << "the client shows the claim";
    }

    Relogin();
    EXPECT_EQ(ClientChange(), once) << "after a new login";
    EXPECT_TRUE(c.claimed()) << "after a new login";
    EXPECT_EQ(ServerChange(), once);
    if (c.again || !c.reopen) return;

    // Once more, on the window that the new login brought back: nothing more.
    c.open(*this);
    DismissItemOffers();
    if (const NodePtr control = Find(c.control); control && CanTap(*control)) Tap(*control);
    Wait(1);
    EXPECT_EQ(ServerChange(), once) << "a claim made before is not credited again";
    EXPECT_EQ(ClientChange(), once);
  }

 private:
  Holdings before_, client_before_;
  std::optional<Holdings> handled_;
  std::function<void()> resend_;  // the claim's first request, again
};

void Open(RepeatClaims& test, const char* link, double seconds = 1.5) {
  ViewDef(link).Open();
  test.Wait(seconds);
}

const MailInfo* GiftMail() {
  for (const MailInfo& mail : MailData::Instance().GetMailList()) {
    if (mail.title == "新手礼包") return &mail;
  }
  return nullptr;
}

bool TierClaimed(int act_id, int index) {
  const auto rows = ActChargeQueries::GetLeiJiCommonRewardList(act_id);
  if (!rows) return false;
  const auto row = std::ranges::find(*rows, index, &ChargeTierRow::index);
  return row != rows->end() && row->sign != 0;
}

const std::vector<Claim> kClaims = {
    {
        .name = "Recharge",
        .open = [](RepeatClaims& t) { Open(t, "ZsVip#Recharge"); },
        .control = "ph_items_list/item_1",
        .watch = RepeatClaims::WatchPayments,
        .claimed = [] { return OtherData::Instance().GetChargeGoldSum() == 2000; },
        .again = true,
    },
    {
        .name = "MailAttachment",
        .open =
            [](RepeatClaims& t) {
              Open(t, "Society#Mail");
              t.Tap("新手礼包");
              t.Wait(0.5);
            },
        .control = "btn_tiqu",
        .watch = RepeatClaims::Watch<CSMailGetRewardReq>(),
        .claimed = [] { return GiftMail() && GiftMail()->is_get_reward == 1; },
    },
    {
        .name = "FirstCharge",
        .prepare =
            [](RepeatClaims& t) {
              ChongzhiCtrl::Recharge(10);
              EXPECT_TRUE(t.ConfirmPayment());
              t.Wait(1.5);
            },
        .open = [](RepeatClaims& t) { Open(t, "ChargeFirst"); },
        .control = "layout_get_first_gift_btn",
        .watch = RepeatClaims::Watch<CSFirstChargeManyDaysReq>(),
        .claimed = [] { return ChargeRewardData::Instance().LinquDay() == 1; },
    },
    {
        .name = "AccumulatedCharge",
        .prepare =
            [](RepeatClaims& t) {
              t.Gm("@actopen 13 3");
              t.Gm("@charge 5000");  // the first tier of 3000 alone
              t.Wait(1.5);
            },
        .open = [](RepeatClaims& t) { Open(t, "ActivityBrilliant1#Act13"); },
        .control = "领取奖励",
        .watch = RepeatClaims::WatchAct(13),
        .claimed = [] { return TierClaimed(13, 1); },
    },
    {
        .name = "SignInChest",
        .prepare =
            [](RepeatClaims& t) {
              t.Gm("@signday 5");
              t.Gm("@signmark 15");  // days 1 to 4; showing the page signs the fifth
            },
        .open =
            [](RepeatClaims& t) {
              Open(t, "Welfare#DailyRignIn");
              t.Tap("layout_chest_1");
              t.Wait(1);
            },
        .control = "btn_get_award",
        .watch = RepeatClaims::Watch<CSGetAddDaysRewardsReq>(),
        .claimed = [] { return WelfareData::Instance().IsAddSignReward(1); },
    },
    {
        .name = "LoginReward",
        .open = [](RepeatClaims& t) { Open(t, "Welfare#LoginReward"); },
        .control = "btn_get_award",
        .watch = RepeatClaims::Watch<CSGetSevenDaysLoadingRewardsReq>(),
        .claimed = [] { return LoginRewardData::Instance().GetLoginRewardFlag(1) == 2; },
    },
    {
        .name = "OnlineReward",
        .prepare = [](RepeatClaims& t) { t.Gm("@online 600"); },
        .open = [](RepeatClaims& t) { Open(t, "Welfare#OnlineReward"); },
        .control = "ph_list/item_1/btn_get_award",
        .watch = RepeatClaims::Watch<CSGetOnlineReward>(),
        .claimed = [] { return WelfareData::Instance().IsOnlineRewardReceive(1); },
    },
    {
        .name = "ActivityTier",
        .prepare =
            [](RepeatClaims& t) {
              t.Gm("@actopen 28 3");
              t.Gm("@charge 5000");
              t.Gm("@consume 1000");  // the first tier of 500 alone
              t.Wait(1.5);
            },
        .open = [](RepeatClaims& t) { Open(t, "ActivityBrilliant1#Act28"); },
        .control = "领取奖励",
        .watch = RepeatClaims::WatchAct(28),
        .claimed = [] { return TierClaimed(28, 1); },
    },
    {
        .name = "OfferBuy",
        .prepare =
            [](RepeatClaims& t) {
              t.Gm("@actopen 44 3");
              t.Gm("@charge 1000");  // the gold of any offer, and the charge points of the one that takes them
              t.Wait(1.5);
            },
        .open = [](RepeatClaims& t) { Open(t, "ActivityBrilliant1#Act44"); },
        .control = "ph_tehui_list/item_1/btn_libao_buy",
        .watch = RepeatClaims::WatchAct(44),
        .claimed =
            [] {
              const auto shelf = ActShopQueries::GetTHlibaoItemList();
              return shelf && !shelf->rows.empty() && shelf->rows[0].sign == 1;
            },
    },
    {
        .name = "WheelDraw",
        .prepare =
            [](RepeatClaims& t) {
              t.Gm("@actopen 54 3");
              t.Gm("@wheeldraws 1");
              t.Wait(1.5);
            },
        .open = [](RepeatClaims& t) { Open(t, "ActivityBrilliant1#Act54"); },
        .control = "btn_54_draw",
        .watch = RepeatClaims::WatchAct(54),
        .claimed = [] { return ActivityBrilliantData::GetActData(54)["cz_draw_num"].AsInt() == 1; },
        .settle = 2,
    },
    {
        .name = "HuntDraw",
        .prepare =
            [](RepeatClaims& t) {
              t.Gm("@level 40");
              t.GiveItem(6880, 1);  // one map: one draw
            },
        .open = [](RepeatClaims& t) { Open(t, "Explore#Xunbao", 1); },
        .control = "btn_xunbao_1",
        .watch = RepeatClaims::Watch<CSNewXunbaoReq>(),
        .claimed = [] { return ExploreData::Instance().GetXBStorageList().size() == 1; },
    },
    {
        .name = "TaskAward",
        .open = [](RepeatClaims& t) { t.TalkTo(1); },
        .control = "btn_func_2",
        .watch = RepeatClaims::Watch<CSNpcTalkReq>([](const CSNpcTalkReq& r) { return !r.func_name.empty(); }),
        .claimed = [] { return !TaskData::Instance().GetTaskInfo(1) && TaskData::Instance().GetTaskInfo(2); },
        .reopen = false,
    },
    {
        .name = "DungeonAward",
        .prepare =
            [](RepeatClaims& t) {
              t.Wait(5.5);  // the records that the client asks for after login would show the reward again
              t.Gm("@cailiao 2 1 3");
              t.Wait(0.5);
              ViewDef("SweepResult").Close();
            },
        .open =
            [](RepeatClaims& t) {
              Open(t, "Dungeon#Material", 1);
              t.Tap("btn_go2");
              t.Wait(0.5);
            },
        .control = "btn_get_one",
        .watch = RepeatClaims::Watch<CSCailiaoFubenReq>(
            [](const CSCailiaoFubenReq& r) { return r.enter_type == DungeonCtrl::Collect; }),
        .claimed = [] { return DungeonData::GetFubenInfo(2) && DungeonData::GetFubenInfo(2)->is_lingqu == 0; },
        .reopen = false,
        .settle = 6,
    },
};

TEST_P(RepeatClaims, CreditsOnceAndTheClientAgrees) { Run(); }

std::string Named(const testing::TestParamInfo<std::tuple<Claim, Repeat>>& info) {
  constexpr const char* kRepeats[] = {"DoubleTap", "Cut", "Twice", "Resent", "Lost"};
  return std::get<0>(info.param).name + kRepeats[static_cast<int>(std::get<1>(info.param))];
}

// A payment goes by the channel's server, so no lost game connection loses it.
std::vector<std::tuple<Claim, Repeat>> Cases() {
  std::vector<std::tuple<Claim, Repeat>> cases;
  for (const Claim& claim : kClaims) {
    for (const Repeat repeat : {Repeat::DoubleTap, Repeat::Cut, Repeat::Twice, Repeat::Resent, Repeat::Lost}) {
      if (!(claim.again && repeat == Repeat::Lost)) cases.emplace_back(claim, repeat);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Claims, RepeatClaims, testing::ValuesIn(Cases()), Named);

}  // namespace
}  // namespace tavo
