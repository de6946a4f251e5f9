// The worship of the city lord: its requests, the server's answers, and the worship page of the siege window.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/worship/worship_data.h"

namespace tavo {

class Alert;
class WorshipView;

class WorshipCtrl : public BaseController, public Singleton<WorshipCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[WorshipCtrl] attempt to create singleton twice!";

  WorshipCtrl();
  ~WorshipCtrl();

  // `type`: WORSHIP_SUPPORT_TYPE.
  static void WorshipOrDespiseReq(int type);
  // `money_type`: WORSHIP_MONEY_TYPE.
  static void WorshipRefreRateReq(int money_type);
  static void WorshipReceiveRewardsReq();
  static void WorshipChatelainReq();
  // Asks the lord and the shares.
  void WorshipDataReq();
  // Asks whether to raise the multiple to the top at once for the ingots that it names, and does once the player agrees.
  void OpenOneKeyDialog();

 private:
  void OnWorshipOrDespisePost(const SCWorshipOrDespisePost& message);

  std::unique_ptr<WorshipView> view_;
  WorshipData data_;
  std::unique_ptr<Alert> onekey_dlg_;
};

}  // namespace tavo
