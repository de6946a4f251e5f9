// The charge-threshold page (act 107): a tier becomes claimable once the gold charged during the activity reaches it,
// and each is claimed once. Amounts show in money units.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_107_View : public ActBaseView {
 public:
  Act_107_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_107_View() override;

  // The amount and progress of a tier, as its row writes them.
  static std::string TierText(int64_t paycount, int64_t pay_money);

 private:
  struct Ui;

  void InitView() override;
  void ShowIndexView() override { RefreshView({}); }
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
