// The consumption returns (act YBFS): a table of consumption brackets with the share of it that is returned, and
// the gold consumed during the activity. Nothing is claimed here.
#pragma once

#include "game/activity_brilliant/act_base_view.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// A bracket: its least consumption, the next bracket's (1 for the last, open upwards) and the return in hundredths
// of a percent.
struct ConsumeBracket {
  int64_t min = 0;
  int64_t max = 0;
  double rate = 0;
};

class ConsumeRateRender : public Render<ConsumeBracket> {
 public:
  static std::string RangeText(const ConsumeBracket& bracket);
  // "2.5%" for 250.
  static std::string RateText(const ConsumeBracket& bracket);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ConsumeBracket& bracket) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  NodePtr band_;
};

class ActGoldConsumeView : public ActBaseView {
 public:
  ActGoldConsumeView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActGoldConsumeView() override;

  static std::vector<ConsumeBracket> Brackets();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
