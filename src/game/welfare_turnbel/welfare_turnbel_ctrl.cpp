/*
 * Links the server's messages to the turntable's data, red dot and page. State is requested at
 * login, each reply replaces the data, and the reminder is then checked again.
 */
#include "game/welfare_turnbel/welfare_turnbel_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/welfare_turnbel/welfare_rotary_view.h"
#include "platform/platform.h"

namespace tavo {

WelfareTurnbelCtrl::WelfareTurnbelCtrl() : page_(std::make_unique<WelfareRotaryView>()) {
  // Both messages carry a full state, so they share one handler. The data is set before the
  // reminder is asked for, since its check reads data_.
  const auto on_state = [this](const TurnbelState& state) {
    data_.SetData(state);
    RemindManager::Instance().DoRemindDelayTime(RemindName::WelfareTurnbel);
  };
  RegisterProtocol<SCWelfareTurnbelInfo>([on_state](const SCWelfareTurnbelInfo& m) { on_state(m.state); });
  RegisterProtocol<SCWelfareTurnbelChange>([on_state](const SCWelfareTurnbelChange& m) { on_state(m.state); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] {
    // On a cross server no state is requested.
    if (!IS_ON_CROSSSERVER) SendWelfareTurnbelReq(5);
  });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::WelfareTurnbel,
                                                    [this] { return data_.GetRewardRemind(); }));
}

WelfareTurnbelCtrl::~WelfareTurnbelCtrl() = default;

void WelfareTurnbelCtrl::SendWelfareTurnbelReq(int idx) { Send(CSWelfareTurnbelReq{.idx = idx}); }

}  // namespace tavo
