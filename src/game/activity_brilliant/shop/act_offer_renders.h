// The rows of the super exchange and of the special offers: the goods' cell and name, the price, the limit or the
// bought mark, and a button that sends the exchange or the purchase. The next data refreshes them; a row keeps no
// state of its own.
#pragma once

#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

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

}  // namespace tavo
