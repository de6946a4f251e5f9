// The gift grid of act 48: gifts bought level by level, each level with its own price and awards. A row of gift
// pictures (the sold-out ones last, stamped and greyed) and, for the chosen gift, the next level's awards, price,
// name, picture and noble level, and the buy button behind a confirm.
#pragma once

#include <memory>
#include <optional>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class ActivityGiftRender : public Render<GiftGridRow> {
 private:
  void OnFlush(const GiftGridRow& row) override;
};

class Act_48_View : public ActBaseView {
 public:
  Act_48_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_48_View() override;

  // The pictures of a price: the lead, the digits, the currency by its type and the trail.
  static std::vector<std::string> PricePictures(int64_t price, int money_type);
  std::optional<int> SelectedGift() const { return gift_grid_select_index_; }

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void OnGiftGridSelectCallBack(ActivityGiftRender* row, int position);
  void SetGiftDataList(int index);
  void OnClickBuyGiftHandler();
  void CreateRewardCell();
  void CreateCell();
  void CreateGiftEffect(const GiftGridInfo& gift);
  void FillGrid();

  std::unique_ptr<Ui> ui_;
  std::optional<int> gift_grid_select_index_;
};

}  // namespace tavo
