// The molding-soul messages of the base slots, and the molding-soul page on the equipment window.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/molding_soul/molding_soul_data.h"

namespace tavo {

class SoulView;

class MoldingSoulCtrl : public BaseController, public Singleton<MoldingSoulCtrl> {
 public:
  MoldingSoulCtrl();
  ~MoldingSoulCtrl();

  static void SendMsStrengthenInfoReq();
  static void SendMsStrengthen(int slot);
  static void OneKeyMoldingSoulReq();

 private:
  MoldingSoulData data_;
  std::unique_ptr<SoulView> view_;
};

}  // namespace tavo
