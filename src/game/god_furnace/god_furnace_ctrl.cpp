/*
 * Connects the furnace's messages, requests and windows. Incoming messages go into `data_`, either
 * straight to one of its setters or through a handler here that splits them up, and the windows
 * are told of changes by the data object's events. The static senders pack their arguments into a
 * request and change nothing locally; new state comes in with the server's answer.
 */
#include "game/god_furnace/god_furnace_ctrl.h"

#include "base/value.h"
#include "game/god_furnace/god_furnace_views.h"

namespace tavo {

// `data_` is declared before the windows, so it is built before them and destroyed after them.
GodFurnaceCtrl::GodFurnaceCtrl()
    : view_(std::make_unique<GodFurnaceView>()),
      holy_view_(std::make_unique<HolyPatternView>()),
      bag_view_(std::make_unique<GodFurnaceBackPackView>()),
      buy_view_(std::make_unique<GodFurnaceBuyView>()),
      suit_view_(std::make_unique<HolySuitAttr>()) {
  TakeInstance();  // a second controller has been reported and takes over
  RegisterProtocol(*this, &GodFurnaceCtrl::OnAllGodFurnaceData);
  RegisterProtocol<SCGodFurnaceUpResult>(
      [this](const SCGodFurnaceUpResult& message) { data_.SetSlotData(message.slot, message.level); });
  RegisterProtocol<SCGFPutOnEquipResult>(
      [this](const SCGFPutOnEquipResult& message) { data_.SetOneEquip(message.equip_data); });
  RegisterProtocol(data_, &GodFurnaceData::SetUpHolyLinesResult);
  RegisterProtocol(data_, &GodFurnaceData::SetAdvanced);
}

// Defined here because the header only declares the window classes, and unique_ptr needs the full
// types to delete them.
GodFurnaceCtrl::~GodFurnaceCtrl() = default;

// The advance list goes first: a slot's piece is built from its stage.
void GodFurnaceCtrl::OnAllGodFurnaceData(const SCGodFurnaceInfo& message) {
  data_.SetAdvancedData(message.order_lv_list);
  for (const FurnaceSlotLevel& slot : message.gf_data) data_.SetSlotData(slot.slot, slot.level);
  data_.SetAllEquip(message.equip_list);
  data_.SetShengWenData(message.sw_data);
}

void GodFurnaceCtrl::SendGodFurnaceUpReq(int slot) { Send(CSGodFurnaceUpReq{.slot = slot}); }

// Only the series of each item is sent. `count` travels in so_slot.
void GodFurnaceCtrl::SendAdvancedReq(int slot, int count, const std::vector<ItemDataWrapper>& items) {
  CSGodFurnaceAdvanceReq request{.so_type = slot, .so_slot = count};
  for (const ItemDataWrapper& item : items) request.so_bag_list.push_back(item.series);
  Send(request);
}

void GodFurnaceCtrl::SendHolyLinesReq(int sl_type, int sw_slot) {
  Send(CSUpgradeHolyLinesReq{.sl_type = sl_type, .sw_slot = sw_slot});
}

void GodFurnaceCtrl::SendPutOnEquipReq(ItemSeries series, int equip_slot) {
  Send(CSGodFurnacePutOnEquipReq{.series = series, .equip_slot = equip_slot});
}

// Opens first and flushes after, so that the pattern chosen reaches a window that has been asked
// to open.
void GodFurnaceCtrl::OpenHolyUpView(int type, int solt) {
  ViewDef("HolyPatternView").Open();
  ViewDef("HolyPatternView").Flush(0, "solt", Value::Object({{"type", type}, {"solt", solt}}));
}

void GodFurnaceCtrl::OpenGodFurnaceBackPackView() {
  ViewDef("GodFurnaceBackPackView").Open();
  ViewDef("GodFurnaceBackPackView").Flush();
}

void GodFurnaceCtrl::CloseGodFurnaceBackPackView() { ViewDef("GodFurnaceBackPackView").Close(); }

void GodFurnaceCtrl::OpenHolySuitAttr(int type) {
  ViewDef("HolySuitAttr").Open();
  ViewDef("HolySuitAttr").Flush(0, "suit", Value::Object({{"type", type}}));
}

}  // namespace tavo
