// The driver as a player: the way through the login screens, and GM lines.
#include "base/log.h"
#include "game/common/game_vo_manager.h"
#include "game/login/login_controller.h"
#include "game/login/login_view.h"
#include "gamenet/game_net.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "tools/drive/driver.h"

namespace tavo {

bool Driver::HasRole() {
  return GAME_START_COMPLETE && GameNet::Instance().IsGameServerConnected() &&
         LoginController::Instance().HasRoleEntered() && !LoginController::GetIsReConnectIng();
}

bool Driver::Login(const std::string& name) {
  // TODO(game/login): go through the screens.
  LoginController& login = LoginController::Instance();
  login.LoginPlatSucc(name);
  login.EnterServer(GLOBAL_CONFIG.server_info.server_list.front());
  Wait(0.25);
  const auto& roles = GameVoManager::Instance().GetUserVo().GetRoleList();
  roles.empty() ? login.SendCreateRole(name, 1, 0) : login.TryEnterGameServer(roles.front());

  if (!RunUntil(HasRole, 10)) {
    ErrorLog("cannot log in; the screen shows: {}", Join(Texts(), " | "));
    return false;
  }
  RunUntil([&] { return !login.GetLoginView().IsOpen(); }, 5);
  return true;
}

void Driver::Gm(std::string_view line) {
  if (!HasRole()) return ErrorLog("cannot send a GM line: no role is in the game");
  if (line.starts_with('@')) line.remove_prefix(1);
  if (!KnowsGmWord(line.substr(0, line.find(' ')))) return;
  Send(CSChatReq{.content = "@" + std::string(line)});
  Wait(0.25);
}

Value Driver::DescribeRole() {
  if (!HasRole()) return {};
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  return Value::Object({{"name", role.name},
                        {"level", role.attr.Get(OBJ_ATTR::CREATURE_LEVEL)},
                        {"x", role.pos_x},
                        {"y", role.pos_y},
                        {"scene", role.scene_id}});
}

}  // namespace tavo
