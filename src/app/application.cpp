/*
 * Drives the process frame by frame and replaces the client when a restart is asked for, while the
 * window and the host stay. Frame starts a client if there is none, advances the host and then the
 * director, and stops the client at the end if a restart was requested, so the next frame starts a
 * new one. Game code runs inside Protected, which passes errors to the client and lets the loop go
 * on.
 */
#include "app/application.h"

#include "app/client.h"
#include "base/log.h"
#include "base/value.h"
#include "engine/director.h"
#include "host/device_bridge.h"
#include "host/host.h"
#include "host/host_adapter.h"
#include "host/resource_mgr.h"
#include "platform/settings.h"
#include "standin/stand_in.h"

namespace tavo {
namespace {

constexpr const char* kVersionName = "1.0.0";
constexpr int kPackageVersion = 1;

// On a phone the package says this of itself; on a desktop the settings do.
std::string PackageInfoJson() {
  const Value config = Value::Object(
      {{"agent_id", SETTINGS.channel}, {"init_url", SETTINGS.init_url}, {"countly_report_url", SETTINGS.report_url}});
  return Value::Object({{"vername", kVersionName}, {"version", kPackageVersion}, {"config", config}}).ToJson();
}

}  // namespace

std::unique_ptr<Application> Application::Create(const LaunchOptions& options, bool headless) {
  auto director = Director::create({.headless = headless, .title = "tavo", .frame_size = options.frame_size});
  if (!director) return nullptr;
  // The constructor is private, which std::make_unique cannot reach.
  return std::unique_ptr<Application>(new Application(options, headless, std::move(director)));
}

Application::Application(const LaunchOptions& options, bool headless, std::unique_ptr<Director> director)
    : platform_(options.platform),
      farewell_seconds_(headless ? 5 : 0.25),
      director_(std::move(director)),
      host_(std::make_unique<Host>(HostOptions{.data_dir = options.data_dir, .interactive = !headless})) {
  // The settings come first because PackageInfoJson reads the channel and both addresses from
  // them.
  SETTINGS = LoadSettings(options.init_url, options.channel);
  host_->bridge().setAnswer("call_get_package_info", PackageInfoJson());
  host_->resources().setFallback(std::make_shared<StandIn>(StandIn::PackagedFolders(host_->files())));
  director_->setAssetSource(&host_->resources());
  director_->setWindowEventHandler([this](WindowEvent event) { OnWindowEvent(event); });
}

Application::~Application() {
  if (client_) StopClient();
  // Members are destroyed in reverse order, so the host and its resources go before the director,
  // which must not keep pointing at them.
  director_->setAssetSource(nullptr);
}

void Application::Run() {
  while (!HasEnded()) {
    const double dt = director_->waitForNextFrame();
    // Input, update and drawing are guarded separately, so an error in one does not skip the
    // others in that frame.
    Protected("input", [&] { director_->pollEvents(); });
    Frame(dt);
    Protected("drawing", [&] { director_->draw(); });
  }
}

void Application::Draw() {
  Protected("input", [&] { director_->pollEvents(); });
  Protected("drawing", [&] { director_->draw(); });
}

void Application::Frame(double dt) {
  if (!client_) StartClient();
  Protected("the frame update", [&] { host_->frame(dt); });
  Protected("an action", [&] { director_->step(static_cast<float>(dt)); });
  if (host_->adapter().isRestartRequested()) StopClient();
}

bool Application::HasEnded() const { return host_->adapter().isEndRequested(); }

void Application::OnWindowEvent(WindowEvent event) {
  // Closing the window has to work without a client too, so it is handled before the test below.
  if (event == WindowEvent::CloseRequested) host_->adapter().endGame();
  if (!client_) return;
  Protected("an app event", [&] {
    if (event == WindowEvent::EnterBackground) client_->EnterBackground();
    if (event == WindowEvent::EnterForeground) client_->EnterForeground();
    if (event == WindowEvent::MemoryWarning) client_->MemoryWarning();
  });
}

void Application::Protected(std::string_view where, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    // Without a client there is no hook, and the log is all that is left. The inner try covers a
    // hook that throws itself.
    if (!client_) return ErrorLog("uncaught error in {}: {}", where, error.what());
    try {
      client_->UncaughtErrorHook(where, error.what());
    } catch (const std::exception& second) {
      ErrorLog("the error could not be reported: {}", second.what());
    }
  }
}

void Application::StartClient() {
  client_ = std::make_unique<Client>();
  host_->adapter().setUpdateHandler([this](double dt) { client_->Update(dt); });
  host_->adapter().setStopHandler([this] {
    // The client goes first so that its closing report is already queued when settle waits for it.
    client_.reset();
    // The host is about to drop all transfers, among them the report that the session has ended.
    host_->settle(farewell_seconds_);
  });
  // If the start throws, client_ is still set, so Frame does not try again and the hook can report
  // the error.
  Protected("the start", [&] { client_->Start(platform_); });
}

void Application::StopClient() {
  host_->stop();
  director_->reset();
  ResetPlatformFlags(platform_);
}

}  // namespace tavo
