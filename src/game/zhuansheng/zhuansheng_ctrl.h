// The controller of the rebirth circle: its one request, the day's count of exchanges, the invitation after login,
// and its page.
#pragma once

#include "game/common/base_controller.h"
#include "game/zhuansheng/zhuansheng_data.h"
#include "protocolcommon/protocol/protocol_139_growth.h"

namespace tavo {

class ZhuanshengView;

class ZhuangShengCtrl : public BaseController, public Singleton<ZhuangShengCtrl> {
 public:
  static constexpr int kRaise = 1;
  static constexpr int kExchange = 2;

  ZhuangShengCtrl();
  ~ZhuangShengCtrl();

  static void SendReq(int index);

 private:
  void OnExchangeTimes(const SCZhuanShengExchangeTimes& message);

  ZhuanshengData data_;
  std::unique_ptr<ZhuanshengView> view_;
};

}  // namespace tavo
