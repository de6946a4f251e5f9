#include "tests/support/playing_test.h"

#include "game/login/login_controller.h"
#include "game/login/login_view.h"
#include "game/login/session_keys.h"
#include "game/scene/scene.h"
#include "sandbox/accounts.h"

namespace tavo {

bool LoginTest::Play(const PlayOptions& options) {
  LaunchIntoReconnect(options);
  return RunUntilPlaying();
}

void LoginTest::LaunchIntoReconnect(const PlayOptions& options) {
  role_ = &sandbox::CreateAccountRole(server(), options.account, options.name, options.prof, options.sex);
  if (options.prepare) options.prepare(*role_);

  Launch(options.launch);
  SessionKey::PRVE_ACCOUNT_NAME.Set(options.account);
  SessionKey::PRVE_SRVER_ID.Set(server().ServerId());
  SessionKey::MERGE_ID.Set(server().ServerId());
  SessionKey::SET_NOW_ROLE.Set(role_->id);
  SessionKey::SET_NOW_ROLE_NAME.Set(role_->name);
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  SessionKey::HAS_OPEN_NOTICE.SetFlag(true);
}

bool LoginTest::RunUntilPlaying() {
  if (!RunUntilStarted() || !RunUntil(HasRole)) return false;
  const LoginView& view = LoginController::Instance().GetLoginView();
  return RunUntil([&] { return !view.IsOpen() && Scene::Instance().GetSceneId() != 0; });
}

}  // namespace tavo
