// The escort window's controller: the refresh of the cart's quality, the start and the hand-in, the escorts left,
// and the two confirmations of a start outside the escort's time.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/escort/escort_data.h"

namespace tavo {

class Alert;
class EscortView;

class EscortCtrl : public BaseController, public Singleton<EscortCtrl> {
 public:
  EscortCtrl();
  ~EscortCtrl();

  static void RefreEscortCarReq(int is_onekey_to_top, int is_buy_token);
  // 0 a normal escort, 1 an insured one.
  static void StartEscortingReq(int is_buy_insure);
  static void SubmitEscortrReq();

  // Outside the escort's time: the normal start, and the insured one, which then asks the insured confirmation.
  Alert& NotDoubleEscConfDlg1() { return *not_double_esc_conf_dlg1_; }
  Alert& NotDoubleEscConfDlg2() { return *not_double_esc_conf_dlg2_; }

 private:
  void OnRefreshQuality(const SCRefreshQualityResultPost& message);
  void OnEscortLeftTimes(const SCEscortLeftTimes& message);

  std::unique_ptr<EscortView> view_;
  EscortData data_;
  std::unique_ptr<Alert> not_double_esc_conf_dlg1_;
  std::unique_ptr<Alert> not_double_esc_conf_dlg2_;
};

}  // namespace tavo
