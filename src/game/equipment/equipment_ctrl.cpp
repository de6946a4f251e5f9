/*
 * Sends the forge's requests as protocol messages, weighs each god-save result against the last
 * stored level to choose an effect over the open window, and opens the suit tip and the gem
 * attributes.
 */
#include "game/equipment/equipment_ctrl.h"

#include "core/render_unit.h"
#include "game/equipment/equipment_views.h"
#include "game/stone/stone_ctrl.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"

namespace tavo {

namespace {

constexpr int kFirstGodSave = 901;
constexpr int kHigherGodSave = 902;
constexpr Vec2 kGodSaveAt{848, 478};

}  // namespace

EquipmentCtrl::EquipmentCtrl()
    : view_(std::make_unique<EquipmentView>()), suit_attr_(std::make_unique<EquipmentSuitAttr>()) {
  RegisterProtocol<SCGodSaveResult>([this](const SCGodSaveResult& result) {
    // The old level is read before the new one is stored below; in the other order the result
    // would be compared with itself and no effect would play.
    const std::optional<int> effect = GodSaveEffect(data_.GetLastGodsaveLevel(), result.level);
    // With the window closed the effect is skipped but the level is still stored, so it is not
    // made up for later.
    if (effect && view_->IsOpen() && view_->GetRootNode()) {
      RenderUnit::PlayEffectOnce(*effect, view_->GetRootNode(), {.position = kGodSaveAt, .loops = 1});
    }
    // Each result is the level from which the next is judged.
    data_.SetLastGodsaveLevel(result.level);
  });
}

// From 0 to 1 gives 901; 0 to 3 or 2 to 3 gives 902; 3 to 3 or 3 to 2 gives none.
std::optional<int> EquipmentCtrl::GodSaveEffect(int last, int level) {
  if (last == 0 && level == 1) return kFirstGodSave;
  if (level > 1 && last < level) return kHigherGodSave;
  return std::nullopt;
}

void EquipmentCtrl::SentEquipFulingReq(int is_in_bag, ItemSeries fuling_equip, ItemSeries consume_equip) {
  Send(CSEquipFulingReq{.is_in_bag = is_in_bag, .fuling_equip = fuling_equip, .consume_equip = consume_equip});
}

void EquipmentCtrl::SentEquipFulingShiftReq(int is_in_bag, ItemSeries fuling_equip, ItemSeries consume_equip) {
  Send(CSEquipFulingShiftReq{.is_in_bag = is_in_bag, .fuling_equip = fuling_equip, .consume_equip = consume_equip});
}

void EquipmentCtrl::SendElemUpgradeReq(int is_in_bag, ItemSeries series, int elem_index) {
  Send(CSElementUpgrade{.is_in_bag = is_in_bag, .series = series, .elem_index = elem_index});
}

// Defined here because the header only declares the two view types, and unique_ptr needs them
// complete to delete them.
EquipmentCtrl::~EquipmentCtrl() = default;

void EquipmentCtrl::OpenSuitAttr(int type) {
  suit_attr_->SetType(type);
  ViewDef("EquipmentSuitAttr").Open();
}

void EquipmentCtrl::OpenStoneAttr(int equip_slot, const AttrList& attrs) {
  if (StoneCtrl* stones = StoneCtrl::Find()) stones->OpenStoneAttr(equip_slot, attrs);
}

}  // namespace tavo
