/*
 * Stores the server's count of used exchanges through the data object, which announces the change,
 * and sends the page's requests as a bare event number.
 */
#include "game/yuanshen/yuanshen_ctrl.h"

#include "game/yuanshen/yuanshen_view.h"

namespace tavo {

YuanShenCtrl::YuanShenCtrl() : view_(std::make_unique<YuanShenView>()) {
  RegisterProtocol(*this, &YuanShenCtrl::OnExchangeTimes);
}

YuanShenCtrl::~YuanShenCtrl() = default;

void YuanShenCtrl::SendReq(int event_index) { Send(CSYuanShenReq{.event_index = event_index}); }

void YuanShenCtrl::OnExchangeTimes(const SCYuanShenExchangeTimes& message) {
  data_.SetLeftExchangeTimes(message.exchange_num);
}

}  // namespace tavo
