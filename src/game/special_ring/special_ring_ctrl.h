// The controller of the special rings: the ring messages, the requests that put a ring on, take it off, advance it and
// feed its spirit, and the ring windows.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/special_ring/special_ring_data.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class SpecialRingView;
class SpecialRingEquipView;
class SpecialRingSpiritSuitView;
class SpecialRingGodSpiritView;
struct SCSpiritData;

class SpecialRingCtrl : public BaseController, public Singleton<SpecialRingCtrl> {
 public:
  SpecialRingCtrl();
  ~SpecialRingCtrl();

  static void SendSpecialPutOn(ItemSeries guid);
  static void SendSpecialPutDown(int equip_id);
  // The ring slot (the type less 1) and the type.
  static void SendSpecialRingUpgradeReq(int equip_slot, int smail_type);
  static void SendSpecialRingSpiritReq(int equip_id);

 private:
  void SCSpiritData(const tavo::SCSpiritData& message);

  SpecialRingData data_;
  std::unique_ptr<SpecialRingSpiritSuitView> spirit_suit_view_;
  std::unique_ptr<SpecialRingGodSpiritView> god_spirit_view_;
  std::unique_ptr<SpecialRingEquipView> equip_view_;
  std::unique_ptr<SpecialRingView> tab_;  // the tab of the god-equipment window
};

}  // namespace tavo
