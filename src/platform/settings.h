// The addresses and keys of a deployment. docs/settings.md says where each is set.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tavo {

class TableReader;

struct Settings {
  std::string channel;
  std::string init_url;
  std::string report_url;
  std::string domain_name;
  std::string error_report_url;
  std::string upload_url;  // Used when the init reply names none.
  std::string report_salt;
  std::string update_public_key;
  std::string verify_host;
  // The operator's second verification host, of some channels; verify_host when empty.
  std::string second_verify_host;
  // Keys and hosts of the reports to the operator and its partners.
  std::string event_report_key;
  std::string create_role_key;
  std::string marlo_key;
  std::string marlo_host;
  std::string tovan_host;
  std::string tovan_app_id;
  std::string pelkan_host;
  std::map<std::string, std::string> pelkan_keys;  // By channel.
  std::string central_host;
  std::string login_verify_key;
  std::string operator_sign_key;
  // End the texts whose MD5 signs a gift code: of 20 characters (a), of any other length (b).
  std::string gift_card_key_a;
  std::string gift_card_key_b;
  std::string login_password;
  std::string dev_password;
  std::vector<std::string> fetch_hosts;
  // Where the desktop developer tools write and read their files; empty for "desktop/" in the data folder.
  std::string desktop_path;
  // The command line gave `init_url`, so it also wins over the addresses saved from an earlier init reply.
  bool init_url_forced = false;

  void Fields(TableReader& r);
};

inline Settings SETTINGS;

// The packaged "settings.json", then the one in the data folder, then the arguments that are not empty.
Settings LoadSettings(const std::string& init_url, const std::string& channel);

}  // namespace tavo
