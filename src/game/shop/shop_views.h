// The shop window: the mystical shop, the four store pages and the mystical shop's preview of its best goods.
#pragma once

#include <memory>
#include <optional>

#include "config/store_cfg.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

class Alert;

// The store page of four tabs: each lists one store and sells its rows through a purchase panel with a count.
class ShopNormalView : public SubView2 {
 public:
  ShopNormalView();
  ~ShopNormalView() override;

  // The store of a tab; 0 for a node that is no store tab.
  static int StoreOf(const ViewNode& tab);
  // The rows that a tab lists today.
  static std::vector<StoreRow> RowsOf(const ViewNode& tab);

  int64_t Count() const { return item_count_; }
  // The most that the balance pays for, and at least 1.
  int64_t GetMaxBuyNum() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void SelectItemBack(const StoreRow& row);
  void FlushItem(int item_id, MoneyType money, int row_id);
  void RefreshPurchaseView(int64_t count);
  void OnClickChangeNum(int step);
  void OnClickBuy();
  void OnRoleAttrChange();
  void FlushMoney();
  void ShowGridSetData();
  bool IsNoble() const;

  Built<Ui> ui_{this};
  int item_id_ = 0;
  std::optional<StoreRow> item_cfg_;
  int64_t item_count_ = 0;
};

// The mystical shop: slots that the server draws, their countdown, refreshes and purchases.
class ShopMysticalView : public SubView {
 public:
  ShopMysticalView();
  ~ShopMysticalView() override;

  // The refreshes that the page shows as left; may be 0 or less.
  static int RefreshesLeft();
  // The label over an empty list, as markup with its colour: the opening condition or "all bought".
  static std::pair<std::string, Color3B> SoldOutText();
  // The purchase confirmation that the page's offers share.
  Alert& GetAlert();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void FlushShopMysticalGrid();
  void CheckMyShopTimer();
  void MyShopRefreshCallBack();
  void OnClickBtnBuyAll();

  Built<Ui> ui_{this};
  std::unique_ptr<Alert> refresh_alert_;
  std::unique_ptr<Alert> buy_alert_;
};

// The mystical shop's best goods, from shop_preview_cfg.
class ShopMysticalChildView : public BaseView {
 public:
  ShopMysticalChildView();
  ~ShopMysticalChildView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

class ShopView : public BaseView {
 public:
  ShopView();
  ~ShopView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }

  ShopMysticalView mystical_;
  ShopNormalView normal_;
};

}  // namespace tavo
