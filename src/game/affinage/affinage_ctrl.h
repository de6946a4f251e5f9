// The refining messages of the base slots, and the refine page on the equipment window.
#pragma once

#include <memory>

#include "game/affinage/affinage_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class AffinageView;

class AffinageCtrl : public BaseController, public Singleton<AffinageCtrl> {
 public:
  AffinageCtrl();
  ~AffinageCtrl();

  static void SendEquipAffinageInfoReq();
  // `is_pro` 1 pays for keeping the level should the attempt fail.
  static void SendEquipAffinageReq(int slot, int is_pro);
  static void SendOneKeyEquipAffinageReq();

 private:
  AffinageData data_;
  std::unique_ptr<AffinageView> view_;
};

}  // namespace tavo
