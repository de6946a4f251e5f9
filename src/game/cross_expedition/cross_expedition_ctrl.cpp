/*
 * Connects the cross-server expedition to the network, the HUD and its windows. Incoming messages
 * mostly go straight into the data object, whose events and getters then serve the rest of the
 * game; the battle result passes through the controller because its window has to be filled and
 * opened as well. Requests leave through static senders that keep no state, so their effect shows
 * up when a registered message comes back. A timer keeps the HUD invitations in step with the
 * opening periods.
 */
#include "game/cross_expedition/cross_expedition_ctrl.h"

#include "base/lookup.h"
#include "base/timer_quest.h"
#include "game/common/events/login_event_type.h"
#include "game/common/hud_battles.h"
#include "game/common/hud_tips.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_views.h"

namespace tavo {
namespace {

// The invitations follow a period by polling, so an icon can appear or go up to about this long
// after the period's state changes.
constexpr double kPollSeconds = 5;

// The closed test comes first, so an icon is withdrawn even while its page cannot open. The
// callback keeps the bare pointer, so link must outlive the icon, as the string literals passed
// below do.
void InviteTo(int type, MAINUI_TIP_TYPE tip, const char* link) {
  if (!CrossExpeditionData::GetActIsOpen(type)) return HudTips::Invite(tip, 0);
  // An icon shown before stays while the page cannot open.
  if (!ViewDef(link).CanOpen()) return;
  HudTips::Invite(tip, 1, [link] { ViewDef(link).Open(); });
}

}  // namespace

CrossExpeditionCtrl::CrossExpeditionCtrl()
    : view_(std::make_unique<CrossExpeditionView>()),
      notice_(std::make_unique<CrossNoticeView>()),
      result_(std::make_unique<JJCYuanFuResultView>()) {
  RegisterProtocol(data_, &CrossExpeditionData::SetBattleMateResult);
  RegisterProtocol(data_, &CrossExpeditionData::SetPipeiPerson);
  RegisterProtocol(data_, &CrossExpeditionData::SetCancelMateResult);
  RegisterProtocol(data_, &CrossExpeditionData::SetBattleData);
  RegisterProtocol(*this, &CrossExpeditionCtrl::OnJingjiRankData);
  RegisterProtocol(data_, &CrossExpeditionData::SetJingjiChangTime);
  RegisterProtocol(data_, &CrossExpeditionData::SetWeekRankData);
  RegisterProtocol(data_, &CrossExpeditionData::SetMagicEquipSyntheticData);
  RegisterProtocol(data_, &CrossExpeditionData::SetMagicEquipMagicData);
  RegisterProtocol(data_, &CrossExpeditionData::SetAllMagicEquipData);
  RegisterProtocol(data_, &CrossExpeditionData::SetMagicEquipDan);
  poll_ = GlobalTimerQuest().AddRunQuest(JingJiIconShow, kPollSeconds);
  // Index 1 is a plain query; the level is needed before the pill's reminder can be judged.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendMagicEquipDanReq(1); });

  // The tracker's panels of the battles read their standings through the framework.
  Own(HudBattles::Answers().Add(10, [](HudBattles::Battle battle) -> std::optional<HudBattles::Standings> {
    const int kind = battle == HudBattles::Battle::Arena ? CrossExpeditionData::kArena : CrossExpeditionData::kBinghuo;
    // No entry exists until the first standings of that battle arrive, and the answer is then
    // empty rather than a zero score.
    const auto* standings = FindIn(CrossExpeditionData::GetCrossData(), kind);
    if (!standings) return std::nullopt;
    return HudBattles::Standings{.roles = standings->zy_rank_data,
                                 .camps = standings->zy_data,
                                 .seconds_left = CrossExpeditionData::GetFbRemindTime()};
  }));
  AddEvent(data_, CrossExpeditionData::CROSS_DATA, [] { Fire(HudBattles::STANDINGS_CHANGE); });
}

CrossExpeditionCtrl::~CrossExpeditionCtrl() = default;

// The data is stored first, so that listeners and the page opened last find the new result, and
// the window is filled before it opens.
void CrossExpeditionCtrl::OnJingjiRankData(const SCJingjiRankData& message) {
  data_.SetJingjiRankData(message);
  result_->SetResult(message);
  ViewDef("JJCResultView").Open();
}

void CrossExpeditionCtrl::JingJiIconShow() {
  InviteTo(CrossExpeditionData::kArena, MAINUI_TIP_TYPE::JINGJICHANG, "CrossExpedition#CrossMate#JingjiChang");
  InviteTo(CrossExpeditionData::kBinghuo, MAINUI_TIP_TYPE::BINGHUOZHANGCHANG, "CrossExpedition#CrossMate#BingHuo");
}

void CrossExpeditionCtrl::SendBattleMatchReq(int sport_type, int match_type) {
  Send(CSBattleMatchReq{.sport_type = sport_type, .match_type = match_type});
}
void CrossExpeditionCtrl::SendCancelBattleReq() { Send(CSCancelMatchReq{}); }
void CrossExpeditionCtrl::SendBuyBattleTimeReq(int buy_type) { Send(CSBuyBattleTimeReq{.buy_type = buy_type}); }
void CrossExpeditionCtrl::SendWeekRankDataReq() { Send(CSWeekRankDataReq{}); }
void CrossExpeditionCtrl::SendRewardJifenReq(int jifen_index) { Send(CSRewardJifenReq{.jifen_index = jifen_index}); }
void CrossExpeditionCtrl::SendExchangeReq(int index) { Send(CSExchangeCrossReq{.index = index}); }
void CrossExpeditionCtrl::SendMagicEquipDanReq(int index) { Send(CSMagicEquipDanReq{.index = index}); }
// The wire counts slots from 0 while the data object counts from 1, so slot 3 there is sent as 2.
void CrossExpeditionCtrl::SendMagicEquipSyntheticReq(int slot) { Send(CSMagicEquipSyntheticReq{.slot = slot}); }
void CrossExpeditionCtrl::SendMagicEquipMagicReq(int slot) { Send(CSMagicEquipMagicReq{.slot = slot}); }

}  // namespace tavo
