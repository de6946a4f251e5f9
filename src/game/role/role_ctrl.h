// The controller of the main role: it takes in the role's record at every login, and the changes that follow.
#pragma once

#include "game/common/base_controller.h"
#include "game/role/role_data.h"

namespace tavo {

struct AttrEntry;
struct RoleReport;
struct SCCreateMainRole;

// TODO(game/role): the role's windows.
class RoleCtrl : public BaseController, public Singleton<RoleCtrl> {
 public:
  RoleCtrl();

  static void SendRoleDataReq();
  // The main role as a channel's reports name it.
  static RoleReport GetRoleReport();

  // From the server's acceptance of a new role until that role has arrived.
  bool ROLE_CREATED = false;

 private:
  void OnCreateMainRole(const SCCreateMainRole& message);
  void OnAttrChange(const AttrEntry& entry);

  RoleData data_;
};

}  // namespace tavo
