#include "host/desktop_device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "base/log.h"
#include "base/value.h"
#include "engine/director.h"
#include "host/device_bridge.h"
#include "host/host.h"
#include "host/system_dialog.h"
#include "host/user_default.h"

namespace tavo {
namespace {
using Call = DeviceBridge::Call;

Value Params(const Call& call) { return Value::ParseJson(call.param).value_or(Value()); }

std::string MemStatus() {
  std::map<std::string, int64_t> kilobytes;
  std::ifstream file("/proc/self/smaps_rollup");
  for (std::string line, name; std::getline(file, line);) {
    int64_t amount = 0;
    if (std::istringstream(line) >> name >> amount) kilobytes[name] = amount;
  }
  return Value::Object({{"uss", kilobytes["Private_Clean:"] + kilobytes["Private_Dirty:"]},
                        {"pss", kilobytes["Pss:"]},
                        {"rss", kilobytes["Rss:"]}})
      .ToJson();
}

// What a device id may be: 8 to 64 letters, digits, "-" and "_". Ours are 32 hexadecimal digits.
bool IsDeviceId(std::string_view id) {
  return id.size() >= 8 && id.size() <= 64 &&
         std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// Made up on first use, so that it tells nothing about the machine. A kept one that is not an id is made anew.
std::string DeviceId(UserDefault& user_default) {
  constexpr std::string_view kKey = "device_id";
  if (const std::string kept = user_default.getStringForKey(kKey); !IsDeviceId(kept)) {
    if (!kept.empty()) Log("the kept device id is not one ({} bytes); a new one is made", kept.size());
    std::random_device random;
    user_default.setStringForKey(kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
  }
  return user_default.getStringForKey(kKey);
}

// The address comes from a server, and the desktop would hand any other scheme to some local program.
void OpenPage(const std::string& url, bool interactive) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return Log("not a web address: {}", url);
  if (interactive && SDL_OpenURL(url.c_str()) != 0) Log("cannot open the browser: {}", SDL_GetError());
}

}  // namespace

void AddDesktopAnswers(DeviceBridge& bridge, const HostOptions& options, UserDefault& user_default) {
  bridge.setAnswer("call_get_package_info", options.package_info);
  bridge.setAnswer("call_get_net_state", "2");
  bridge.setAnswer("call_get_battery_level", "100");
  bridge.setAnswer("call_get_statusBar_height", "0");
  bridge.setAnswer("call_get_phone_version", SDL_GetPlatform());
  bridge.setAnswer("call_get_device_mem_size", std::to_string(int64_t{SDL_GetSystemRAM()} << 20));
  bridge.setAnswer("call_start_media_record", "false");
  // In place of a channel's SDK: it signs the device in without asking, and leaves the exit question to the game. Its
  // answer carries what the channels' SDKs name their user and login code.
  bridge.setHandler("call_agent_login", [&](const Call& call) {
    const std::string user = DeviceId(user_default).substr(0, 8);
    Value account = Value::Object({{"uid", user}, {"token", "desktop"}, {"sdk", 0}});
    for (const char* key : {"userId", "userID", "userid"}) account.Set(key, user);
    for (const char* key : {"scode", "tokenKey", "gametoken", "sid", "platformId", "sessid", "sign", "msg"}) {
      account.Set(key, "desktop");
    }
    account.Set("timestamp", "0");
    account.Set("time", "0");
    bridge.post({call.name, call.key, account.ToJson()});
    return "";
  });
  bridge.setCallbackAnswer("call_agent_logout", "true");
  bridge.setCallbackAnswer("call_agent_ask_exit", "false");
  // A channel waits for this answer before it ends the game.
  bridge.setCallbackAnswer("call_agent_exit", "true");
  bridge.setHandler("call_get_mem_status", [](const Call&) { return MemStatus(); });
  bridge.setHandler("call_get_phone_unique_id", [&user_default](const Call&) { return DeviceId(user_default); });
  bridge.setHandler("call_open_alert_dialog", [&bridge](const Call& call) {
    const auto answer = [&bridge, call](const std::string& result) { bridge.post({call.name, call.key, result}); };
    if (Director::exists()) ShowSystemDialog(Params(call), answer);
    return "";
  });

  const bool interactive = options.interactive;
  bridge.setHandler("call_open_browser", [interactive](const Call& call) {
    OpenPage(call.param, interactive);
    return "";
  });
  bridge.setHandler("call_open_webview", [interactive](const Call& call) {
    OpenPage(Params(call)["url"].AsString(), interactive);
    return "";
  });
  bridge.setHandler("call_copy_to_clipboard", [interactive](const Call& call) {
    if (interactive) SDL_SetClipboardText(call.param.c_str());
    return "";
  });
}

}  // namespace tavo
