/*
 * Builds one run of the game and passes frames, app events and errors on to its parts. Start
 * prepares clock, settings, bridge, configuration and screen, then shows the logos, and the loader
 * starts only when they are done. The loader asks MakeTask for its tasks by name, and LoadChannel
 * makes the channel adapter on the way. Events can arrive before the loader or the prober exists,
 * so the methods test for them first.
 */
#include "app/client.h"

#include <utility>

#include "agent/channels.h"
#include "agent/operator_reports.h"
#include "app/error_report.h"
#include "app/modules.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "game/clientcmd/client_cmd_data.h"
#include "host/file_utils.h"
#include "host/host_adapter.h"
#include "host/http_client.h"
#include "host/resource_mgr.h"
#include "platform/agent_adapter.h"
#include "platform/global_config.h"
#include "platform/main_prober.h"
#include "platform/platform_binder.h"
#include "platform/settings.h"
#include "preload/asset_update.h"
#include "preload/init_query.h"
#include "preload/loader_ctrl.h"
#include "preload/logos.h"

namespace tavo {
namespace {

void SetUpScreen() {
  Director& director = Director::getInstance();
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60);

  const Size frame = director.getFrameSize();
  // On other devices than an iPad, a frame counts as tall from 768 high and at 4:3 or narrower. A
  // frame of 1024 by 768 qualifies, since 3072 <= 3072, and gets a design height of 896; 1920 by
  // 1080 gives 5760 against 4320 and gets 768.
  const bool tall = PLATFORM == Platform::IPad || (frame.height >= 768 && frame.width * 3 <= frame.height * 4);
  const bool upright = frame.width <= frame.height;
  director.setDesignResolution({1380, tall ? 896. : 768.},
                               upright ? ResolutionPolicy::ShowAll : ResolutionPolicy::FixedHeight);
  director.getScene().SetViewRect({Vec2(), director.getWinSize()});
}

void CountLaunch() {
  HostAdapter& host = HostAdapter::getInstance();
  // A missing or unreadable count is taken as 0, so the first launch stores 1.
  host.setDataCache("LOGIN_TIMES", int64_t{ToInt(host.getDataCache("LOGIN_TIMES")).value_or(0)} + 1);
}

}  // namespace

Client::Client() = default;

// Modules may still call the loader while it deletes them, so it goes before anything else.
Client::~Client() { loader_.reset(); }

void Client::Start(Platform platform) {
  Clock::Reset();
  Random::Seed(Clock::Wall());
  ResetPlatformFlags(platform);
  DOMAIN_NAME = SETTINGS.domain_name;
  FileUtils::getInstance().InitSearchPath(true);

  // The bridge must exist before the event below can be bound to it.
  binder_ = std::make_unique<PlatformBinder>();
  // The state may be reported before there is a loader, in which case NetStateChanged only logs
  // it.
  net_state_event_ = binder_->JsonBindAtOnce("event_net_state_change", [this](const std::string& state) {
    NetStateChanged(ToInt(state).value_or(0));
    return true;
  });
  // Has to precede the prober's first step, which sends the asset version from this configuration.
  LoadGlobalConfig();
  SetUpScreen();

  prober_ = std::make_unique<MainProber>();
  CountLaunch();
  prober_->Step(MainProber::STEP_SCRIPT_BEG, GLOBAL_CONFIG.assets_info.version);
  ShowLogos([this] { StartLoader(); });
}

void Client::Update(double dt) {
  // The clock moves first, so the transfers, the loader and the prober work with this frame's
  // time.
  Clock::BeginFrame(dt);
  HttpClient::Instance().Update();
  if (loader_) loader_->Update(dt);
  if (prober_) prober_->Update();
}

void Client::EnterBackground() {
  Log("EnterBackground function!");
  Director::getInstance().stopAnimation();
  AudioEngine::getInstance().pauseMusic();
  if (loader_) loader_->EnterBackground();
}

void Client::EnterForeground() {
  Log("EnterForeground function!");
  Director::getInstance().startAnimation();
  AudioEngine::getInstance().resumeMusic();
  if (loader_) loader_->EnterForeground();
}

void Client::NetStateChanged(int state) {
  Log("NetStateChanged {}", state);
  if (loader_) loader_->NetStateChanged(state);
}

void Client::MemoryWarning() {
  // Find keeps a memory warning from touching the command data before it exists.
  if (ClientCmdData::Find()) ClientCmdData::ClearMemory();
  if (prober_) prober_->Warn(MainProber::EVENT_MEMORY_WARN);
}

void Client::UncaughtErrorHook(std::string_view where, std::string_view message) {
  ErrorLog("uncaught error in {}: {}", where, message);
  const std::string text = fmt::format("in {}\n[SCRIPT ERROR] {}", where, message);
  if (prober_) prober_->Error(text);
  // The log and the prober get every error, but one report at most is sent in a run. On Windows
  // the flag is not even set, as the platform test comes first.
  if (PLATFORM != Platform::Windows && !std::exchange(error_reported_, true)) SendErrorReport(text);
}

void Client::StartLoader() {
  loader_ = std::make_unique<LoaderCtrl>(std::bind_front(&Client::MakeTask, this));
  StartFirstTask(*loader_);
}

// An unknown name gives null. The tasks are made on request, so the module lists are not built
// before the Player task is due.
std::unique_ptr<LoaderTask> Client::MakeTask(std::string_view name) {
  if (name == TaskName::InitQuery) return std::make_unique<InitQuery>();
  if (name == TaskName::AssetUpdate) return std::make_unique<AssetUpdate>();
  if (name == TaskName::LoadScript) return std::make_unique<LoadScript>([this] { return LoadChannel(); });
  if (name == TaskName::Player) return std::make_unique<PlayerTask>(CoreModules(), GameModules());
  return nullptr;
}

// The steps make what must exist before the first module does.
std::optional<LoadScript::Steps> Client::LoadChannel() {
  agent_ = CreateAgentAdapter(GLOBAL_CONFIG.package_info.config.agent_id);
  // Without an adapter for the agent id there are no steps to run, and the empty result tells the
  // loading task so.
  if (!agent_) return std::nullopt;
  return LoadScript::Steps{
      [this] { agent_ms_ = std::make_unique<OperatorReports>(); },
  };
}

}  // namespace tavo
