// The strengthening messages of the base slots, and the page on the equipment window.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/qianghua/qianghua_data.h"

namespace tavo {

class QianghuaView;

class QianghuaCtrl : public BaseController, public Singleton<QianghuaCtrl> {
 public:
  QianghuaCtrl();
  ~QianghuaCtrl();

  static void SendEquipStrengthenInfoReq();
  static void SendEquipStrengthen(int slot, int index = 0);
  static void SendOneKeyStrengthen();

 private:
  QianghuaData data_;
  std::unique_ptr<QianghuaView> view_;
};

}  // namespace tavo
