// The pages that reward the treasure hunts made in the hunt window: the hunt-count tiers of acts 15 and 86, one
// claim a threshold, and the super draws of act 6, one for every fixed number of hunts.
#pragma once

#include <memory>
#include <vector>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/number_bar.h"

namespace tavo {

class GearListRender : public Render<MarkedRow> {
 public:
  static bool Reached(const MarkedRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const MarkedRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  NumberBar times_;
  AwardList awards_;
};

class BaoZanView : public ActBaseView {
 public:
  BaoZanView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~BaoZanView() override;

  // Untaken tiers first, each part by position.
  static std::vector<MarkedRow> Tiers();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

class XunBaoView : public ActBaseView {
 public:
  XunBaoView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~XunBaoView() override;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

class CJXunBaoView : public ActBaseView {
 public:
  CJXunBaoView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~CJXunBaoView() override;

  // The hunts left over, in whole draws; none when the configuration names no hunts a draw.
  static int64_t DrawsAvailable();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void OnFlushTopView(int64_t beg_time, int64_t end_time, const std::vector<std::string>& desc) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
