// The god furnace's controller: its messages into the data object, its requests, and its windows.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/god_furnace/god_furnace_data.h"

namespace tavo {

class GodFurnaceView;
class HolyPatternView;
class GodFurnaceBackPackView;
class GodFurnaceBuyView;
class HolySuitAttr;

class GodFurnaceCtrl : public BaseController, public Singleton<GodFurnaceCtrl> {
 public:
  GodFurnaceCtrl();
  ~GodFurnaceCtrl();

  static void SendGodFurnaceUpReq(int slot = 0);
  // With no items it activates the slot.
  static void SendAdvancedReq(int slot = 0, int count = 0, const std::vector<ItemDataWrapper>& items = {});
  // The pattern from 0.
  static void SendHolyLinesReq(int sl_type = 0, int sw_slot = 0);
  static void SendPutOnEquipReq(ItemSeries series = {}, int equip_slot = 0);

  // The pattern from 1.
  static void OpenHolyUpView(int type, int solt);
  static void OpenGodFurnaceBackPackView();
  static void CloseGodFurnaceBackPackView();
  static void OpenHolySuitAttr(int type);

 private:
  void OnAllGodFurnaceData(const SCGodFurnaceInfo& message);

  GodFurnaceData data_;
  std::unique_ptr<GodFurnaceView> view_;
  std::unique_ptr<HolyPatternView> holy_view_;
  std::unique_ptr<GodFurnaceBackPackView> bag_view_;
  std::unique_ptr<GodFurnaceBuyView> buy_view_;
  std::unique_ptr<HolySuitAttr> suit_view_;
};

}  // namespace tavo
