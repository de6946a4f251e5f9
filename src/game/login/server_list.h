// The init query's servers as one account sees them: filtered, with a recommendation, and cut into tabs.
#pragma once

#include <map>

#include "platform/global_config.h"

namespace tavo {

inline constexpr int LOGIN_SEVER_GROUP = 50;

struct ServerGroup {
  std::string label;
  std::vector<ServerRecord> servers;  // the highest id first; empty for the tab of the account's roles
};

class AccountServers {
 public:
  AccountServers() = default;
  // `last_login` is the shared value that holds the server on which the account last logged in.
  AccountServers(const ServerInfo& info, bool is_test_account, const std::string& last_login);

  // Null for a server that this account does not see.
  const ServerRecord* Find(int id) const;
  const std::map<int, ServerRecord>& servers() const { return server_list_; }
  int recommend_server() const { return recommend_server_; }
  int last_server() const { return last_server_; }

  // The roles' tab, the pages of ordinary servers from the newest, the prefix groups, and the test servers.
  std::vector<ServerGroup> Groups() const;

 private:
  int Recommend(int suggested) const;
  int NumberOf(int id) const;
  std::string PageLabel(const std::vector<ServerRecord>& page) const;

  std::map<int, ServerRecord> server_list_;
  int offset_ = 0;
  int recommend_server_ = 0;
  int last_server_ = 0;
};

// What a server's item shows: its opening time while that is still to come, and its name without a group prefix.
std::string ServerItemText(const ServerRecord& server);
// What the label of the chosen server shows.
std::string ChosenServerText(const ServerRecord& server);

}  // namespace tavo
