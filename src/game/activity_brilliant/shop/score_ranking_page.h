// The score ranking of act 55: the player's score, the first three ranked players with the head of the first, the
// awards of ranks 1 to 3, the score thresholds claimed once each, and a shop priced in a currency, an item or score.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// A goods item of the score shop, in its place in the configuration.
struct ScoreShopGoods {
  int position = 0;  // from 1, sent with the purchase
  std::optional<Award> goods;
  Consume price;
  int64_t score = 0;
};

class PdLeftItemRender : public Render<ScoreShopRow> {
 public:
  enum class State { Claimed, Claimable, Unreached };
  static State StateOf(const ScoreShopRow& row, int64_t score);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ScoreShopRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::array<ActBaseCell, 3> cells_;
};

class BuyShopItemRender : public Render<ScoreShopGoods> {
 public:
  // The price shown: the consumed count, or the row's score when it costs nothing else.
  static int64_t PriceOf(const ScoreShopGoods& goods) {
    return goods.price.count.value_or(0) == 0 ? goods.score : *goods.price.count;
  }

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ScoreShopGoods& goods) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
};

class Act_55_View : public ActBaseView {
 public:
  Act_55_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_55_View() override;

  static std::vector<ScoreShopGoods> ShopGoods();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void CreatPDLeftList();
  void CreateCell();
  void CreateBuyShopItemList();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
