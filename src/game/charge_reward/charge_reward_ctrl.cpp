/*
 * Joins the server's reward messages to the stored state, the red dots and the windows. The
 * constructor does all the wiring: state messages go to the setters of `data_`, and each red dot
 * is counted by a callback into `data_`. The static senders build and send one request and change
 * no state here, so a claim alters `data_` when a state message comes in, not when the button is
 * pressed.
 */
#include "game/charge_reward/charge_reward_ctrl.h"

#include "config/charge_reward_cfg.h"
#include "game/charge_reward/charge_reward_strings.h"
#include "game/charge_reward/charge_reward_views.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"

namespace tavo {

ChargeRewardCtrl::ChargeRewardCtrl()
    : charge_first_view_(std::make_unique<ChargeFirstView>()),
      luxury_view_(std::make_unique<FirstPayLuxuryGiftView>()),
      daily_welfare_view_(std::make_unique<DailyWelfareView>()),
      thousand_card_view_(std::make_unique<ThousandCardView>()) {
  RegisterProtocol(data_, &ChargeRewardData::SetFirstChargeInfo);
  RegisterProtocol(data_, &ChargeRewardData::SetEveryDayInfo);
  RegisterProtocol<SCChargeEveryDayTreasure>([this](const SCChargeEveryDayTreasure& message) {
    data_.SetTreasure(message);
    // Type 1 holds the state that SetTreasure has just stored; type 2 is used here for the index
    // of an award whose item name is floated.
    if (message.data_type != 2) return;
    const auto table = FindConfig(ActivityGiftConfig);
    const int index = message.award_index;
    // `award_index` counts from 1, so 3 reads hundredReward[2]; 0 or an index past the table
    // floats nothing instead of reading out of bounds.
    if (!table || index < 1 || index > std::ssize(table->hundredReward)) return;
    const auto& award = table->hundredReward[static_cast<size_t>(index - 1)].award;
    if (award.empty()) return;
    const ItemDataWrapper item = ItemData::FormatItemData(award.front());
    SysMsgCtrl::FloatingTopRightText(std::string(Language::ChargeReward::GotItem) +
                                     ItemData::GetItemName(item.item_id));
  });
  // Nothing of the box message is stored; its arrival only makes the red dot count again.
  RegisterProtocol<SCChargeEveryDayBox>([] { RecountRemind(RemindName::ChargeEveryDay); });
  RegisterProtocol<SCNoviceWelfareSign>([](const SCNoviceWelfareSign& message) {
    if (message.sign == 0) ViewDef("NoviceWelfare").Open();
  });
  RegisterProtocol(data_, &ChargeRewardData::SetDayWelfare);
  RegisterProtocol(data_, &ChargeRewardData::SetLuxuryGift);
  RegisterProtocol(data_, &ChargeRewardData::SetDailyWelfare);

  RemindManager& reminds = RemindManager::Instance();
  Own(reminds.RegisterCheckRemind(RemindName::ChargeFirst, [this] { return data_.FirstChargeRemind(); }));
  Own(reminds.RegisterCheckRemind(RemindName::ChargeEveryDay, [this] { return data_.EveryDayChargeRemind(); }));
  Own(reminds.RegisterCheckRemind(RemindName::EveryDayWelfare, [this] { return data_.EveryDayWelfareRemind(); }));
  Own(reminds.RegisterCheckRemind(RemindName::FirstDayLuxury, [this] { return data_.FirstDayLuxuryRemind(); }));
  Own(reminds.RegisterCheckRemind(RemindName::DailyWelfare, [this] { return data_.DailyWelfareRemind(); }));

  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] {
    if (IS_ON_CROSSSERVER) return;
    SendFirstChargeInfoReq();
    SendChargeEveryDayInfoReq();
    // The treasure state is requested here but not in the gold handler below.
    SendGetChargeEveryDayTreasureReq(0);
  });
  // A change of gold may be a charge: the states are asked again, on a cross server as well.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD), [] {
    SendFirstChargeInfoReq();
    SendChargeEveryDayInfoReq();
  });
  // DailyWelfareRemind compares each grade's paycount with the charged sum, so its answer can
  // change without a new SCDailyWelfareInfo.
  Bind(OtherEventType::TODAY_CHARGE_GOLD_CHANGE, [] { RecountRemind(RemindName::DailyWelfare); });
}

// Defined here because the header only forward-declares the windows, and unique_ptr needs their
// full types to delete them.
ChargeRewardCtrl::~ChargeRewardCtrl() = default;

void ChargeRewardCtrl::SendFirstChargeInfoReq() { Send(CSFirstChargeInfoReq{}); }

void ChargeRewardCtrl::SendGetFirstChargeAwardReq(int award_grade) {
  Send(CSGetFirstChagreAwardReq{.award_grade = award_grade});
}

// The request names no day; the server has to know which one is due.
void ChargeRewardCtrl::SendFirstChargeManyDays() { Send(CSFirstChargeManyDaysReq{}); }

void ChargeRewardCtrl::SendChargeEveryDayInfoReq() { Send(CSChargeEveryDayInfoReq{}); }

void ChargeRewardCtrl::SendGetChargeEveryDayAwardReq(int award_grade) {
  Send(CSGetChargeEveryDayAwardReq{.award_grade = award_grade});
}

void ChargeRewardCtrl::SendGetChargeEveryDayTreasureReq(int award_grade) {
  Send(CSGetChargeEveryDayTreasureReq{.award_grade = award_grade});
}

void ChargeRewardCtrl::SendDayRewardReq(int rew_type, int rew_index) {
  // The index counts for type 2 only: (2, 3) sends 3, while (1, 3) sends 0.
  Send(CSDayWelfare{.rew_type = rew_type, .rew_index = rew_type == 2 ? rew_index : 0});
}

void ChargeRewardCtrl::SendNoviceRewardReq(int rew_index) { Send(CSNoviceWelfare{.rew_index = rew_index}); }

// `charge_index` is the luxury gift's row and `rew_day` the day within it, both counted from 1.
void ChargeRewardCtrl::SendGetFirstDayAwardReq(int charge_index, int rew_day) {
  Send(CSGetFirstDayAwardReq{.charge_index = charge_index, .rew_day = rew_day});
}

void ChargeRewardCtrl::SendReceiveAwards(int sign_index) { Send(CSReceiveOnlineAward{.sign_index = sign_index}); }

void ChargeRewardCtrl::SendDailyWelfareReq(int grade) { Send(CSDailyWelfareReq{.grade = grade}); }

}  // namespace tavo
