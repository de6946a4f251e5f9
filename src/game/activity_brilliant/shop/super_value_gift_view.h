// The super-value gifts of act 12: the day's discounted goods, three to a line, each with its former and current
// price, its discount and a buy button that gives way to a bought mark once the goods are sold out.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class SuperValueGiftView : public ActBaseView {
 public:
  class GiftItemRender : public Render<SuperValueGift> {
   private:
    void CreateChildCallBack() override;
    void OnFlush(const SuperValueGift& gift) override;
    NodePtr CreateSelectEffect() override { return nullptr; }

    BaseCell cell_;
  };

  SuperValueGiftView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~SuperValueGiftView() override;

 private:
  struct Ui;

  void InitView() override { CreateTaskList(); }
  void RefreshView(const Value& params) override;
  void CreateTaskList();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
