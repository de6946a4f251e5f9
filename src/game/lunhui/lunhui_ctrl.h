// The controller of reincarnation: its one request, its answer, and the first look at the role after login.
#pragma once

#include "game/common/base_controller.h"
#include "game/lunhui/lunhui_data.h"

namespace tavo {

class LunhuiView;

class LunHuiCtrl : public BaseController, public Singleton<LunHuiCtrl> {
 public:
  LunHuiCtrl();
  ~LunHuiCtrl();

  // 1 reincarnate or break through, 2 exchange experience for karma, 3 ask for the record.
  static void SendLunHuiReq(int opt_type = 3, int equip_index = 0, int btn_index = 0);

 private:
  void OnRecvMainRoleInfo();
  void StartUpQuery();
  void OnLunHui(const SCLunHuiResult& message);

  LunHuiData data_;
  std::unique_ptr<LunhuiView> view_;
  Handle delay_;
  Handle cond_listener_;
};

}  // namespace tavo
