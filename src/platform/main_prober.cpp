/*
 * Sends progress reports by two routes, the device's analytics bridge and a signed HTTP request,
 * and puts uncaught errors on the screen. The public templates join their values into tab-led
 * text, and the private senders add the id and send. GlobalConfigChanged sets the switches that
 * the senders and Error consult; with countly_on_ off, neither route reports anything. Error only
 * stores its text, and the next Update draws it, so Update has to run every frame.
 */
#include "platform/main_prober.h"

#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/widgets/x_text.h"
#include "game/common/common_consts.h"
#include "host/crypto.h"
#include "host/host_adapter.h"
#include "host/http_client.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "platform/platform_binder.h"
#include "platform/settings.h"

namespace tavo {
namespace {

constexpr double kPingInterval = 600;

// Drawn once for an installation. It goes into every report and its signature, so a kept one that is not such a
// number is drawn anew.
std::string SessionId() {
  // Both bounds are allowed: a kept "1000" stays, while "999" or "abc" is replaced and the new
  // number kept.
  constexpr const char* kKey = "LOG_SESSION_ID";
  constexpr int kLeast = 1000;
  constexpr int kMost = 10000000;
  HostAdapter& host = HostAdapter::getInstance();
  const std::string kept = host.getDataCache(kKey);
  if (const auto id = ToInt(kept); id && *id >= kLeast && *id <= kMost) return std::to_string(*id);
  if (!kept.empty()) Log("the kept session id is not one ({} bytes); a new one is drawn", kept.size());
  host.setDataCache(kKey, Random::Int(kLeast, kMost));
  return host.getDataCache(kKey);
}

std::string LaunchCount() { return HostAdapter::getInstance().getDataCache("LOGIN_TIMES"); }

}  // namespace

// Ids and versions are copied once here. A later GlobalConfigChanged renews only the switches and
// the analytics address.
MainProber::MainProber()
    : agent_id_(GLOBAL_CONFIG.package_info.config.agent_id),
      device_id_(PlatformAdapter::GetPhoneUniqueId()),
      pkg_ver_(GLOBAL_CONFIG.package_info.version),
      assets_ver_(GLOBAL_CONFIG.assets_info.version),
      session_id_(SessionId()),
      net_state_(PlatformAdapter::GetNetState()) {
  GlobalConfigChanged();
}

MainProber::~MainProber() { CloseView(); }

void MainProber::Update() {
  if (!error_to_show_.empty()) ShowErrorText(std::exchange(error_to_show_, {}));
  // The stamp moves even before the game is entered. With a stamp at 601 and entry at 700, the
  // first keep-alive goes out once the clock is past 1201.
  if (NOW_TIME - last_ping_ <= kPingInterval) return;
  last_ping_ = NOW_TIME;
  if (game_entered_) Step2(STEP2_KEEP_ALIVE, user_id, server_id, role_name, role_id, role_level);
}

void MainProber::GlobalConfigChanged() {
  const LocalConfig& config = GLOBAL_CONFIG.local_config;
  Log("GlobalConfigChanged {}", config.ToValue().ToJson());
  screen_on_ = config.switch_list.error_screen || PLATFORM == Platform::Windows;
  print_on_ = config.switch_list.log_print || PLATFORM == Platform::Windows;

  PlatformBinder& binder = PlatformBinder::Instance();
  // An absent switch leaves countly_on_ as it was, which is on at the start.
  if (config.switch_list.countly_report) {
    countly_on_ = *config.switch_list.countly_report;
    binder.JsonCall("call_countly_enable_log", countly_on_ ? "true" : "false");
  }
  if (!config.report_url.empty()) binder.JsonCall("call_countly_set_server", config.report_url);
}

void MainProber::Error(const std::string& text) {
  // The flag holds until CloseView, so a fault that repeats every frame is reported and shown
  // once.
  if (text.empty() || held_error_) return Log("{}", text);
  held_error_ = true;
  if (print_on_) Log("{}", text);
  if (countly_on_) PlatformBinder::Instance().JsonCall("call_countly_script_error", text, Field(assets_ver_));
  if (!screen_on_) return;
  error_to_show_ = text;
  // The local copy keeps the callback alive if the alert calls SetErrorAlert. The text is stored
  // first, so an alert that calls CloseView also discards it.
  if (const auto open = open_alert_) open->Call();
}

void MainProber::CloseView() {
  // The scene owns the text and this class holds it weakly, so one that went away with its scene
  // is simply skipped.
  if (const auto text = std::exchange(error_text_, {}).lock()) text->removeFromParent();
  held_error_ = false;
  error_to_show_.clear();
}

Handle MainProber::SetErrorAlert(std::function<void()> open) {
  open_alert_ = std::make_shared<Callback<>>(std::move(open));
  return Handle(open_alert_);
}

void MainProber::SendStep(int id, const std::string& fields) {
  // The switch is tested before the insert, so a step skipped while reporting is off can still be
  // sent later. Step 30 at launch count 3 with the value x becomes 30, 3 and x with tabs between.
  if (!countly_on_ || !steps_sent_.insert(id).second) return;
  const std::string record = fmt::format("{}\t{}{}", id, LaunchCount(), fields);
  PlatformBinder::Instance().JsonCall("call_countly_log_step", record);
  if (print_on_) Log("MainProber:Step -> {}", record);
}

void MainProber::SendSigned(int id, const std::string& fields) {
  if (!countly_on_) return;
  // Once set, this stays set and lets Update send keep-alives. It comes before the address test,
  // so entry counts even with no address configured.
  game_entered_ |= id == STEP2_GAME_ENTER;
  const LocalConfig& config = GLOBAL_CONFIG.local_config;
  const std::string& address = config.report_url2.empty() ? config.report_url : config.report_url2;
  if (address.empty()) return;

  // One reading of the clock serves both the data and the signature, which must agree on the time.
  const int64_t time = Clock::Wall();
  const std::string data =
      Field(id) + Fields(agent_id_, device_id_, pkg_ver_, assets_ver_, session_id_, LaunchCount(), net_state_, time) +
      fields;
  // The parts are joined in this order without separators, and the salt itself is not part of the
  // data sent.
  const std::string sign = Md5Hex(fmt::format("{}{}{}{}{}", id, agent_id_, session_id_, time, SETTINGS.report_salt));
  // The report server takes the Base64 as it stands, not percent-encoded.
  HttpClient::Instance().Request(fmt::format("{}?data={}&sign={}", address, Base64Encode(data), sign));
  if (print_on_) Log("MainProber:Step2 -> {}?{}", address, data);
}

void MainProber::SendEvent(const char* call, int id, const std::string& fields) {
  if (countly_on_) PlatformBinder::Instance().JsonCall(call, Field(id) + fields);
}

// The top render group exists before any module does, and lies over every window.
void MainProber::ShowErrorText(std::string error) {
  Director& director = Director::getInstance();
  // The text box leaves room at the edges: a window of 1280 by 720 gives 1080 by 620.
  const Size window = director.getWinSize();
  const auto text =
      XText::create(std::move(error), 20, {window.width - 200, window.height - 100}, TextHAlignment::Left);
  text->setColor(Rgb(0xffff00));
  text->setPosition(window.Center());
  director.getScene().getRenderGroup(GRQ_UI_UP)->addChild(text, COMMON_CONSTS::ZORDER_ERROR + 1);
  error_text_ = text;
}

}  // namespace tavo
