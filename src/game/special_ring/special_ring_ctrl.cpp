/*
 * Binds the special ring messages to their handlers and sends the player's ring requests. Four of
 * the five messages go straight into the setters of data_, so the controller holds no ring state
 * apart from that member. The send methods build one message each and change nothing locally; a
 * ring that is put on or taken off shows up in data_ once a slot message arrives.
 */
#include "game/special_ring/special_ring_ctrl.h"

#include "game/special_ring/special_ring_views.h"
#include "protocolcommon/protocol/protocol_58_special_ring.h"

namespace tavo {

SpecialRingCtrl::SpecialRingCtrl()
    : spirit_suit_view_(std::make_unique<SpecialRingSpiritSuitView>()),
      god_spirit_view_(std::make_unique<SpecialRingGodSpiritView>()),
      equip_view_(std::make_unique<SpecialRingEquipView>()),
      tab_(std::make_unique<SpecialRingView>()) {
  RegisterProtocol(*this, &SpecialRingCtrl::SCSpiritData);
  // These four bypass the controller, so storing and event dispatch both happen inside
  // SpecialRingData.
  RegisterProtocol(data_, &SpecialRingData::SetSpiritInfo);
  RegisterProtocol(data_, &SpecialRingData::SetSpiritAllData);
  RegisterProtocol(data_, &SpecialRingData::SetSpiritReq);
  RegisterProtocol(data_, &SpecialRingData::SetSpiritAllReq);
}

SpecialRingCtrl::~SpecialRingCtrl() = default;

// Sent beside the spirits, with nothing the rings read.
void SpecialRingCtrl::SCSpiritData(const tavo::SCSpiritData&) {}

void SpecialRingCtrl::SendSpecialPutOn(ItemSeries guid) { Send(CSSpecialRingPutOn{.guid = guid}); }

void SpecialRingCtrl::SendSpecialPutDown(int equip_id) { Send(CSSpecialRingPutDown{.equip_id = equip_id}); }

void SpecialRingCtrl::SendSpecialRingUpgradeReq(int equip_slot, int smail_type) {
  Send(CSSpecialRingUpgradeReq{.equip_slot = equip_slot, .smail_type = smail_type});
}

void SpecialRingCtrl::SendSpecialRingSpiritReq(int equip_id) { Send(CSSpecialRingSpiritReq{.equip_id = equip_id}); }

}  // namespace tavo
