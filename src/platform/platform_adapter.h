// The device and file services of the platform the client runs as.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/handle.h"
#include "platform/global_config.h"

namespace tavo {

inline constexpr int NET_STATE_NONE = 0;
inline constexpr int NET_STATE_MOBILE = 1;
inline constexpr int NET_STATE_WIFI = 2;

struct NativeDialog {
  std::string title;
  std::string message;
  std::string positive;
  std::string negative;
  std::optional<bool> cancelable;
};

// In kilobytes.
struct MemStatus {
  int64_t uss = 0;
  int64_t pss = 0;
  int64_t rss = 0;
};

namespace PlatformAdapter {

PackageInfo GetPackageInfo();
AssetsInfo GetAssetsInfo();
LocalConfig GetLocalConfig();
void SaveLocalConfig(const LocalConfig& config);
void UpdatePackage(const VersionInfo::Package& package);

Value GetShareDataFromFile();
void SaveShareDataToFile(const Value& data);
// Null when absent.
const Value& GetShareValueByKey(std::string_view key);
void SaveShareValue(std::string_view key, Value value);

// One of the NET_STATE constants.
int GetNetState();
std::string GetIpAddress();

Handle OpenAlertDialog(const NativeDialog& dialog, std::function<void(bool positive)> callback);
// Asks whether to quit, in the channel's way where it has one.
void OpenExitDialog();
// The plain question, for channels that do something of their own with the answer.
Handle AskToExit(std::function<void()> confirmed);
// Replaces what OpenExitDialog does, until the handle is dropped.
Handle ReplaceExitDialog(std::function<void()> open);

void OpenBrowser(const std::string& url);
void OpenWebView(const std::string& url, bool back_button, bool portrait);
void CloseWebView();
void CopyStrToClipboard(const std::string& text);
// The callback runs in the frame after the device has answered.
Handle OpenPhoto(std::function<void(const std::string& result)> callback);
Handle OpenCamera(std::function<void(const std::string& result)> callback);

std::string GetCachePath();
std::string GetListZipPath();
bool MoveFile(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);

int GetBatteryPercent();
MemStatus GetMemStatus();
// In bytes.
int64_t GetDeviceMemSize();
int GetStatusBarHeight();
std::string GetPhoneUniqueId();
std::string GetPhoneUniqueIMEI();
std::string GetPhoneVsersion();
// "a" Android, "i" iPhone, iPad and Mac, "w" Windows, "u" any other.
std::string GetDeviceType();

}  // namespace PlatformAdapter
}  // namespace tavo
