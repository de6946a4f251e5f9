// The panel of the login screen on which a server is chosen: tabs, a grid of servers or of the account's roles, and
// the recommended and the last server.
#pragma once

#include <memory>
#include <optional>

#include "game/login/server_list.h"

namespace tavo {

class UiNodes;

class ServerChoice {
 public:
  // `nodes` has record 1 of login_ui_cfg, and outlives the panel.
  explicit ServerChoice(const UiNodes& nodes);
  ~ServerChoice();

  // Forgets the account before, and asks the operator for this one's roles.
  void SetAccount(AccountServers servers);
  const AccountServers& servers() const;
  // Shows the tabs, with the first selected.
  void ShowGroups();
  void SelectRolesTab();

  // Nothing until a choice is made, and after that of a role whose server the account does not see.
  const std::optional<ServerRecord>& chosen() const;

 private:
  struct Panel;
  std::unique_ptr<Panel> panel_;
};

}  // namespace tavo
