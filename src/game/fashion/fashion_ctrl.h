// The controller of fashions, illusion weapons and zhenqi: it keeps the wardrobe and the free-fashion packs in
// FashionData, sends their requests, and owns the appearance window, the free-fashion window and the title tips.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/fashion/fashion_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class FashionView;
class FreeFashionView;
class FashionTitleTipView;
class TitleTipWear;

class FashionCtrl : public BaseController, public Singleton<FashionCtrl> {
 public:
  FashionCtrl();
  ~FashionCtrl();

  static void SendXingXiangGuan(ItemSeries series);
  static void SendHuanhuaEquipReq(ItemSeries series);
  static void SendCancelHuanHuaEquipReq(ItemSeries series);
  // Raises an owned item of any kind by one level.
  static void SendZhenQiUpgrade(ItemSeries series);
  // Index 1 claims a bought pack's gift, 2 its task award.
  static void SendFreeFashion(int index, int type_id);

  // Opens the title tip on a title.
  void OpenTipTitle(int title_id);

 private:
  void RegisterTipActions();

  FashionData data_;
  std::unique_ptr<FashionView> view_;
  std::unique_ptr<FreeFashionView> free_fashion_view_;
  std::unique_ptr<FashionTitleTipView> title_tip_;
  std::unique_ptr<TitleTipWear> wear_title_tip_;
};

}  // namespace tavo
