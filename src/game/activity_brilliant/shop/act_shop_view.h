// The refreshable shelves: the shop of act SHOP and the rush purchase of act QG. The server restocks a shelf after a
// period or for a price; each goods is bought once a stock. The shop also shows the paid refreshes left and a lucky
// value with its bar.
#pragma once

#include <memory>
#include <optional>

#include "base/handle.h"
#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class ActShopView : public ActBaseView {
 public:
  ActShopView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActShopView() override;

  // The seconds to the next restock of an act's shelf; none without a configuration.
  static std::optional<int64_t> SecondsToRestock(int act_id);
  // The price of a paid refresh, 200 where none is configured.
  static int64_t RefreshPrice();
  // The bar's percentage: the lucky value itself, within 0 and 100.
  static double LuckPercent(int64_t luck);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void OnRestockTick();
  void OpenRefreshAlert();

  std::unique_ptr<Ui> ui_;
  Handle restock_timer_;
};

class QiangGouView : public ActBaseView {
 public:
  QiangGouView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~QiangGouView() override;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void OnRestockTick();
  void OpenRefreshAlert();

  std::unique_ptr<Ui> ui_;
  Handle restock_timer_;
};

}  // namespace tavo
