// What the package, the local files and the init query say. An address that is not set is empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"

namespace tavo {

struct PackageInfo {
  struct Config {
    std::string agent_id;  // The publishing channel. Its adapter may replace this after a login.
    std::string init_url;
    std::string countly_report_url;
  };

  std::string vername;
  int64_t version = 0;
  Config config;

  static PackageInfo From(const Value& json);
};

// The content of a "version.txt".
struct AssetsInfo {
  struct FileList {
    std::string path;
    std::string md5;
    int64_t size = 0;
  };

  int64_t version = 0;
  FileList file_list;

  static AssetsInfo From(const Value& json);
};

struct SwitchList {
  bool audit_version = false;
  bool error_screen = false;
  bool log_print = false;
  std::optional<bool> countly_report;
  bool open_chongzhi = false;
  bool open_CharacterCreation = true;
  Value json = Value::Object();  // As it came, with the switches that the client only carries along.

  static SwitchList From(const Value& json);
};

// "config.txt": what the last init reply said, for the next start.
struct LocalConfig {
  std::string init_url;
  std::string config_url;
  std::string report_url;
  std::string report_url2;
  SwitchList switch_list;

  static LocalConfig From(const Value& json);
  Value ToValue() const;
};

struct ParamList {
  std::string init_url;
  std::string config_url;
  std::string report_url;
  std::string report_url2;
  std::string update_url;
  std::string update_url2;
  std::string upload_url;
  std::string verify_url;
  std::string verify_url2;
  std::string event_url;
  std::string create_role_url;
  std::string gm_report_url;
  std::string chat_report_url;
  std::string notice_query_url;
  std::string gift_fetch_url;
  std::string client_ip;
  int create_role_limit = 0;
  int is_enforce_cfg = 0;  // 1 forces the general price list, 2 the app store's.
  Value agent_config = Value::Object();
  SwitchList switch_list;

  static ParamList From(const Value& json);
  // Every address above.
  std::vector<std::string> Addresses() const;
};

struct ServerRecord {
  int id = 1;
  int merge_id = 1;  // The server's own id when it was never merged.
  std::string name;
  std::string ip;
  int port = 0;
  int flag = 0;
  int64_t open_time = 0;
  int64_t pause_time = 0;
  std::optional<int64_t> ahead_time;  // How long before its opening ordinary accounts may enter.
  int avatar = 0;
  int role_level = 0;
  std::string role_name;

  static ServerRecord From(const Value& json);
  // Why no connection can be made to `ip` and `port` (no address, a port outside 1 to 65535); empty when one can.
  static std::string AddressFault(std::string_view ip, int64_t port);
};

struct ServerInfo {
  int64_t server_time = 0;
  int server_offset = 0;
  int last_server = 0;
  std::optional<int> limit;
  std::vector<ServerRecord> server_list = {ServerRecord{}};

  static ServerInfo From(const Value& json);
};

struct VersionInfo {
  // The newest package.
  struct Package {
    std::string desc;
    std::string md5;
    std::string name;
    std::string url;
    int64_t size = 0;
    int64_t version = 0;
  };

  Package package_info;
  AssetsInfo assets_info;
  std::string update_data;
  std::string update_sign;

  static VersionInfo From(const Value& json);
};

struct GlobalConfig {
  PackageInfo package_info;
  AssetsInfo assets_info;
  LocalConfig local_config;
  Value share_data = Value::Object();  // Written through PlatformAdapter::SaveShareValue.

  // From the init query.
  ParamList param_list;
  ServerInfo server_info;
  VersionInfo version_info;
  double client_time = 0;  // The game clock when `server_info` arrived.

  // The web backend's clock, for use before the game server has told its own.
  double ServerTimeNow() const;
};

inline GlobalConfig GLOBAL_CONFIG;

// Fills GLOBAL_CONFIG afresh from the PlatformAdapter. Throws when the package names no channel.
void LoadGlobalConfig();

}  // namespace tavo
