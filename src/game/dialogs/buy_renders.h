// Rows that sell one store item with a single tap. The server's answer changes the bag and the limits.
#pragma once

#include "config/quick_buy_cfg.h"
#include "game/item/base_cell.h"

namespace tavo {

// A row of a growth window's quick-buy list, with the nodes `ph_cell`, `rich_1`, `rich_2`, `rich_money`, `rich_tonow`
// and `btn_buy`. For a first row of its own, a feature overrides OnFlush and OnBuyCallBack and calls SetViewInfo.
class CommonQuickBuyRender : public Render<QuickBuyRow> {
 public:
  CommonQuickBuyRender() { SetIsUseStepCalc(true); }

 protected:
  // All but the last are markup.
  struct Texts {
    std::string amount, name, price, buys_left, button;
  };

  void CreateChildCallBack() override;
  void OnFlush(const QuickBuyRow& goods) override;
  virtual void OnBuyCallBack();
  NodePtr CreateSelectEffect() override { return nullptr; }
  void SetViewInfo(const Texts& texts) const;
  // A row that stays listed when the shop does not sell its item, priced 0 and with a button that buys nothing; its
  // line of buys left is empty where the shop sets no daily limit.
  void FlushDrawnOn(const QuickBuyRow& goods, std::string amount);

  ActBaseCell cell_;
};

// A simpler row, with `ph_item`, `text_name_show`, `img_gold`, `text_had`, `btn_buy` and perhaps `text_reian_time`.
class CommonBuyRender : public Render<QuickBuyRow> {
 protected:
  void CreateChildCallBack() override;
  void OnFlush(const QuickBuyRow& goods) override;
  void OnBUYItem() const;

  BaseCell cell_;
};

}  // namespace tavo
