// The gem messages of the inlay, the gem page of the equipment window and the gem bag.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/stone/stone_data.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class StoneView;
class StoneBagView;
class StoneEquipTip;

class StoneCtrl : public BaseController, public Singleton<StoneCtrl> {
 public:
  StoneCtrl();
  ~StoneCtrl();

  // `equip_slot` is the equipment index (base slot + 1), `stone_slot` the hole from 1.
  static void SendEquipInlayGemReq(int equip_slot, int stone_slot, ItemSeries stone);
  static void SendEquipInsetInfoReq();
  static void SendEquipUnloadStoneReq(int equip_slot, int stone_slot);
  static void SendStoneUpgradeReq(int equip_slot, int stone_slot);

  // The tip of one piece's gem attributes.
  void OpenStoneAttr(int equip_slot, const AttrList& attrs);

 private:
  StoneData data_;
  std::unique_ptr<StoneView> view_;
  std::unique_ptr<StoneBagView> bag_view_;
  std::unique_ptr<StoneEquipTip> attr_tip_;
};

}  // namespace tavo
