#include "game/jifenequipment/jifenequipment_ctrl.h"

namespace tavo {

// A second controller is reported and takes over from the first.
JiFenEquipmentCtrl::JiFenEquipmentCtrl() {
  TakeInstance();
  RegisterProtocol<SCFullScaleInfo>([this](const auto& m) { data_.SetExchangeInfo(m.info_list); });
  RegisterProtocol<SCAddAllServerInfo>([this](const auto& m) { data_.SetAddExchangeInfo(m.info); });
}

void JiFenEquipmentCtrl::SendIntegralExchangeBagReq(int type_index, int index_id) {
  Send(CSIntegralExchangeBagReq{.type_index = type_index, .index_id = index_id});
}

void JiFenEquipmentCtrl::SendGetFullScaleAnnouncementInfReq() { Send(CSGetFullScaleAnnouncementInfReq{}); }

}  // namespace tavo
