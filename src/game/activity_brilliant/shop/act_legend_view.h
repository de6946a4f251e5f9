// The real-money offers sold a limited number of times: the gift packs of the direct purchase (act XSZG) and the
// charges that pay a multiple in diamonds (act DBFL). A tap pays through the recharge road; the server counts the
// purchase and sends a new record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/number_bar.h"

namespace tavo {

class LegendItemRender : public Render<ZhigouGift> {
 public:
  // The limit's pictures; none for a limit of 0.
  static std::vector<std::string> LimitPictures(int max_tms);
  // "act|cmd", 0 for a missing identifier.
  static std::string ChargeType(const ZhigouGift& gift);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ZhigouGift& gift) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
};

class ActLegendView : public ActBaseView {
 public:
  ActLegendView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActLegendView() override;

  bool UpdateSpareTime(int64_t end_time) override;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

class ActRechgeRender : public Render<FanliGear> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const FanliGear& gear) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  NumberBar multiple_;
  NumberBar diamonds_;
};

class MagicalComeView : public ActBaseView {
 public:
  MagicalComeView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~MagicalComeView() override;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
