// What the screens for creating and for picking a role share: they lie over the login view and show a role's model.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class RoleScreen : public BaseView {
 protected:
  RoleScreen();

  // Fills the screen with the backdrop, and binds the two buttons. On a keyboard, Enter does what the begin button
  // does while the screen is in front.
  void LoadCallBack() override;
  virtual void OnClickBegin() = 0;
  virtual void OnClickReturn() = 0;
  // Whether a question of the screen stands over it; it takes Enter first.
  virtual bool DialogStands() const;

  // The login view's server choice shows exactly while this screen does not, with its panel of all servers folded.
  void ShowOverLogin(bool shown);
  void ShowModel(int sex, int prof);
  // When creating is `limited`, and the account has no role of the level that lifts that, it says so and answers true.
  bool RefusesNewRole(bool limited);

 private:
  struct Shared;
  Built<Shared> shared_{this};
};

}  // namespace tavo
