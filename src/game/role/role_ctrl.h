// The controller of the main role: it takes in the role's record at every login, and the changes that follow.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/role/role_data.h"

namespace tavo {

struct AttrEntry;
struct RoleReport;
struct SCCreateMainRole;
class RoleView;

class RoleCtrl : public BaseController, public Singleton<RoleCtrl> {
 public:
  RoleCtrl();
  ~RoleCtrl();

  static void SendRoleDataReq();
  // The main role as a channel's reports name it.
  static RoleReport GetRoleReport();

  // From the server's acceptance of a new role until that role has arrived.
  bool ROLE_CREATED = false;

 private:
  void OnCreateMainRole(const SCCreateMainRole& message);
  void OnAttrChange(const AttrEntry& entry);

  RoleData data_;
  std::unique_ptr<RoleView> view_;
};

}  // namespace tavo
