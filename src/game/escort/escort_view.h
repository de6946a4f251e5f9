// The escort window: the four cart qualities with the awards of the chosen one, the quality's refresh, and the start,
// normal or insured.
#pragma once

#include <memory>
#include <optional>

#include "game/common/base_view.h"

namespace tavo {

class Alert;

class EscortView : public BaseView {
 public:
  EscortView();
  ~EscortView() override;

  void OpenConfirmInsureEscDlg();
  // The cart straight to the top quality, for the escort row's price, once the player agrees.
  void OpenOnekeyTopDlg();
  // The quick purchase of the escort token.
  static void BuyToken();

 private:
  struct Ui;

  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(0, "all"); }
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;

  void FillWindow(const Value& params);
  void FlushToken();
  void FlushRefreshResult();
  void ShowQuality(int quality);
  void SetFreeTimes(int used);
  void OnStart();
  void OnSelectInsure();

  Built<Ui> ui_{this};
  std::unique_ptr<Alert> confirm_dlg_;
  std::unique_ptr<Alert> onekey_top_dlg_;
  bool insure_ticked_ = false;
  std::optional<int> shown_quality_;
};

}  // namespace tavo
