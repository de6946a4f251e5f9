#include "protocolcommon/answer_guard.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <string>

#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "protocolcommon/protocol_pool.h"
#include "tests/protocolcommon/message_catalog.h"
#include "tests/support/log_check.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

struct AnswerGuard : testing::Test {
  AnswerGuard() {
    answer_guard::Clear();
    NOW_TIME = 100;
  }
  ~AnswerGuard() override { answer_guard::Clear(); }

  // Sends a request of this type with the body and answers how many frames of the type went out.
  size_t Send(MsgType type, Bytes body = {1, 0, 0, 0}) {
    const Bytes frame = MakeFrame(type, body);
    wire_detail::SendFrame(type, frame);
    const size_t sent = std::ranges::count(net.SentTypes(), type);
    net.Clear();
    return sent;
  }
  void Answer(MsgType type) { ProtocolPool::Instance().Dispatch(type, {}); }

  LogCapture log;
  TestNet net;
};

// Every request that spends or claims, of whatever feature: a second copy sent while the first waits goes nowhere; a
// notification of any of the systems that answer it lets the next copy go, and without an answer it goes after two
// seconds. Another body, or a request that spends nothing, goes at once.
TEST_F(AnswerGuard, EverySpendingOrClaimingRequestGoesOnceWhileItsAnswerIsPending) {
  ASSERT_FALSE(answer_guard::List().empty());
  for (const answer_guard::Guarded& guarded : answer_guard::List()) {
    const MsgType type = guarded.request;
    SCOPED_TRACE(testing::Message() << "request (" << GetSysId(type) << ", " << GetCmdId(type) << ")");
    answer_guard::Clear();
    EXPECT_EQ(Send(type), 1u);
    NOW_TIME += 0.25;
    EXPECT_EQ(Send(type), 0u) << "a double tap";
    EXPECT_EQ(Send(type, {2, 0, 0, 0}), 1u) << "another slot or row";
    for (const uint8_t system : guarded.answered_by) {
      Answer(MakeMsgType(system, 250));
      EXPECT_EQ(Send(type), 1u) << "answered by system " << int{system};
      EXPECT_EQ(Send(type), 0u);
    }

    Answer(MakeMsgType(static_cast<uint8_t>(GetSysId(type) ^ 0x5a), 250));
    NOW_TIME += 1.5;
    EXPECT_EQ(Send(type), 0u) << "no answer: still pending";
    NOW_TIME += 0.5;
    EXPECT_EQ(Send(type), 1u) << "no answer in two seconds: the player's next tap is a request of its own";
  }
  EXPECT_TRUE(log.Contains("is not sent again"));
}

TEST_F(AnswerGuard, ASystemTipAnswersAsARefusalAndOtherRequestsAreNotHeld) {
  const MsgType buy = CSBuyItemFromStore::msg_type;
  EXPECT_EQ(Send(buy), 1u);
  EXPECT_EQ(Send(buy), 0u);
  Answer(SCSystemTipsMsg::msg_type);
  EXPECT_EQ(Send(buy), 1u) << "refused with a reason";
  EXPECT_DOUBLE_EQ(answer_guard::LastTipAt(), 100);

  const MsgType refresh_info = MakeMsgType(205, 99);
  EXPECT_EQ(Send(refresh_info), 1u);
  EXPECT_EQ(Send(refresh_info), 1u) << "a request that is not listed";
  EXPECT_EQ(Send(buy), 0u);
  answer_guard::Clear();
  EXPECT_EQ(Send(buy), 1u) << "a new connection";
}

// The table covers the game: every request whose name tells of a purchase, an exchange, a draw, a paid refresh, a
// turned card or a claim is held, but for those named alike that ask for a state, open a page, trade face to face or
// raise what the role has, and the hunt's exchange and the resource retrieval, which a page sends twice alike on
// purpose.
TEST(AnswerGuardTable, EveryRequestNamedForBuyingOrClaimingIsHeld) {
  const std::regex spends(
      "Buy|Reward|Award|Receive|Reciver|Exchange|DuiHuan|Gift|Xunbao|Draw|Turnbel|Investment|"
      "Luxury|Welfare|Sign|Infinite|RedEnv|Expand|Storage.*Cell|Grap|Rob|GmShop|Mystical|Refre|TurnBrand|Recovery");
  const std::set<std::string> named_alike = {
      "CSOnlineRewardInfo",
      "CSExchangeItemReq",
      "CSTransmitToRobEscortReq",
      "CSLuxuryEquipUpgradeReq",
      "CSHeroSignetUpReq",
      "CSStartOnlineReward",
      "CSGetSevenDaysLoginRewardInfo",
      "CSGetVIPLevRewardsFlagReq",
      "CSGetGongChengGuildRewardMsg",
      "CSGuardShopInfoReq",
      "CSRebateEveryDayInfo",
      "CSGetChargeRedEnvlopeReq",
      "CSGetGuildRedEnvelopeInfo",
      "CSSentRedEnvelope",
      "CSExchangeReq",
      "CSRespondExchangeReq",
      "CSAddExchangeItemReq",
      "CSChangeExchangeMoneyNumberReq",
      "CSLockingExchangeReq",
      "CSCancleExchangeReq",
      "CSSureExchangeReq",
      "CSBagRecycleSecondPanelReq",
      "CSGetExpandBagCost",
      "CSReturnWarehouseDataReq",
      "CSFirstPageDataReq",
      "CSEnterRareplaceReq",
      "CSFubenEnterInfoReq",
      "CSChargeEveryDayInfoReq",
      "CSFirstChargeInfoReq",
      "CSDiamondBackDataReq",
      "CSStorageRentInfoReq",
      "CSResourceRecoveryReq",
  };
  std::set<MsgType> held;
  for (const answer_guard::Guarded& guarded : answer_guard::List()) held.insert(guarded.request);
  std::vector<std::string> missed;
  for (const CatalogEntry& entry : MessageCatalog()) {
    if (!entry.is_request || named_alike.contains(entry.name) || held.contains(entry.type)) continue;
    if (std::regex_search(entry.name, spends)) missed.push_back(entry.name);
  }
  EXPECT_THAT(missed, testing::IsEmpty());
  for (const MsgType type : held) {
    EXPECT_TRUE(std::ranges::any_of(MessageCatalog(), [&](const CatalogEntry& entry) {
      return entry.is_request && entry.type == type;
    })) << type;
  }
}

}  // namespace
}  // namespace tavo
