/*
 * Stores the server's refining state in the data object and sends the two requests. Off a cross
 * server, the main role's info triggers a request for the state and an icon check.
 */
#include "game/refiningexp/refiningexp_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/refiningexp/refiningexp_views.h"
#include "platform/platform.h"

namespace tavo {

RefiningExpCtrl::RefiningExpCtrl()
    : view_(std::make_unique<RefiningExpView>()), tip_(std::make_unique<RefiningExpTip>()) {
  RegisterProtocol(data_, &RefiningExpData::SetRefiningExpMsg);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] {
    if (IS_ON_CROSSSERVER) return;
    SendRefiningExpReq(1);
    GameCondMgr::Instance().CheckCondType(GameCondType::IsRefindExpShow);
  });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::RefiningExp, [] { return 1; }));
}

RefiningExpCtrl::~RefiningExpCtrl() = default;

void RefiningExpCtrl::SendRefiningExpReq(int index, int value) {
  if (index == 1) RemindManager::Instance().DoRemind(RemindName::RefiningExp);
  // Only index 2 carries a value: SendRefiningExpReq(1, 7) still sends 0.
  Send(CSRefiningExpReq{.index = index, .value = index == 2 ? value : 0});
}

}  // namespace tavo
