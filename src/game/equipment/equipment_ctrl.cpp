#include "game/equipment/equipment_ctrl.h"

#include "game/equipment/equipment_views.h"

namespace tavo {

EquipmentCtrl::EquipmentCtrl()
    : view_(std::make_unique<EquipmentView>()), suit_attr_(std::make_unique<EquipmentSuitAttr>()) {}

EquipmentCtrl::~EquipmentCtrl() = default;

void EquipmentCtrl::OpenSuitAttr(int type) {
  suit_attr_->SetType(type);
  ViewDef("EquipmentSuitAttr").Open();
}

}  // namespace tavo
