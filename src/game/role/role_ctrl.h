// The controller of the main role: it takes in the role's record at every login, and the changes that follow.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/common/hub_list.h"
#include "game/role/role_data.h"

namespace tavo {

struct AttrEntry;
struct RoleReport;
struct SCCreateMainRole;
struct SCSeekRoleWhereAck;
class ChangeHeadView;
class RoleRename;
class RoleTrace;
class RoleView;

class RoleCtrl : public BaseController, public Singleton<RoleCtrl> {
 public:
  RoleCtrl();
  ~RoleCtrl();

  static void SendRoleDataReq();
  // The portrait's keys; (0, 0) for the profession's default.
  static void SendSetAvatarTimeStamp(int64_t big, int64_t small);
  static void SendRoleResetName(const std::string& name, int type);
  static void SendSeekRoleWhere(const std::string& name);
  // The main role as a channel's reports name it.
  static RoleReport GetRoleReport();

  // The world scene's side, which the scene adds while it lives: its main role's object takes the role's new id and,
  // once it stands in the scene, each attribute change before the record (answering true, as it keeps the record).
  static HubList<int, void(ObjId obj_id)>& SceneIds();
  static HubList<int, bool(OBJ_ATTR key, double value)>& SceneAttrs();

  // The dialogs that nothing opens by itself.
  ChangeHeadView& GetChangeHeadView() { return *change_head_view_; }
  RoleRename& GetRenameView() { return *rename_view_; }
  RoleTrace& GetTraceView() { return *trace_view_; }

  // From the server's acceptance of a new role until that role has arrived.
  bool ROLE_CREATED = false;
  // The full name that the new role was asked for, for the channel's report.
  std::string created_name;

 private:
  void OnCreateMainRole(const SCCreateMainRole& message);
  void OnAttrChange(const AttrEntry& entry);
  void OnSeekRoleWhere(const SCSeekRoleWhereAck& answer);

  RoleData data_;
  std::unique_ptr<RoleView> view_;
  std::unique_ptr<ChangeHeadView> change_head_view_;
  std::unique_ptr<RoleRename> rename_view_;
  std::unique_ptr<RoleTrace> trace_view_;
};

}  // namespace tavo
