// The points exchange of equipment: the exchange request and the server-wide notices of exchanges.
#pragma once

#include "game/common/base_controller.h"
#include "game/jifenequipment/jifenequipment_data.h"

namespace tavo {

class JiFenEquipmentCtrl : public BaseController, public Singleton<JiFenEquipmentCtrl> {
 public:
  JiFenEquipmentCtrl();

  static void SendIntegralExchangeBagReq(int type_index, int index_id);
  static void SendGetFullScaleAnnouncementInfReq();

 private:
  JiFenEquipmentData data_;
};

}  // namespace tavo
