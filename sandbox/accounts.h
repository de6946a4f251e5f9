// Accounts and their roles, and what the login says of a role beyond its attributes.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/protocol/protocol_0_login.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {

struct Account {
  uint32_t id = 0;
  std::vector<Role*> roles;

  // A stored role that did not come back is no longer listed.
  void Keep(auto& keep) {
    keep(id, roles);
    if constexpr (std::decay_t<decltype(keep)>::kReading) std::erase(roles, nullptr);
  }
};

// role.State<RoleFacts>()
struct RoleFacts {
  std::string guild_name;
  std::string partner_name;
  int64_t create_time = 0;
  bool has_played = false;
};

// Any name is an account: it is made when it is first asked for.
Account& GetAccount(GameServer& server, const std::string& name);
// `name` has its server prefix.
Role& CreateAccountRole(GameServer& server, const std::string& account, std::string name, int prof, int sex);

// Tells the client why, and closes the connection.
void Kick(Session& session, CloseType reason);

}  // namespace tavo::sandbox
