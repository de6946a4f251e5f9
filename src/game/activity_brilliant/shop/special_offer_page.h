// The special-offer shop of act 44: a strip of discounted offers that the server replaces after a period, or early
// for a price in yuanbao, the player's charge points, a luck bar, the paid refreshes left and the time to the next
// refresh.
#pragma once

#include <memory>

#include "base/handle.h"
#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_44_View : public ActBaseView {
 public:
  Act_44_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_44_View() override;

  // The seconds to the next refresh of the offers; none without a configuration.
  static std::optional<int64_t> SecondsToNextFlush();
  // The price of a paid refresh.
  static int64_t RefreshPrice();
  // Draws every offer again, as when the item records it shows have changed.
  void ItemConfigCallback();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void OnClickBtnShopFlush();
  void ShowRefreshConfirm();
  static void RefreshItem();
  void UpdateNextShopFlushTime();
  void CreateFlushShopTimer();
  void CreateProgressbar();
  void CreateShopGridScroll();

  std::unique_ptr<Ui> ui_;
  Handle next_shop_flush_timer_;
};

}  // namespace tavo
