/*
 * Feeds the server's wing messages into the wing data and turns calls from the screens into
 * requests. A handler stores the message first and recounts reminders after, because the reminder
 * checks read the stored data. The send methods are static and leave the data alone, so a request
 * changes nothing here until a message comes back.
 */
#include "game/wing/wing_ctrl.h"

#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/wing/wing_views.h"
#include "protocolcommon/protocol/protocol_208_wing.h"

namespace tavo {

// data_ is declared before the views, so it is already built when they are made, and the handlers
// are registered after both.
WingCtrl::WingCtrl()
    : view_(std::make_unique<WingView>()),
      wing_huanhua_upgrade_view_(std::make_unique<WingHuanhuaUpgradeView>()),
      wing_xinfa_replace_view_(std::make_unique<WingXinfaReplaceView>()),
      wing_preview_view_(std::make_unique<WingPreviewView>()) {
  RegisterAllProtocols();
  // The upgrade check asks whether the wing window can open, and the equipment checks whether a
  // piece can be worn; both are asked afresh when the open day changes.
  Bind(OtherEventType::OPEN_DAY_CHANGE, [] {
    RecountRemind(RemindName::WingUpgrade);
    RecountRemind(RemindName::WingViceEquip);
    RecountRemind(RemindName::WingGodEquip);
  });
}

// The window goes before the data that it reads.
WingCtrl::~WingCtrl() {
  view_.reset();
  wing_huanhua_upgrade_view_.reset();
  wing_xinfa_replace_view_.reset();
  wing_preview_view_.reset();
}

void WingCtrl::RegisterAllProtocols() {
  // The full equipment setter recounts no reminder, and the add and take-off setters recount just
  // the engraving ones, so the handlers below add these two once the data is stored.
  const auto equip_reminds = [] {
    RecountRemind(RemindName::WingViceEquip);
    RecountRemind(RemindName::WingGodEquip);
  };
  RegisterProtocol<SCWingEquipInfo>([this, equip_reminds](const SCWingEquipInfo& message) {
    data_.SetEquipInfoData(message);
    equip_reminds();
  });
  RegisterProtocol<SCWingEquipAdd>([this, equip_reminds](const SCWingEquipAdd& message) {
    data_.SetWingEquip(message);
    equip_reminds();
  });
  RegisterProtocol<SCWingEquipTakeOff>([this, equip_reminds](const SCWingEquipTakeOff& message) {
    data_.TakeOffEquip(message);
    equip_reminds();
  });
  RegisterProtocol<SCWingShownShadow>(
      [this](const SCWingShownShadow& message) { data_.SetDieResult(message.up_equip_index); });
  // The setters registered by member pointer take the message as it is and dispatch their own
  // events.
  RegisterProtocol(data_, &WingData::SetWingEquipLvData);
  RegisterProtocol(data_, &WingData::SetWingXinfaData);
  RegisterProtocol(data_, &WingData::SetWingAllXinfaData);
  RegisterProtocol(data_, &WingData::SetPutOnYingyi);
  RegisterProtocol<SCShadowWingPutDown>([this] { data_.SetPutDownYingyi(); });
  // The synthesis page follows the bag.
  RegisterProtocol<SCWingXinfaSynthetic>([] {});
  RegisterProtocol(data_, &WingData::SetWingData);
  RegisterProtocol(data_, &WingData::SetWingHuanhua);
  RegisterProtocol(data_, &WingData::SetWingAllData);
}

void WingCtrl::SendWingUpGradeReq(int auto_upgrade, int use_gold) {
  Send(CSWingUpgradeReq{.auto_upgrade = auto_upgrade, .use_gold = use_gold});
}
void WingCtrl::SendEquipmentShenyu(ItemSeries guid) { Send(CSEquipmentShenyu{.guid = guid}); }
void WingCtrl::SendTakeOfftShenyu(int equ_index) { Send(CSEquipTakeoff{.equ_index = equ_index}); }
void WingCtrl::SendEquipDie(int hh_equip_index) { Send(CSWingEquipHhReq{.hh_equip_index = hh_equip_index}); }
void WingCtrl::SendCancelDie() { Send(CSCanCelDieReq{}); }
void WingCtrl::SendChangeShenyu(ItemSeries guid, int id) { Send(CSChangeShenyu{.guid = guid, .id = id}); }
// This raises a shadow wing; the engraving of a wing piece goes through SendWingEquipKeyin.
void WingCtrl::SendWingEquipUpgrade(int equip_slot) { Send(CSShadowWingUpgradeReq{.equip_slot = equip_slot}); }
void WingCtrl::SendWingEquipKeyin(int equip_slot) { Send(CSWingEquipKeyinReq{.equip_slot = equip_slot}); }
// This raises one slot of an illusion; the wing's own level goes through SendWingUpGradeReq.
void WingCtrl::SendWingUpgrade(int type, int slot) { Send(CSWingHuanhuaUpgradeReq{.type = type, .slot = slot}); }
void WingCtrl::SendWingHuanhua(int type) { Send(CSWingHuanhuaReq{.type = type}); }
void WingCtrl::SendXinfaInlay(ItemSeries series, int slot) {
  Send(CSWingXinfaInlayReq{.series = series, .slot = slot});
}
void WingCtrl::SendXinfaRemove(int slot) { Send(CSWingXinfaRemoveReq{.slot = slot}); }
void WingCtrl::SendXinfaUpgrade(int slot) { Send(CSWingXinfaUpgradeReq{.slot = slot}); }
void WingCtrl::SendXinfaSynthetic(int order, ItemSeries series_1, ItemSeries series_2, ItemSeries series_3) {
  Send(CSWingXinfaSyntheticReq{.order = order, .series_1 = series_1, .series_2 = series_2, .series_3 = series_3});
}
void WingCtrl::SendPutOnYingyi(ItemSeries series) { Send(CSShadowWingPutOnReq{.series = series}); }
void WingCtrl::SendPutDownYingyi(int slot) { Send(CSShadowWingPutDownReq{.slot = slot}); }

// The slot here counts from 1, while the xinfa requests count from 0, so a caller that uses both
// must convert. It is set before the window opens, so that the window has it by then.
void WingCtrl::OpenWingXinfaReplace(int slot) {
  wing_xinfa_replace_view_->SetSlot(slot);
  ViewDef("WingXinfaReplace").Open();
}

}  // namespace tavo
