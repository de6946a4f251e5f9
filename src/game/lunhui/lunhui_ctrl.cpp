/*
 * Asks the server for the role's reincarnation record and passes accepted answers to the data
 * object. The main role's info starts a delayed query, which sends the request if the condition
 * holds. If it does not, a listener waits for the condition to turn true and goes through the same
 * delay again.
 */
#include "game/lunhui/lunhui_ctrl.h"

#include "base/event_system.h"
#include "base/timer_quest.h"
#include "game/common/events/login_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/role_pages.h"
#include "game/lunhui/lunhui_view.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr char kCondition[] = "CondId18";
constexpr int kAskForRecord = 3;

}  // namespace

LunHuiCtrl::LunHuiCtrl() : view_(std::make_unique<LunhuiView>()) {
  RegisterProtocol(*this, &LunHuiCtrl::OnLunHui);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // Its page stays its own; as the role window loads, it asks for the record that the page shows.
  constexpr int kRolePagePlace = 30;
  Own(RolePages::Add(kRolePagePlace, {.link = "Role#LunHui", .check = [] {
                                        if (GameCondMgr::Instance().GetValue(kCondition)) SendLunHuiReq(kAskForRecord);
                                      }}));
}

LunHuiCtrl::~LunHuiCtrl() = default;

void LunHuiCtrl::SendLunHuiReq(int opt_type, int equip_index, int btn_index) {
  Send(CSLunHuiReq{.opt_type = opt_type, .equip_index = equip_index, .btn_index = btn_index});
}

void LunHuiCtrl::OnRecvMainRoleInfo() {
  delay_ = GlobalTimerQuest().AddDelayTimer([this] { StartUpQuery(); }, 1);
}

void LunHuiCtrl::StartUpQuery() {
  if (GameCondMgr::Instance().GetValue(kCondition)) {
    SendLunHuiReq(kAskForRecord);
    // The listener only arms the timer, so its handle is dropped here and not from inside its own
    // call.
    cond_listener_ = {};
    return;
  }
  // The role's info can arrive more than once; a listener already held is not bound a second time.
  if (IS_ON_CROSSSERVER || cond_listener_) return;
  cond_listener_ =
      GlobalEventSystem().Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& name, bool value) {
        if (name == kCondition && value) OnRecvMainRoleInfo();
      });
}

void LunHuiCtrl::OnLunHui(const SCLunHuiResult& message) {
  // A failed answer or a type above 3 leaves the stored record as it was.
  if (message.protocol_result == 0 && message.type <= kAskForRecord) data_.SetAllData(message);
}

}  // namespace tavo
