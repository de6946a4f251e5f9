// The controller of the donation rankings: the records of the two types, and the request to donate or claim.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/donation/donation_data.h"

namespace tavo {

class DonationView;

class DonationCtrl : public BaseController, public Singleton<DonationCtrl> {
 public:
  DonationCtrl();
  ~DonationCtrl();

  // 1 donate gold once, 2 diamonds once, 3 claim the gold ranking's reward, 4 the diamond ranking's.
  static void SendDonationReq(int index);

 private:
  DonationData data_;
  std::unique_ptr<DonationView> view_;
};

}  // namespace tavo
