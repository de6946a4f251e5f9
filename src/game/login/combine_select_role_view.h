// The screen on which one of the account's roles is picked or deleted.
#pragma once

#include "game/login/role_screen.h"

namespace tavo {

struct RoleListEntry;

class CombineSelectRoleView : public RoleScreen {
 public:
  CombineSelectRoleView();

  // After Open.
  void OpenRoleSelect();
  // Shows the account's roles, and chooses the first row.
  void UpdateRoleList();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { UpdateRoleList(); }
  void OnClickBegin() override;
  bool DialogStands() const override;
  void OnClickReturn() override;

  void OnRowChosen(const std::optional<RoleListEntry>& role);
  // Whether the account may not create a role now, after saying so.
  bool IsLimitCreateRoleWithSpid();
  void OnDelHandler(const RoleListEntry& role);

  Built<Ui> ui_{this};
};

}  // namespace tavo
