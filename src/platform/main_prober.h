// Telemetry, and what happens to an uncaught error.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "base/handle.h"
#include "base/singleton.h"
#include "base/text.h"

namespace tavo {

class Node;

class MainProber : public Singleton<MainProber> {
 public:
  // For Step: each is reported once a run, through the device's analytics.
  enum StepId {
    STEP_SCRIPT_BEG = 30,
    STEP_TASK_INIT_QUERY_BEG = 60,
    STEP_TASK_INIT_QUERY_END = 80,
    STEP_TASK_ASSET_UPDATE_BEG = 140,
    STEP_TASK_ASSET_UPDATE_END = 160,
    STEP_TASK_LOAD_SCRIPT_BEG = 180,
    STEP_TASK_LOAD_SCRIPT_END = 200,
    STEP_AGENT_LOGIN_BEG = 202,
    STEP_AGENT_LOGIN_END = 204,
    STEP_PHP_VERIFY_END = 206,
    STEP_SERVER_SHOW_LIST = 220,
    STEP_CLICK_CONFIRM_LOGIN = 230,
    STEP_SERVER_LOGIN_BEG = 240,
    STEP_SERVER_CREATE_ROLE_BEG = 280,
  };

  // For Step2: signed reports to the report server, sent on every call.
  enum SignedStepId {
    STEP2_INIT_QUERY_BEG = 200,
    STEP2_INIT_QUERY_END = 300,
    STEP2_ASSET_UPDATE_BEG = 400,
    STEP2_ASSET_UPDATE_END = 500,
    STEP2_VERIFY_BEG = 600,
    STEP2_VERIFY_END = 700,
    STEP2_SERVER_LOGIN_BEG = 800,
    STEP2_ROLE_LIST = 900,
    STEP2_CREATE_ROLE_BEG = 1000,
    STEP2_CREATE_ROLE_END = 1100,
    STEP2_GAME_ENTER = 2000,
    STEP_SESSION_END = 10000,
    STEP2_KEEP_ALIVE = 20000,
    STEP2_CHAT = 20100,
  };

  // For Info and Warn.
  enum EventId {
    EVENT_MEMORY_WARN = 10009,
    EVENT_UPDATE_RETRY = 10013,
    EVENT_UPDATE_ERROR = 10014,
    EVENT_UPDATE_FATAL = 10015,
    EVENT_CONFIG_RETRY = 10016,
    EVENT_ASSET_RETRY = 10017,
  };

  // Needs GLOBAL_CONFIG and the PlatformBinder.
  MainProber();
  ~MainProber();

  void Update();
  void GlobalConfigChanged();
  void NetStateChanged(int state) { net_state_ = state; }

  // The values are texts and numbers.
  void Step(StepId id, const auto&... values) { SendStep(id, Fields(values...)); }
  void Step2(SignedStepId id, const auto&... values) { SendSigned(id, Fields(values...)); }
  void Info(EventId id, const auto&... values) { SendEvent("call_countly_log_info", id, Fields(values...)); }
  void Warn(EventId id, const auto&... values) { SendEvent("call_countly_log_warn", id, Fields(values...)); }

  // Reports and shows an uncaught error. Until CloseView, later ones are only printed.
  void Error(const std::string& text);
  void CloseView();
  // The dialogs supply the alert that offers a restart after an error.
  Handle SetErrorAlert(std::function<void()> open);

  // Login fills these in as the player goes on.
  std::string user_id;
  int server_id = 0;
  std::string role_name;  // In Base64.
  int64_t role_id = 0;
  int role_level = 0;

 private:
  static std::string Field(double number) { return NumberText(number); }
  static std::string Field(std::integral auto number) { return fmt::format("{}", number); }
  static std::string Field(std::string_view text) { return std::string(text); }
  // Each value after a tab.
  static std::string Fields(const auto&... values) { return (std::string() + ... + ('\t' + Field(values))); }

  void SendStep(int id, const std::string& fields);
  void SendSigned(int id, const std::string& fields);
  void SendEvent(const char* call, int id, const std::string& fields);
  void ShowErrorText(std::string error);

  std::string agent_id_;
  std::string device_id_;
  int64_t pkg_ver_ = 0;
  int64_t assets_ver_ = 0;
  std::string session_id_;
  int net_state_ = 0;
  bool countly_on_ = true;
  bool print_on_ = true;
  bool screen_on_ = true;
  double last_ping_ = 0;
  std::set<int> steps_sent_;
  bool game_entered_ = false;

  bool held_error_ = false;
  std::string error_to_show_;
  std::weak_ptr<Node> error_text_;
  std::shared_ptr<Callback<>> open_alert_;
};

}  // namespace tavo
