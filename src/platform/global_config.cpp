/*
 * Turns loosely typed JSON into the plain records that make up GLOBAL_CONFIG. Each From reads its
 * own fields and leaves nested records to their From, so the switch list is read alike from the
 * local file and from the init parameters. Where absence means something different from zero or
 * false, the field is optional and is filled only if the key is there. LoadGlobalConfig fills the
 * local half and resets the rest, so it has to run before the init query's results are stored.
 */
#include "platform/global_config.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/clock.h"
#include "platform/platform_adapter.h"

// Web backends are loose about types, so these readers convert what they can and never reject a record.
namespace tavo {

PackageInfo PackageInfo::From(const Value& json) {
  const Value& config = json["config"];
  return {.vername = json["vername"].AsString(),
          .version = json["version"].AsInt64(),
          .config = {.agent_id = config["agent_id"].AsString(),
                     .init_url = config["init_url"].AsString(),
                     .countly_report_url = config["countly_report_url"].AsString()}};
}

AssetsInfo AssetsInfo::From(const Value& json) {
  const Value& list = json["file_list"];
  return {
      .version = json["version"].AsInt64(),
      .file_list = {.path = list["path"].AsString(), .md5 = list["md5"].AsString(), .size = list["size"].AsInt64()}};
}

SwitchList SwitchList::From(const Value& json) {
  // A switch that is missing counts as off, except open_CharacterCreation, which is on unless the
  // reply turns it off.
  SwitchList switches{.audit_version = json["audit_version"].AsBool(),
                      .error_screen = json["error_screen"].AsBool(),
                      .log_print = json["log_print"].AsBool(),
                      .open_chongzhi = json["open_chongzhi"].AsBool(),
                      .open_CharacterCreation = json["open_CharacterCreation"].AsBool(true)};
  // Stays unset without the key, so that "not said" can be told from "off".
  if (json.Has("countly_report")) switches.countly_report = json["countly_report"].AsBool();
  // Anything but an object leaves the empty object in place, so ToValue still writes an object.
  if (json.IsObject()) switches.json = json;
  return switches;
}

LocalConfig LocalConfig::From(const Value& json) {
  return {.init_url = json["init_url"].AsString(),
          .config_url = json["config_url"].AsString(),
          .report_url = json["report_url"].AsString(),
          .report_url2 = json["report_url2"].AsString(),
          .switch_list = SwitchList::From(json["switch_list"])};
}

// Writes the switches from the JSON they came in, not from the parsed fields. Switches unknown to
// the client survive the round trip, but a change made to a field such as log_print after reading
// is not saved.
Value LocalConfig::ToValue() const {
  return Value::Object({{"init_url", init_url},
                        {"config_url", config_url},
                        {"report_url", report_url},
                        {"report_url2", report_url2},
                        {"switch_list", switch_list.json}});
}

ParamList ParamList::From(const Value& json) {
  const auto text = [&](std::string_view key) { return json[key].AsString(); };
  // An agent_config of another type, such as an empty list, becomes an empty object, so its
  // readers can rely on the type.
  return {.init_url = text("init_url"),
          .config_url = text("config_url"),
          .report_url = text("report_url"),
          .report_url2 = text("report_url2"),
          .update_url = text("update_url"),
          .update_url2 = text("update_url2"),
          .upload_url = text("upload_url"),
          .verify_url = text("verify_url"),
          .verify_url2 = text("verify_url2"),
          .event_url = text("event_url"),
          .create_role_url = text("create_role_url"),
          .gm_report_url = text("gm_report_url"),
          .chat_report_url = text("chat_report_url"),
          .notice_query_url = text("notice_query_url"),
          .gift_fetch_url = text("gift_fetch_url"),
          .client_ip = text("client_ip"),
          .create_role_limit = json["create_role_limit"].AsInt(),
          .is_enforce_cfg = json["is_enforce_cfg"].AsInt(),
          .agent_config = json["agent_config"].IsObject() ? json["agent_config"] : Value::Object(),
          .switch_list = SwitchList::From(json["switch_list"])};
}

std::vector<std::string> ParamList::Addresses() const {
  // A new address field must be added here as well as in From, or whoever goes through the
  // addresses will miss it.
  return {init_url,        config_url,    report_url,      report_url2,      update_url,
          update_url2,     upload_url,    verify_url,      verify_url2,      event_url,
          create_role_url, gm_report_url, chat_report_url, notice_query_url, gift_fetch_url};
}

// Gives the first fault only: an empty address with port 0 is reported as having no address. The
// port is 64 bits wide so that a huge number is caught, where 4294967376 cut to 32 bits would pass
// as 80.
std::string ServerRecord::AddressFault(std::string_view ip, int64_t port) {
  if (ip.empty()) return "it has no address";
  if (ip.find_first_of(" \t\r\n") != ip.npos) return fmt::format("its address \"{}\" holds a blank", ip);
  if (port < 1 || port > 65535) return fmt::format("its port {} is not 1 to 65535", port);
  return "";
}

// Does not call AddressFault, so a record may hold an address that cannot be used until someone
// checks it.
ServerRecord ServerRecord::From(const Value& json) {
  // Read first because it is also the fallback for merge_id: id 12 without a merge_id gives 12 for
  // both.
  const int id = json["id"].AsInt();
  return {.id = id,
          .merge_id = json["merge_id"].AsInt(id),
          .name = json["name"].AsString(),
          .ip = json["ip"].AsString(),
          .port = json["port"].AsInt(),
          .flag = json["flag"].AsInt(),
          .open_time = json["open_time"].AsInt64(),
          .pause_time = json["pause_time"].AsInt64(),
          .ahead_time = json.Has("ahead_time") ? std::optional(json["ahead_time"].AsInt64()) : std::nullopt,
          .avatar = json["avatar"].AsInt(),
          .role_level = json["role_level"].AsInt(),
          .role_name = json["role_name"].AsString()};
}

ServerInfo ServerInfo::From(const Value& json) {
  // The empty server_list matters: the member's own default holds one blank record, and the
  // servers read below would be added behind it. With it, two servers in the reply give exactly
  // two entries.
  ServerInfo info{.server_time = json["server_time"].AsInt64(),
                  .server_offset = json["server_offset"].AsInt(),
                  .last_server = json["last_server"].AsInt(1),
                  .server_list = {}};
  // Without the key the limit stays unset, which differs from a limit of 0.
  if (json.Has("limit")) info.limit = json["limit"].AsInt();
  for (const Value& server : json["server_list"].Items()) info.server_list.push_back(ServerRecord::From(server));
  return info;
}

VersionInfo VersionInfo::From(const Value& json) {
  const Value& package = json["package_info"];
  return {.package_info = {.desc = package["desc"].AsString(),
                           .md5 = package["md5"].AsString(),
                           .name = package["name"].AsString(),
                           .url = package["url"].AsString(),
                           .size = package["size"].AsInt64(),
                           .version = package["version"].AsInt64()},
          .assets_info = AssetsInfo::From(json["assets_info"]),
          .update_data = json["update_data"].AsString(),
          .update_sign = json["update_sign"].AsString()};
}

double GlobalConfig::ServerTimeNow() const {
  // Adds the time that has passed since the reply: server_time 1000, client_time 40 and a clock of
  // 52.5 give 1012.5. This needs client_time to be stored together with server_info; before that
  // both are 0 and the result is just the game clock.
  return static_cast<double>(server_info.server_time) + (NOW_TIME - client_time);
}

void LoadGlobalConfig() {
  // Members that are not named here, among them param_list, server_info and client_time, go back
  // to their defaults, so a second call discards what the init query brought.
  GLOBAL_CONFIG = {.package_info = PlatformAdapter::GetPackageInfo(),
                   .assets_info = PlatformAdapter::GetAssetsInfo(),
                   .local_config = PlatformAdapter::GetLocalConfig(),
                   .share_data = PlatformAdapter::GetShareDataFromFile()};
  // Checked after the assignment, so GLOBAL_CONFIG already holds the new values when this throws.
  if (GLOBAL_CONFIG.package_info.config.agent_id.empty()) throw std::runtime_error("the package names no channel");
}

}  // namespace tavo
