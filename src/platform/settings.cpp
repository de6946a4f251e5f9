#include "platform/settings.h"

#include "base/log.h"
#include "base/table_reader.h"
#include "base/text.h"
#include "host/file_utils.h"
#include "host/url.h"
#include "host/util_ex.h"

namespace tavo {
namespace {

// The packaged defaults are ours, so a fault in them is the program's.
void Overlay(Value& settings, const std::string& path) {
  const auto text = UtilEx::readText(path);
  if (!text) return;
  std::string error;
  const auto json = Value::ParseJson(*text, &error);
  if (!json) return ErrorLog("{} is not JSON: {}", path, error);
  for (const auto& [key, value] : json->Members()) settings.Set(key, value);
}

std::string HostOf(std::string_view url) {
  if (const size_t scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
  return std::string(url.substr(0, url.find_first_of("/?")));
}

// What is wrong with the merged settings, with the key that holds it; empty when they can be read.
std::string Read(const Value& merged, Settings& settings) {
  const std::string host = HostOf(merged["init_url"].AsString());
  Value expanded = Value::Object();
  for (const auto& [key, value] : merged.Members()) {
    expanded.Set(key, value.IsString() ? ReplaceAll(value.AsString(), "{host}", host) : value);
  }
  settings = Settings();
  std::string error;
  TableReader(expanded, error).Read(settings);
  if (error.empty()) {
    if (const std::string fault = WebAddressFault(settings.init_url); !fault.empty()) error = "init_url: " + fault;
  }
  return error;
}

// The player's own file: a value that does not fit is logged by its key and its default stays, and the rest holds.
void OverlayPlayers(Value& merged, const std::string& path) {
  const auto text = UtilEx::readText(path);
  if (!text) return;
  std::string error;
  const auto json = Value::ParseJson(*text, &error);
  if (!json || !json->IsObject()) {
    return Log("{} is not a JSON object ({}); the packaged settings hold", path, json ? "another value" : error);
  }
  Value all = merged;
  for (const auto& [key, value] : json->Members()) all.Set(key, value);
  Settings ignored;
  if (Read(all, ignored).empty()) {
    merged = std::move(all);
    return;
  }
  for (const auto& [key, value] : json->Members()) {
    Value tried = merged;
    tried.Set(key, value);
    if (const std::string fault = Read(tried, ignored); !fault.empty()) {
      Log("{}: {} ({}) is not valid, so its default holds: {}", path, key, value.ToJson(), fault);
    } else {
      merged = std::move(tried);
    }
  }
}

}  // namespace

void Settings::Fields(TableReader& r) {
  r("channel", channel)("init_url", init_url)("report_url", report_url)("domain_name", domain_name);
  r("operator_sign_key", operator_sign_key);
  r("verify_host", verify_host)("login_verify_key", login_verify_key)("login_password", login_password);
  r("dev_password", dev_password)("fetch_hosts", fetch_hosts);
  r("error_report_url", error_report_url)("report_salt", report_salt)("update_public_key", update_public_key);
  r("upload_url", upload_url);
  r.Opt("second_verify_host", second_verify_host).Opt("event_report_key", event_report_key);
  r.Opt("create_role_key", create_role_key).Opt("marlo_key", marlo_key).Opt("marlo_host", marlo_host);
  r.Opt("tovan_host", tovan_host).Opt("tovan_app_id", tovan_app_id).Opt("pelkan_host", pelkan_host);
  r.Opt("pelkan_keys", pelkan_keys).Opt("central_host", central_host).Opt("desktop_path", desktop_path);
  r.Opt("gift_card_key_a", gift_card_key_a).Opt("gift_card_key_b", gift_card_key_b);
}

Settings LoadSettings(const std::string& init_url, const std::string& channel) {
  // Not through the search paths: an update must not be able to replace the key that vouches for updates.
  Value merged = Value::Object();
  for (const auto& folder : FileUtils::getInstance().GetInnerPathList()) Overlay(merged, folder + "settings.json");
  OverlayPlayers(merged, UtilEx::getDataPath() + "settings.json");
  if (!init_url.empty()) merged.Set("init_url", init_url);
  if (!channel.empty()) merged.Set("channel", channel);

  Settings settings;
  if (const std::string error = Read(merged, settings); !error.empty()) {
    ReportBadTable("settings.json", error);
    settings = Settings();
  }
  settings.init_url_forced = !init_url.empty();
  return settings;
}

}  // namespace tavo
