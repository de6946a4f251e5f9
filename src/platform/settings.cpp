#include "platform/settings.h"

#include "base/log.h"
#include "base/table_reader.h"
#include "base/text.h"
#include "host/file_utils.h"
#include "host/util_ex.h"

namespace tavo {
namespace {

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
  r.Opt("frame_stats", frame_stats);
  r.Opt("gift_card_key_a", gift_card_key_a).Opt("gift_card_key_b", gift_card_key_b);
}

Settings LoadSettings(const std::string& init_url, const std::string& channel) {
  // Not through the search paths: an update must not be able to replace the key that vouches for updates.
  Value merged = Value::Object();
  for (const auto& folder : FileUtils::getInstance().GetInnerPathList()) Overlay(merged, folder + "settings.json");
  Overlay(merged, UtilEx::getDataPath() + "settings.json");
  if (!init_url.empty()) merged.Set("init_url", init_url);
  if (!channel.empty()) merged.Set("channel", channel);

  const std::string host = HostOf(merged["init_url"].AsString());
  Value expanded = Value::Object();
  for (const auto& [key, value] : merged.Members()) {
    expanded.Set(key, value.IsString() ? ReplaceAll(value.AsString(), "{host}", host) : value);
  }
  Settings settings = ReadTable<Settings>(expanded, "settings.json").value_or(Settings());
  settings.init_url_forced = !init_url.empty();
  return settings;
}

}  // namespace tavo
