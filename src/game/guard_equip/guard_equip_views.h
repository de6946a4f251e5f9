// The guard equipment page of the role window, one guard type a page with its slots, power, attributes and its source
// or synthesis panel; and the guard shop.
#pragma once

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

class GuardEquipView : public SubView {
 public:
  GuardEquipView();

  // 1 + how many types from the first on are open.
  static int PageCount();
  int GetPageIndex() const { return page_index_; }
  int GetSelectSlot() const { return select_slot_; }
  // A tap on a slot, and one on its synthesis spot.
  void OnSlotTap(int type, int slot);
  void OnSyntheticTap(int type, int slot);
  // A tap on a tab, from 1.
  void OnTab(int page);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;
  void FlushAttrs();
  void FlushSource();
  void FlushSynthesis();
  void ShowSourcePanel();
  void OnPageChange(int page);
  void OnSynthesise();

  Built<Ui> ui_{this};
  int page_index_ = 1;
  int select_type_ = 1;
  int select_slot_ = 1;
};

class GuardShopView : public BaseView {
 public:
  GuardShopView();

  int GetShopType() const { return shop_type_; }
  void SelectShopType(int shop_type);

 private:
  struct Ui;

  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void FlushRows();
  void FlushCurrency();
  void StartCountdown();
  void TickCountdown();
  void WriteCountdown(int64_t left);

  Built<Ui> ui_{this};
  int shop_type_ = 1;
};

}  // namespace tavo
