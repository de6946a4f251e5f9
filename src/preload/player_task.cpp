/*
 * Builds the game's modules in time slices and then runs the game. Update drives a state machine:
 * the first call only advances the state, the next ones call Build until all modules exist and all
 * atlases have answered, then CompleteStart clears the loading screens, and from there each call
 * updates the Runner. A factory that throws a standard exception leads to STATE_INIT_FAILD, where
 * updates do nothing. Stop and the destructor both delete the modules.
 */
#include "preload/player_task.h"

#include "base/clock.h"
#include "base/event_system.h"
#include "base/log.h"
#include "base/runner.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "game/common/events/app_event_type.h"
#include "game/common/events/login_event_type.h"
#include "host/file_utils.h"
#include "host/host_adapter.h"
#include "host/resource_mgr.h"
#include "platform/main_loader.h"
#include "platform/main_prober.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "platform/platform_binder.h"

namespace tavo {
namespace {

constexpr double kSliceSeconds = 0.012;
constexpr const char* kSharedAtlases[] = {"res/xui/common8.png", "res/xui/common.png", "res/xui/scene.png",
                                          "res/xui/role_info_show.png"};

}  // namespace

PlayerTask::PlayerTask(std::span<const ModuleFactory> core_modules, std::span<const ModuleFactory> game_modules)
    : factories_(core_modules.begin(), core_modules.end()), core_count_(core_modules.size()) {
  factories_.insert(factories_.end(), game_modules.begin(), game_modules.end());
}

PlayerTask::~PlayerTask() { DeleteModules(); }

size_t PlayerTask::load_total() const { return factories_.size() + std::size(kSharedAtlases); }

void PlayerTask::Start() {
  Log("player:Start!");
  FileUtils::getInstance().InitSearchPath(false);
  task_status_ = TASK_STATUS_FINE;
}

void PlayerTask::Update(double dt) {
  switch (state_) {
    case STATE_START: state_ = STATE_INIT; break;
    case STATE_INIT: load_done() < load_total() ? Build() : CompleteStart(); break;
    case STATE_UPDATE: Runner::Instance().Update(NOW_TIME, dt); break;
    case STATE_INIT_FAILD: break;
  }
}

void PlayerTask::Stop() {
  Log("player:StopGame");
  auto& prober = MainProber::Instance();
  prober.Step2(MainProber::STEP_SESSION_END, prober.user_id, prober.server_id, prober.role_name, prober.role_id);
  DeleteModules();
  task_status_ = TASK_STATUS_NONE;
}

// The app can go to the background before the modules are built, so the event system is looked up
// on each call and may be absent.
void PlayerTask::EnterBackground() {
  if (auto* bus = EventSystem::Find()) bus->Fire(AppEventType::ENTER_BACKGROUND);
}

void PlayerTask::EnterForeground() {
  if (auto* bus = EventSystem::Find()) bus->Fire(AppEventType::ENTER_FOREGROUND);
}

void PlayerTask::NetStateChanged(int state) {
  auto* bus = EventSystem::Find();
  if (bus && state == NET_STATE_NONE) {
    bus->Fire(LoginEventType::GAME_SERVER_DISCONNECTED, DisconnectReason::Normal, false);
  }
}

void PlayerTask::Build() {
  try {
    do {
      // Requested once, between the last core module and the first game module. The test stands
      // before the return, so the atlases are requested even when there are no game modules.
      if (modules_.size() == core_count_ && atlas_loads_.empty()) RequestAtlases();
      if (modules_.size() == factories_.size()) return;
      // The number of built modules is also the index of the next factory. The slice is checked
      // only afterwards, so each call that gets here builds at least one.
      modules_.push_back(factories_[modules_.size()]());
    } while (!Clock::FrameSpent(kSliceSeconds));
  } catch (const std::exception& error) {
    state_ = STATE_INIT_FAILD;
    ErrorLog("[player] init faild:{}", error.what());
  }
}

// One that fails to load counts as answered too.
void PlayerTask::RequestAtlases() {
  for (const char* path : kSharedAtlases) {
    atlas_loads_.push_back(
        ResourceMgr::getInstance().asyncLoadPlist(path, [this](const std::string&, bool) { ++atlases_answered_; }));
  }
}

void PlayerTask::CompleteStart() {
  state_ = STATE_UPDATE;
  auto& loader = MainLoader::Instance();
  loader.CloseView();
  MainProber::Instance().CloseView();
  loader.CloseReconnectView();
  // The reconnect overlay lives in this same group, so it may be opened only after the group has
  // been emptied.
  Director::getInstance().getScene().getRenderGroup(GRQ_UI_UP)->removeAllChildren();
  if (HostAdapter::getInstance().getDataCache("QUICK_RECONNECT") == "true") loader.OpenReconnectView();

  // Set before the event, so that listeners already find it true.
  GAME_START_COMPLETE = true;
  GlobalEventSystem().Fire(AppEventType::GAME_START_COMPLETE);
  PlatformBinder::Instance().StartJsonCallback();
}

// Popping fixes the order; clear() does not promise to destroy the last element first.
void PlayerTask::DeleteModules() {
  while (!modules_.empty()) modules_.pop_back();
}

}  // namespace tavo
