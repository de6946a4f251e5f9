/*
 * Sends the escort requests and takes in the server's answers. A quality result is stored in data_
 * and then flushed to the view, while the escorts left go to data_ alone, which raises an event
 * for them. The controller also owns the two confirmations that the view opens for a start outside
 * the escort's time.
 */
#include "game/escort/escort_ctrl.h"

#include "game/escort/escort_strings.h"
#include "game/escort/escort_view.h"
#include "gameui/view/alert.h"
#include "protocolcommon/protocol/protocol_248_escort.h"

namespace tavo {

EscortCtrl::EscortCtrl() : view_(std::make_unique<EscortView>()) {
  not_double_esc_conf_dlg1_ = std::make_unique<Alert>(
      Language::Escort::ConfirmDlgContent[1], [] { StartEscortingReq(0); }, DialogAction{}, std::function<void()>{},
      true);
  // Agreeing here does not start the escort yet: it opens the view's insurance confirmation, and
  // that one sends the insured start.
  not_double_esc_conf_dlg2_ = std::make_unique<Alert>(
      Language::Escort::ConfirmDlgContent[1], [this] { view_->OpenConfirmInsureEscDlg(); }, DialogAction{},
      std::function<void()>{}, true);
  RegisterProtocol(*this, &EscortCtrl::OnRefreshQuality);
  RegisterProtocol(*this, &EscortCtrl::OnEscortLeftTimes);
}

EscortCtrl::~EscortCtrl() = default;

void EscortCtrl::RefreEscortCarReq(int is_onekey_to_top, int is_buy_token) {
  Send(CSRefreshQualityReq{.is_onekey_to_top = is_onekey_to_top, .is_buy_token = is_buy_token});
}

void EscortCtrl::StartEscortingReq(int is_buy_insure) { Send(CSStartEscortingReq{.is_buy_insure = is_buy_insure}); }

void EscortCtrl::SubmitEscortrReq() { Send(CSSubmitEscortReq{}); }

void EscortCtrl::OnRefreshQuality(const SCRefreshQualityResultPost& message) {
  // Stored before the flush, because the view reads the result from the data and not from the
  // flush parameter.
  data_.SetRefreQualityData(message);
  view_->Flush(0, "refre_quality");
}

void EscortCtrl::OnEscortLeftTimes(const SCEscortLeftTimes& message) { data_.SetEscortLeftTimes(message); }

}  // namespace tavo
