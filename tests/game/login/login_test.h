// What the tests of the login road share.
#pragma once

#include "game/common/game_vo_manager.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "platform/global_config.h"
#include "sandbox/tcp.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {

class LoginRoadTest : public LoginTest {
 protected:
  static LoginCtrl& login() { return LoginCtrl::Instance(); }
  static UserVo& user() { return GameVoManager::Instance().GetUserVo(); }
  static int ClosedPort() { return sandbox::TcpListener(0).Port(); }

  // Boots, and passes the notice and the privacy policy.
  void BootToChannelLogin(const LaunchOptions& options = {}) {
    ASSERT_TRUE(Boot(options));
    ViewManager::Instance().CloseAllView();
    login().AgentLoginViewOpen2();
  }

  // Runs until the client has restarted, if it has been asked to.
  bool Restarts(const std::function<void()>& cause) {
    const std::string runs = HostAdapter::getInstance().getDataCache("LOGIN_TIMES");
    cause();
    return RunUntil([&] { return HostAdapter::getInstance().getDataCache("LOGIN_TIMES") != runs; }, 1) &&
           RunUntilStarted();
  }

  // The cross boss window's 黄金圣地一层 takes the role over to the cross server (it needs level 80 and a rebirth),
  // and the exit's 确定 there brings it home; each is a restart of the client and a login.
  bool GoToTheCrossServer() {
    ViewDef("CrossBoss#Drop#GoldBoss").Open();
    if (!RunUntil([] { return ViewDef("CrossBoss#Drop#GoldBoss").IsOpen(); }, 3)) return false;
    Wait(1);
    return Restarts([this] { Tap("黄金圣地一层"); }) && RunUntilPlaying();
  }
  bool GoHomeFromTheCrossServer() {
    Tap("btn_exit_fuben");
    return RunUntil([this] { return Find("btn_OK") != nullptr; }, 2) && Restarts([this] { Tap("btn_OK"); }) &&
           RunUntilPlaying();
  }

  void Answer(const std::string& path, int status, std::string body) {
    sandbox().web().Route(path, [=](const auto&) { return sandbox::WebReply(status, body); });
  }
};

}  // namespace tavo
