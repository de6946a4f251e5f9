// The consumption-tier page (act 28): the tiers of the act's consumption total, each claimed once it is reached.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_28_View : public ActBaseView {
 public:
  Act_28_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_28_View() override;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
