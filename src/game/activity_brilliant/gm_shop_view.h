// The GM shop's window: its tabs of goods, a grid of the chosen tab's goods, the panel of one goods item with its
// count and buy button, the three balances, the way to the recharge page and, while a tab's daily limit applies, how
// many more goods may be bought today. Purchases go through the shop's own message pair, one goods item at a time.
#pragma once

#include <optional>
#include <string>

#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/base_view.h"

namespace tavo {

class GmShopView : public BaseView {
 public:
  GmShopView();
  ~GmShopView() override;

  // The line over the grid of a tab: empty without a limit, or once today's charge lifts it.
  static std::string LimitText(int tab);
  // The most of a goods item that the balance pays for, at least 1.
  static int64_t GetMaxBuyNum(const std::optional<GmShopGoods>& goods);

  int TabIndex() const { return tabbar_index_; }
  int ItemCount() const { return item_count_; }
  const std::optional<GmShopGoods>& ShownGoods() const { return item_cfg_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void FlushMoney();
  void FlushTopTxt();
  void FlushItem(const std::optional<GmShopGoods>& goods);
  void RefreshPurchaseView(int64_t count);
  void OnClickChangeNum(int delta);
  void OnClickBuy();

  int tabbar_index_ = 1;
  std::optional<GmShopGoods> item_cfg_;
  int item_id_ = 0;
  int item_count_ = 1;
  Built<Ui> ui_{this};
};

}  // namespace tavo
