/*
 * Drives the icon and the alert for the queue that the derived class keeps. The queue's size goes
 * to the icon, and a tap there asks the oldest request unless another action is set.
 */
#include "game/common/pending_requests.h"

#include "game/common/hud_tips.h"
#include "gameui/view/alert.h"

namespace tavo {

PendingRequestsCore::PendingRequestsCore(MAINUI_TIP_TYPE icon, bool count_as_one, std::optional<double> alert_seconds)
    : icon_(icon), count_as_one_(count_as_one), alert_seconds_(alert_seconds) {}

// Defined here because the header only declares Alert, and unique_ptr needs the complete type to
// delete it.
PendingRequestsCore::~PendingRequestsCore() = default;

void PendingRequestsCore::RefreshIcon(size_t count) {
  const int shown = count == 0 ? 0 : count_as_one_ ? 1 : static_cast<int>(count);
  HudTips::Invite(icon_, shown, [this, alive = std::weak_ptr<bool>(alive_)] {
    // The tap may outlive this object, so this check must come before any member is used.
    if (alive.expired()) return;
    on_tap_ ? on_tap_() : AskOldest();
  });
}

void PendingRequestsCore::OpenAlert(std::string text, std::function<void()> ok, std::function<void()> cancel,
                                    std::function<void()> close) {
  // One alert serves all requests, so each opening replaces all three callbacks, even with an
  // empty one.
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetIsAnyClickClose(false);
  alert_->SetShowCheckBox(false);
  if (alert_seconds_) alert_->SetAutoCloseTime(*alert_seconds_);
  alert_->SetLableString(std::move(text));
  if (!ok_label_.empty()) alert_->SetOkString(ok_label_);
  if (!cancel_label_.empty()) alert_->SetCancelString(cancel_label_);
  alert_->SetOkFunc(std::move(ok));
  alert_->SetCancelFunc(std::move(cancel));
  alert_->SetCloseFunc(std::move(close));
  alert_->Open();
}

bool PendingRequestsCore::IsAlertOpen() const { return alert_ && alert_->IsOpen(); }

void PendingRequestsCore::CloseAlert() {
  if (alert_) alert_->Close();
}

}  // namespace tavo
