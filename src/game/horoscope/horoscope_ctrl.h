// Feeds the star-soul model from the game server, sends the star-soul requests, and owns the suit tip and the
// star-soul page of the card-handbook window.
#pragma once

#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "game/horoscope/horoscope_data.h"

namespace tavo {

class HoroscopeTabView;
class XingHunEquipTipView;

class HoroscopeCtrl : public BaseController, public Singleton<HoroscopeCtrl> {
 public:
  HoroscopeCtrl();
  ~HoroscopeCtrl();

  // The server puts it on the seat of its sub-type.
  static void PutOnConstellation(ItemSeries series);
  static void TakeOffOneConstellation(int seat);
  static void StrengthenSlot(int seat);
  static void CollectReq(ItemSeries series, int type, int grid_idx);
  static void CancleCollectReq(int type, int grid_idx);
  // Decomposes the stacks into strengthen experience.
  static void StrengthenExp(const std::vector<StrengthenStack>& item_list);
  static void ReqComspoeEquip(int compose_type, int equip_pos, int pet_id = 0);

 private:
  HoroscopeData data_;
  std::unique_ptr<XingHunEquipTipView> tip_view_;
  std::unique_ptr<HoroscopeTabView> view_;
};

}  // namespace tavo
