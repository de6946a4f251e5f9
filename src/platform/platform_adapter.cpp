/*
 * Turns the device's named text calls into typed functions and keeps two JSON files in the data
 * folder, the local configuration and the share data. Simple queries go through Call, which
 * returns the immediate answer, and are parsed with a fallback of zero or an empty object. Dialogs
 * and pictures are answered later through a PlatformBinder handler, and the caller gets a Handle
 * for the wait. The configuration functions read PLATFORM and SETTINGS, so both must be set before
 * them.
 */
#include "platform/platform_adapter.h"

#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "engine/director.h"
#include "host/host_adapter.h"
#include "host/saved_object.h"
#include "host/url.h"
#include "host/util_ex.h"
#include "platform/platform.h"
#include "platform/platform_binder.h"
#include "platform/settings.h"

namespace tavo::PlatformAdapter {
namespace {

constexpr const char* kLocalConfigFile = "config.txt";
constexpr const char* kShareDataFile = "sharedata.txt";

// Empty means the plain question of AskToExit.
std::function<void()> exit_dialog;

// Desktop builds run from a checkout: they are never updated and keep no local configuration.
bool IsDesktop() { return PLATFORM == Platform::Windows || PLATFORM == Platform::Mac; }

std::string Call(const std::string& name, const std::string& param = {}) {
  return PlatformBinder::Instance().JsonCall(name, param);
}

// An answer that is not a number counts as 0, which for the network state reads as NET_STATE_NONE.
int CallForInt(const std::string& name) { return ToInt(Call(name)).value_or(0); }

// Anything but a JSON object, such as an empty answer or "[1]", becomes an empty object, so
// callers can look up fields without checking.
Value ParseObject(std::string_view text) {
  auto json = Value::ParseJson(text);
  return json && json->IsObject() ? std::move(*json) : Value::Object();
}

// Photo and camera share one call name and no key, so a second request replaces the first one's
// wait in the binder. The returned handle governs the caller's callback, while the wait and the
// timer are detached and keep `done` alive by sharing it.
Handle CreateAvatar(bool open_camera, std::function<void(const std::string&)> callback) {
  const auto done = std::make_shared<Callback<const std::string&>>(std::move(callback));
  const auto deliver_next_frame = [done](const std::string& result) {
    // A delay of zero moves the callback out of the device's own call and into the timer's turn.
    // Returning false then ends the wait after this one answer.
    GlobalTimerQuest().AddDelayTimer([done, result] { done->CallOnce(result); }, 0).Detach();
    return false;
  };
  const std::string param = Value::Object({{"open_camera", open_camera}}).ToJson();
  PlatformBinder::Instance().JsonCall("call_create_avatar", param, "", deliver_next_frame).Detach();
  return Handle(done);
}

}  // namespace

PackageInfo GetPackageInfo() { return PackageInfo::From(ParseObject(Call("call_get_package_info"))); }

AssetsInfo GetAssetsInfo() {
  // These are fixed values; version.txt is not read on a desktop.
  if (IsDesktop()) return {.version = 58, .file_list = {.path = GetListZipPath(), .size = 27812}};
  const auto text = UtilEx::readText("version.txt");
  const AssetsInfo info = AssetsInfo::From(ParseObject(text.value_or("")));
  // A missing file passes without a message; only a file that is there but yields version 0 is
  // logged.
  if (text && info.version == 0) Log("version.txt names no version");
  return info;
}

// Layers the sources: the kept file first, then a check of its addresses, then the package's
// values for what is still empty. On a desktop only init_url is filled, from SETTINGS.
LocalConfig GetLocalConfig() {
  if (IsDesktop()) return {.init_url = SETTINGS.init_url};
  LocalConfig config = LocalConfig::From(ReadSavedObject(UtilEx::getDataPath() + kLocalConfigFile));
  // An address that the web cannot be asked at would hold the start at the init query, silently, at every launch.
  for (auto [key, url] : {std::pair{"init_url", &config.init_url}, std::pair{"config_url", &config.config_url},
                          std::pair{"report_url", &config.report_url}, std::pair{"report_url2", &config.report_url2}}) {
    if (url->empty()) continue;
    if (const std::string fault = WebAddressFault(*url); !fault.empty()) {
      Log("{}: the kept {} \"{}\" is not used: {}", kLocalConfigFile, key, *url, fault);
      // Clearing has to come before the fallbacks below: a faulty init_url or report_url then
      // takes the package's value, while config_url and report_url2 have no fallback and stay
      // empty.
      url->clear();
    }
  }
  const PackageInfo::Config package = GetPackageInfo().config;
  // With init_url_forced the package's address wins even over a good kept one.
  if (config.init_url.empty() || SETTINGS.init_url_forced) config.init_url = package.init_url;
  if (config.report_url.empty()) config.report_url = package.countly_report_url;
  return config;
}

void SaveLocalConfig(const LocalConfig& config) {
  UtilEx::writeText(UtilEx::getDataPath() + kLocalConfigFile, config.ToValue().ToJson());
}

void UpdatePackage(const VersionInfo::Package& package) {
  const Value json = Value::Object({{"desc", package.desc},
                                    {"md5", package.md5},
                                    {"name", package.name},
                                    {"size", package.size},
                                    {"url", package.url},
                                    {"version", package.version}});
  Call("call_update_package", json.ToJson());
}

Value GetShareDataFromFile() { return ReadSavedObject(UtilEx::getDataPath() + kShareDataFile); }

void SaveShareDataToFile(const Value& data) {
  UtilEx::writeText(UtilEx::getDataPath() + kShareDataFile, data.ToJson());
}

// The reference comes from the live share data, so do not hold it across a SaveShareValue, which
// changes that object.
const Value& GetShareValueByKey(std::string_view key) { return GLOBAL_CONFIG.share_data[key]; }

// Memory is changed first and then the whole object is written out, so each call costs a full file
// write.
void SaveShareValue(std::string_view key, Value value) {
  GLOBAL_CONFIG.share_data.Set(key, std::move(value));
  SaveShareDataToFile(GLOBAL_CONFIG.share_data);
}

int GetNetState() { return CallForInt("call_get_net_state"); }

std::string GetIpAddress() {
  const std::string& address = GLOBAL_CONFIG.param_list.client_ip;
  return address.empty() ? "0.0.0.0" : address;
}

// Every dialog waits under the same name with no key, so opening a second one cancels the first
// one's callback.
Handle OpenAlertDialog(const NativeDialog& dialog, std::function<void(bool)> callback) {
  Value json = Value::Object({{"title", dialog.title},
                              {"message", dialog.message},
                              {"positive", dialog.positive},
                              {"negative", dialog.negative}});
  // Sent only when the caller has set it, which leaves the choice to the device otherwise.
  if (dialog.cancelable) json.Set("cancelable", *dialog.cancelable);
  return PlatformBinder::Instance().JsonCall("call_open_alert_dialog", json.ToJson(), "",
                                             [callback = std::move(callback)](const std::string& answer) {
                                               // Any answer other than "positive" counts as a
                                               // refusal.
                                               callback(answer == "positive");
                                               return false;
                                             });
}

void OpenExitDialog() {
  if (exit_dialog) return exit_dialog();
  // Nobody keeps this handle, so it is detached to let the question outlive this call.
  AskToExit([] { HostAdapter::getInstance().endGame(); }).Detach();
}

Handle AskToExit(std::function<void()> confirmed) {
  return OpenAlertDialog({"退出", "退出游戏?", "确定", "取消"}, [confirmed = std::move(confirmed)](bool positive) {
    if (positive) confirmed();
  });
}

// Each handle remembers the dialog it displaced. With A installed and then B, dropping B brings A
// back, and dropping A brings back the plain question. Handles must therefore be dropped in the
// reverse order of their making.
Handle ReplaceExitDialog(std::function<void()> open) {
  return OnCancel([previous = std::exchange(exit_dialog, std::move(open))] { exit_dialog = previous; });
}

void OpenBrowser(const std::string& url) { Call("call_open_browser", url); }

void OpenWebView(const std::string& url, bool back_button, bool portrait) {
  const Size screen = Director::getInstance().getWinSize();
  Value json =
      Value::Object({{"url", url}, {"screen_w", Truncate(screen.width)}, {"screen_h", Truncate(screen.height)}});
  // The two optional keys are left out when not wanted, rather than sent as 0.
  if (back_button) json.Set("is_need_back_btn", 1);
  if (portrait) json.Set("can_portrait", 1);
  Call("call_open_webview", json.ToJson());
}

void CloseWebView() { Call("call_close_webview", "null"); }

void CopyStrToClipboard(const std::string& text) { Call("call_copy_to_clipboard", text); }

Handle OpenPhoto(std::function<void(const std::string&)> callback) { return CreateAvatar(false, std::move(callback)); }

Handle OpenCamera(std::function<void(const std::string&)> callback) { return CreateAvatar(true, std::move(callback)); }

// Ends in a slash, so a file name can be appended directly.
std::string GetCachePath() { return UtilEx::getDataPath() + "cache/"; }

std::string GetListZipPath() { return "list.zip"; }

bool MoveFile(const std::string& from, const std::string& to) {
  Log("PlatformAdapter.MoveFile {} -> {}", from, to);
  return UtilEx::moveFile(from, to);
}

bool RemoveFile(const std::string& path) { return UtilEx::removeFile(path); }

int GetBatteryPercent() { return CallForInt("call_get_battery_level"); }

MemStatus GetMemStatus() {
  const Value json = ParseObject(Call("call_get_mem_status"));
  return {json["uss"].AsInt64(), json["pss"].AsInt64(), json["rss"].AsInt64()};
}

// Needs 64 bits: 4 GB is 4294967296 bytes, beyond the int limit of 2147483647.
int64_t GetDeviceMemSize() { return ToInt64(Call("call_get_device_mem_size")).value_or(0); }

int GetStatusBarHeight() { return CallForInt("call_get_statusBar_height"); }

std::string GetPhoneUniqueId() { return Call("call_get_phone_unique_id"); }

std::string GetPhoneUniqueIMEI() { return Call("call_get_android_imei"); }

std::string GetPhoneVsersion() { return Call("call_get_phone_version"); }

std::string GetDeviceType() {
  if (PLATFORM == Platform::Android) return "a";
  if (IsIos() || PLATFORM == Platform::Mac) return "i";
  return PLATFORM == Platform::Windows ? "w" : "u";
}

}  // namespace tavo::PlatformAdapter
