#include "protocolcommon/answer_guard.h"

#include <algorithm>
#include <string_view>

#include "base/clock.h"
#include "base/log.h"
#include "base/repeat_guard.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_139_gm_shop.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "protocolcommon/protocol/protocol_215_guard_equip.h"
#include "protocolcommon/protocol/protocol_216_mail.h"
#include "protocolcommon/protocol/protocol_216_society.h"
#include "protocolcommon/protocol/protocol_216_team.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "protocolcommon/protocol/protocol_218_vip.h"
#include "protocolcommon/protocol/protocol_219_consign.h"
#include "protocolcommon/protocol/protocol_220_investment.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "protocolcommon/protocol/protocol_222_siege.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "protocolcommon/protocol/protocol_224_fuben_mutil.h"
#include "protocolcommon/protocol/protocol_224_trial.h"
#include "protocolcommon/protocol/protocol_225_cross_arena.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "protocolcommon/protocol/protocol_248_escort.h"
#include "protocolcommon/protocol/protocol_251_red_envelope.h"
#include "protocolcommon/protocol/protocol_36_explore.h"
#include "protocolcommon/protocol/protocol_boss.h"

namespace tavo::answer_guard {
namespace {

// Where the answers of a system's requests come from besides the system itself: the store answers in the game
// server's store system, and many of the recharge, welfare and boss answers in its system 139.
template <class Request>
Guarded Entry(std::vector<uint8_t> others = {}) {
  others.push_back(static_cast<uint8_t>(GetSysId(Request::msg_type)));
  return {Request::msg_type, std::move(others)};
}

// Not the activities' one request: it carries their queries, claims and draws alike, and a page sends it again with
// the same bytes on purpose (ten draws are ten requests). Nor the hunt's exchange, which trades two like pieces as
// two like requests, nor the resource retrieval, whose tip sends one like request for each retrieval bought.
const std::vector<Guarded>& Table() {
  static const std::vector<Guarded> table = {
      // Purchases, exchanges and paid refreshes.
      Entry<CSBuyItemFromStore>({12}),
      Entry<CSBuyMysticalItemReq>({12}),
      Entry<CSRefreshMysticalItemReq>({12}),
      Entry<CSBuyGuardEquipReq>(),
      Entry<CSBuyInspireReq>(),
      Entry<CSBuyExpFubenTime>(),
      Entry<CSMoyuBossBuyReq>({139, 145}),
      Entry<CSBuyRareplaceTimesReq>(),
      Entry<CSBuyBattleTimeReq>({139, 144, 75}),
      Entry<CSBuyConsignItemReq>(),
      Entry<CSExchangeDrillReq>(),
      Entry<CSMysteryGiftBagBuyReq>(),
      Entry<CSGmShopReq>(),
      Entry<CSExpandBagReq>(),
      Entry<CSStorageBuyCell>(),
      Entry<CSDuiHuanItemReq>(),
      Entry<CSExchangeCrossReq>({139, 144, 75}),
      Entry<CSPrestigeTaskExchangeReq>(),
      Entry<CSIntegralExchangeBagReq>({7}),
      Entry<CSInvestmentReq>(),
      Entry<CSBossInvestmentReq>(),
      Entry<CSXunbaoReq>(),
      Entry<CSNewXunbaoReq>(),
      Entry<CSWelfareTurnbelReq>(),
      Entry<CSGiftTreasureDrawReq>(),
      Entry<CSRefreshQualityReq>(),
      Entry<CSWorshipRefreshRateReq>(),
      Entry<CSCrossTurnBrandReq>(),
      Entry<CSDonateGuildBankroll>(),
      // Claims of awards.
      Entry<CSEveryDaySignReq>({139, 26}),
      Entry<CSGetAddDaysRewardsReq>({139, 26}),
      Entry<CSGetOnlineReward>({139, 26}),
      Entry<CSGetOnlineWeekReward>({139, 26}),
      Entry<CSGetOfflineExp>({139, 26}),
      Entry<CSGetSerialNumberRewardsReq>({139, 26}),
      Entry<CSGetSevenDaysLoadingRewardsReq>({139, 26}),
      Entry<CSRewardOwnGiftReq>({139}),
      Entry<CSReceiveOnlineAward>({220}),
      Entry<CSGetVIPRewardsReq>({139, 54}),
      Entry<CSGetZsVipAwardReq>({139, 54}),
      Entry<CSGetZsVipInvestReq>({139, 54}),
      Entry<CSIntoVipDayGiftReq>({139, 54}),
      Entry<CSGetDailyGiftDagReq>({139}),
      Entry<CSGetFirstChagreAwardReq>({139}),
      Entry<CSFirstChargeManyDaysReq>(),
      Entry<CSGetChargeEveryDayAwardReq>({139}),
      Entry<CSGetChargeEveryDayTreasureReq>({139}),
      Entry<CSDayWelfare>({139}),
      Entry<CSNoviceWelfare>({139}),
      Entry<CSGetFirstDayAwardReq>(),
      Entry<CSDailyWelfareReq>(),
      Entry<CSLuxuryGifts>(),
      Entry<CSConsumeRewardReq>(),
      Entry<CSInfiniteReceive>(),
      Entry<CSBossOfferClaimReq>({26, 145}),
      Entry<CSMailGetRewardReq>(),
      Entry<CSAllMailAcceptReq>(),
      Entry<CSReciverRewardReq>(),
      Entry<CSTaskGiftSmallReq>(),
      Entry<CSTaskGiftBigReq>(),
      Entry<CSGetFubenAward>(),
      Entry<CSRecFubenReward>({20}),
      Entry<CSRecMaterialFubenReward>({20}),
      Entry<CSGetJiYanReWard>({20}),
      Entry<CSReceiveTrialAwardsReq>(),
      Entry<CSReceiveTrialAddAwardsReq>(),
      Entry<CSGetGongChengGuildReward>({145}),
      Entry<CSWorshipReceiveRewardsReq>({145}),
      Entry<CSRewardJifenReq>({139, 144, 75}),
      Entry<CSOwnNumRewardReq>(),
      Entry<CSGrapRedEnvlopeReq>(),
      Entry<CSGetRedEnvlopeRewardReq>(),
      Entry<CSRobRedEnvelope>(),
      Entry<CSBagRecycleRewardReq>(),
      // Answers to another player's request on the rows and buttons of the social windows: a friend, a team or a
      // guild takes the player in once. (The answer alerts of invitations close at the first tap.)
      Entry<CSIsAgreeAdd>(),
      Entry<CSJoinTeamApplyReply>(),
      Entry<CSJoinTeamInviteReply>(),
      Entry<CSGuildAuditingResult>(),
  };
  return table;
}

RepeatGuard& Pending() {
  static RepeatGuard guard(0, kMaxHoldSeconds);
  return guard;
}

double last_tip_at = -1;

const Guarded* Find(MsgType type) {
  const auto& table = Table();
  const auto found = std::ranges::find(table, type, &Guarded::request);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

std::span<const Guarded> List() { return Table(); }

bool MaySend(MsgType type, ByteSpan frame, double now) {
  const Guarded* guarded = Find(type);
  if (!guarded) return true;
  const std::string_view key(reinterpret_cast<const char*>(frame.data()), frame.size());
  if (Pending().Admit(key, now, static_cast<int>(guarded - Table().data()))) return true;
  Log("request ({}, {}) is the same as one still waiting for its answer, and is not sent again", GetSysId(type),
      GetCmdId(type));
  return false;
}

void Received(MsgType type) {
  const auto system = static_cast<uint8_t>(GetSysId(type));
  const bool tip = type == SCSystemTipsMsg::msg_type;
  if (tip) last_tip_at = NOW_TIME;
  Pending().Answered([&](int tag) {
    const std::vector<uint8_t>& answers = Table()[static_cast<size_t>(tag)].answered_by;
    return tip || std::ranges::find(answers, system) != answers.end();
  });
}

double LastTipAt() { return last_tip_at; }

void Clear() { Pending().Clear(); }

}  // namespace tavo::answer_guard
