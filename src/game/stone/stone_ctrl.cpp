/*
 * Passes incoming gem messages on to data_ and sends the player's gem requests. A request changes
 * nothing here; the inlay changes when a result message arrives.
 */
#include "game/stone/stone_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/stone/stone_views.h"

namespace tavo {

StoneCtrl::StoneCtrl()
    : view_(std::make_unique<StoneView>()),
      bag_view_(std::make_unique<StoneBagView>()),
      attr_tip_(std::make_unique<StoneEquipTip>()) {
  RegisterProtocol<SCEquipInsetInfo>([this](const auto& m) { data_.SetEquipInsetInfo(m.stone_info); });
  RegisterProtocol<SCEquipInsetResult>([this](const auto& m) {
    data_.ChangeEquipInsetInfo(m.equip_slot, m.stone_slot, m.stone_index, m.stone_is_blind);
  });
  // Index 0 empties the hole. The blind value is left out, so the hole keeps its own.
  RegisterProtocol<SCEquipUnloadStoneResult>(
      [this](const auto& m) { data_.ChangeEquipInsetInfo(m.equip_slot, m.stone_slot, 0); });
  RegisterProtocol<SCStoneUpgradeResult>([this](const auto& m) {
    // The result names no gem, so the new index is the held one plus 1, which is the same kind one
    // level up while the gem is below kMaxStoneLevel. An empty hole must stay 0, or it would turn
    // into gem 1.
    const int held = data_.GetHoleStone(m.equip_slot, m.stone_slot);
    data_.ChangeEquipInsetInfo(m.equip_slot, m.stone_slot, held == 0 ? 0 : held + 1);
  });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendEquipInsetInfoReq(); });
}

StoneCtrl::~StoneCtrl() = default;

void StoneCtrl::SendEquipInlayGemReq(int equip_slot, int stone_slot, ItemSeries stone) {
  Send(CSEquipInsetReq{.equip_slot = equip_slot, .stone_slot = stone_slot, .stone_series = stone});
}

void StoneCtrl::OpenStoneAttr(int equip_slot, const AttrList& attrs) {
  // The data is set before the view opens.
  attr_tip_->SetData(StoneAttrTipData{.equip_slot = equip_slot, .arrts_list = attrs});
  ViewDef("EquipmentStoneAttr").Open();
}

void StoneCtrl::SendEquipInsetInfoReq() { Send(CSEquipInsetInfoReq{}); }

void StoneCtrl::SendEquipUnloadStoneReq(int equip_slot, int stone_slot) {
  Send(CSEquipUnloadStoneReq{.equip_slot = equip_slot, .stone_slot = stone_slot});
}

void StoneCtrl::SendStoneUpgradeReq(int equip_slot, int stone_slot) {
  Send(CSStoneUpgrade{.equip_slot = equip_slot, .stone_slot = stone_slot});
}

}  // namespace tavo
