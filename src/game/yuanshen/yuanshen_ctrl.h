// The controller of the yuanshen: its one request, the day's count of exchanges, and its page.
#pragma once

#include "game/common/base_controller.h"
#include "game/yuanshen/yuanshen_data.h"
#include "protocolcommon/protocol/protocol_139_growth.h"

namespace tavo {

class YuanShenView;

class YuanShenCtrl : public BaseController, public Singleton<YuanShenCtrl> {
 public:
  static constexpr int kRaise = 1;
  static constexpr int kExchange = 2;

  YuanShenCtrl();
  ~YuanShenCtrl();

  static void SendReq(int event_index);

 private:
  void OnExchangeTimes(const SCYuanShenExchangeTimes& message);

  YuanShenData data_;
  std::unique_ptr<YuanShenView> view_;
};

}  // namespace tavo
