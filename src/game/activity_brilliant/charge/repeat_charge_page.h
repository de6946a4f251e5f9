// The repeat-charge page (act 14): one reward, claimed again each time today's charge covers one more step.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_14_View : public ActBaseView {
 public:
  Act_14_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_14_View() override;

 private:
  struct Ui;

  void InitView() override;
  void AddActCommonClickEventListener() override;
  void RefreshView(const Value& params) override;
  static void OnClickActChargeHandler();
  static void OnClickActChargeRewardHandler();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
