/*
 * Sends the raise and exchange requests without a local check, and hands the server's count of
 * used exchanges to the data object, whose event then refreshes the page.
 */
#include "game/zhuansheng/zhuansheng_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/zhuansheng/zhuansheng_view.h"

namespace tavo {

ZhuangShengCtrl::ZhuangShengCtrl() : view_(std::make_unique<ZhuanshengView>()) {
  RegisterProtocol(*this, &ZhuangShengCtrl::OnExchangeTimes);
  // Waits for the main role's info because the invitation is judged by the role's level and
  // circle.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { data_.IsCircleMaxLv(); });
}

ZhuangShengCtrl::~ZhuangShengCtrl() = default;

void ZhuangShengCtrl::SendReq(int index) { Send(CSZhuanShengReq{.index = index}); }

void ZhuangShengCtrl::OnExchangeTimes(const SCZhuanShengExchangeTimes& message) {
  data_.SetLeftExchangeTimes(message.times);
}

}  // namespace tavo
