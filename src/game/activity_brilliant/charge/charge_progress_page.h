// The charge-progress page (act 69): a ladder of charge grades worked through one at a time. It shows the current
// grade's rewards and showpiece, the gold charged against the grade's amount, and a button that claims or charges.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_69_View : public ActBaseView {
 public:
  Act_69_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_69_View() override;

  // The grade shown: the current one while it exists, else the last; 0 for none.
  static int ShownGrade();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void OnClickLingquHandler();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
