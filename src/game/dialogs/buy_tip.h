// The tips that tell where an item can be had. TipCtrl opens them with the flush key "param" and a list of one text:
// a reward mark that names the item, then the marks of its ways (config/ways.h).
#pragma once

#include "base/singleton.h"
#include "config/ways.h"
#include "game/dialogs/quick_buy.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// One way, with the nodes `rich_way` and `layout_move_to`. Features use it for lists of their own.
class BuyTipWayRender : public Render<GetWay> {
 protected:
  void CreateChildCallBack() override;
  void OnFlush(const GetWay& way) override;
  void OnClick() override;
  using Render::OnClick;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class BuyTip : public BaseView, public Singleton<BuyTip> {
 public:
  BuyTip();

  void SetItemId(int item_id);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;

  std::optional<std::string> ctrl_str_;
  std::optional<int> item_id_;
  Built<Ui> ui_{this};
};

// Sells the item as well, starting at the reward mark's count.
class NewBuyTip : public QuickBuy, public Singleton<NewBuyTip> {
 public:
  NewBuyTip();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;
  int64_t GetMaxBuyNum() const override;
  void RefreshPurchaseView(int64_t count) override;
  void ShowDayLimit() const;

  std::optional<std::string> ctrl_str_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
