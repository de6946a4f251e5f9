// The controller of the noble red packets: their state after login, at each new open day and when the window loads,
// the red dot, and the award of a packet just triggered.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/zs_vip_redpacker/zs_vip_redpacker_data.h"

namespace tavo {

class ZsVipRedpackerView;
class ZsVipRedpackerAwardView;

class ZsVipRedpackerCtrl : public BaseController, public Singleton<ZsVipRedpackerCtrl> {
 public:
  ZsVipRedpackerCtrl();
  ~ZsVipRedpackerCtrl();

  // Not on a cross server.
  static void SendZsVipRedpackerReq();

 private:
  ZsVipRedpackerData data_;
  std::unique_ptr<ZsVipRedpackerView> view_;
  std::unique_ptr<ZsVipRedpackerAwardView> award_view_;
};

}  // namespace tavo
