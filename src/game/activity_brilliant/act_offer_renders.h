// The rows of the super exchange, the special offers, the rush purchase, the refreshable shop and the exchanges: the
// goods' cell and name, the price, the limit or the bought mark, and a button that sends the exchange or the purchase.
// The next data refreshes them; a row keeps no state of its own.
#pragma once

#include <memory>
#include <vector>

#include "game/activity_brilliant/activity_shop_queries.h"
#include "game/item/base_cell.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class XScrollView;

class SuperExchangeRender : public Render<SuperExchangeRow> {
 public:
  // The limit line, empty where no limit applies; and whether a limit is reached.
  struct Limit {
    std::string markup;
    int size = 18;
    bool reached = false;
  };
  static Limit LimitLine(const SuperExchangeRow& row);
  // The bag holds the price, a currency counted by its type.
  static bool HoldsPrice(const SuperExchangeRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const SuperExchangeRow& row) override;

  ActBaseCell goods_;
};

class THlibaoItemRender : public Render<ShelfRow> {
 public:
  // The discount as "8.0"; empty without a former price.
  static std::string DiscountText(const ShelfRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ShelfRow& row) override;

  ActBaseCell gift_;
};

// The rush purchase: a discount in tenths of the full price, which follows from it.
class QianggouItemRender : public Render<ShelfRow> {
 public:
  // The discount shown, at most 10; and the full price, none without a discount.
  static int Discount(const ShelfRow& row);
  static std::optional<int64_t> FullPrice(const ShelfRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ShelfRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell goods_;
};

// The refreshable shop: a sold-out offer keeps its place with its button off.
class SecretShopItemRender : public Render<ShelfRow> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const ShelfRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell goods_;
};

// The holiday exchange: the items handed in, each with what the bag holds of it, for the goods.
class JieriItemRender : public Render<JieriRow> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const JieriRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell goods_;
  std::shared_ptr<XScrollView> strip_;
  float strip_width_ = 0;
  std::vector<std::unique_ptr<ActBaseCell>> consume_cells_;
};

// The exchange list: points for awards, within the player's and the server's caps.
class DuihuanItemRender : public Render<DuihuanRow> {
 public:
  // Flushes the row again when one of the records is its first award's item.
  void ItemConfigCallBack(const std::vector<int>& item_ids);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const DuihuanRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
};

}  // namespace tavo
