// The grade ladder of act 104: one grade on sale a day until the day ends, the next unlocked by buying it, and each
// bought grade's return reward to claim.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

struct LadderGrade;

class Act_104_View : public ActBaseView {
 public:
  Act_104_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_104_View() override;

  // The state line of a grade, as markup, when it shows no countdown.
  static std::string StateText(const LadderGrade& grade);

 private:
  struct Ui;

  void InitView() override;
  void ShowIndexView() override { RefreshView({}); }
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
