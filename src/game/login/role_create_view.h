// The screen on which a new role is named. Every role made here is a warrior.
#pragma once

#include "game/login/role_screen.h"

namespace tavo {

// The font size of the name box.
inline constexpr int ROLE_CREATE_FONT_SIZE = 28;

class RoleCreateView : public RoleScreen {
 public:
  RoleCreateView();

  // After Open: shows the screen with a random sex and name.
  void OpenRoleCreate();

 private:
  void LoadCallBack() override;
  void OnClickBegin() override;
  void OnClickReturn() override;

  void SexHandler(int sex);
  void FlushView();
  void RandomName();

  int role_sex_ = 0;
  double last_send_create_time_ = 0;
  bool name_cleaned_ = false;  // the end of the last edit cut or cleaned the name
};

}  // namespace tavo
