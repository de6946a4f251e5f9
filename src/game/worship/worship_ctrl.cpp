/*
 * Sends the worship requests and takes in the server's answers. The record and the shares go
 * straight to WorshipData, which fires events that the page listens to. The other answers are
 * stored here and then followed by a flush of the page. That order matters: the page draws from
 * the stored data and not from the values passed along, so a flush before the store would show old
 * numbers.
 */
#include "game/worship/worship_ctrl.h"

#include "base/format.h"
#include "game/common/view_def.h"
#include "game/worship/worship_strings.h"
#include "game/worship/worship_view.h"
#include "gameui/view/alert.h"

namespace tavo {

// The dialog's confirm action sends the refresh paid in ingots; its text is set at each opening,
// with the current price.
WorshipCtrl::WorshipCtrl()
    : view_(std::make_unique<WorshipView>()),
      onekey_dlg_(std::make_unique<Alert>(
          std::string{}, [] { WorshipRefreRateReq(WORSHIP_MONEY_TYPE::INGOT); }, DialogAction{},
          std::function<void()>{}, true)) {
  RegisterProtocol(*this, &WorshipCtrl::OnWorshipOrDespisePost);
  RegisterProtocol<SCWorshipRefreAward>([this](const SCWorshipRefreAward& message) {
    Value values = Value::Object();
    values.Set(std::to_string(WORSHIP_ENUM::MULTI_RATE), message.award_index);
    data_.SetMultiple(message.award_index);
    view_->Flush(0, "refre_award", values);
  });
  // A receipt empties the day's gain, so that the receive button does not offer it again.
  RegisterProtocol<SCWorshipReceiveAward>([this](const SCWorshipReceiveAward& message) {
    // Any value but 1 leaves the day's gain as it is.
    if (message.is_receive != 1) return;
    data_.SetDayGold(0);
    Value values = Value::Object();
    values.Set(std::to_string(WORSHIP_ENUM::IS_RECEIVE), message.is_receive);
    view_->Flush(0, "receive", values);
  });
  RegisterProtocol(data_, &WorshipData::SetWorshipRecord);
  RegisterProtocol(data_, &WorshipData::SetWorshipData);
}

// Defined here because the header merely declares WorshipView and Alert, and unique_ptr needs the
// full types to delete them.
WorshipCtrl::~WorshipCtrl() = default;

void WorshipCtrl::OpenOneKeyDialog() {
  onekey_dlg_->SetLableString(Format(Language::Worship::ConfirmOneTimeUp2Ten, WorshipData::GetOneKeyConsumeCfg()));
  onekey_dlg_->Open();
}

void WorshipCtrl::WorshipOrDespiseReq(int type) { Send(CSWorshipOrDespiseReq{.type = type}); }

void WorshipCtrl::WorshipRefreRateReq(int money_type) { Send(CSWorshipRefreshRateReq{.money_type = money_type}); }

void WorshipCtrl::WorshipReceiveRewardsReq() { Send(CSWorshipReceiveRewardsReq{}); }

void WorshipCtrl::WorshipChatelainReq() { Send(CSWorshipChatelainReq{}); }

void WorshipCtrl::WorshipDataReq() { Send(CSWorshipDataReq{}); }

void WorshipCtrl::OnWorshipOrDespisePost(const SCWorshipOrDespisePost& message) {
  // The answer also brings up the page, before its numbers are stored and drawn.
  ViewDef("WangChengZhengBa#Worship").Open();
  Value values = Value::Object();
  values.Set(std::to_string(WORSHIP_ENUM::DESPISE_PROGRESS), message.despise_per);
  values.Set(std::to_string(WORSHIP_ENUM::WORSHIP_PROGRESS), message.worship_per);
  values.Set(std::to_string(WORSHIP_ENUM::LEFT_TIMES), message.cur_times);
  values.Set(std::to_string(WORSHIP_ENUM::DAY_GLOD_BENEFIT), message.award_count);
  data_.SetLeftTimes(message.cur_times);
  data_.SetDayGold(message.award_count);
  view_->Flush(0, "worship_despise", values);
}

}  // namespace tavo
