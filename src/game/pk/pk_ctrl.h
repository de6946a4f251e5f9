// The PK mode, which the server owns. Enemy tests and the HUD follow the attribute ACTOR_PK_MODE, not PkData.
#pragma once

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {

// The mode that the server announced last.
class PkData : public Singleton<PkData> {
 public:
  void SetPKMode(int mode) { pk_mode_ = mode; }
  int GetPKMode() const { return pk_mode_; }

 private:
  int pk_mode_ = GameEnum::ATTACK_MODE_PEACE;
};

class PkCtrl : public BaseController, public Singleton<PkCtrl> {
 public:
  PkCtrl();

  // Nothing changes until the server answers.
  static void SendSetAttackMode(int mode);

 private:
  PkData data_;
};

}  // namespace tavo
