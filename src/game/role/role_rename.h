// Two small dialogs on one layout: renaming the main role, and asking where a role of a typed name is.
#pragma once

#include <memory>

#include "game/common/xui_base_view.h"

namespace tavo {

class Alert;

class RoleRename : public XuiBaseView {
 public:
  RoleRename();
  ~RoleRename() override;

  // The first failed check's text, or nothing for a name that may be asked for.
  static std::optional<std::string_view> CheckName(std::string_view name);

 protected:
  void LoadCallBack() override;
  virtual void OnConfirm();
  void ClearAndClose();

  std::unique_ptr<Alert> alert_;
};

class RoleTrace : public RoleRename {
 private:
  void LoadCallBack() override;
  void OnConfirm() override;
};

}  // namespace tavo
