// The rows of the refreshable shop, the rush purchase, the exchange list and the holiday exchange: the goods, their
// prices or what they cost, the limits, and the button that sends the purchase or the exchange. The next data
// refreshes them; a row keeps no state of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/item/base_cell.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class XScrollView;

// A shelf row of the refreshable shop (act SHOP).
class SecretShopItemRender : public Render<ShelfRow> {
 public:
  // The price against the old one, as "8.0"; empty without an old price.
  static std::string DiscountText(const ShelfRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ShelfRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell goods_;
};

// A shelf row of the rush purchase (act QG).
class QianggouItemRender : public Render<ShelfRow> {
 public:
  // The discount in tenths, at most 10.
  static int Discount(const ShelfRow& row);
  // The full price before the discount; the price itself without a discount.
  static int64_t FullPrice(const ShelfRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ShelfRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell goods_;
};

// An exchange of the exchange list (act DH), paid in the activity's points.
class DuihuanItemRender : public Render<DuihuanRow> {
 public:
  // The two limit lines: the markup of the player's and the plain text of the server's, with its colour.
  static std::string OwnLimit(const DuihuanRow& row);
  static std::pair<std::string, Color3B> ServerLimit(const DuihuanRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const DuihuanRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
};

// A holiday exchange (act JR): the items handed in, each with what the bag holds of it, and the reward.
class JieriItemRender : public Render<JieriRow> {
 public:
  ~JieriItemRender() override;

 private:
  void CreateChildCallBack() override;
  void OnFlush(const JieriRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell reward_;
  std::shared_ptr<XScrollView> strip_;
  std::vector<std::unique_ptr<ActBaseCell>> hand_in_;  // made once per position, then reused
};

}  // namespace tavo
