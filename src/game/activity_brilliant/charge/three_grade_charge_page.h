// The three-grade charge page (act 73): a tab for each charge grade; a grade has three day rewards, earned by
// charging its amount on one, two and three days, and a free reward that the third day also earns.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

struct ThreeGradeRow;

class Act_73_View : public ActBaseView {
 public:
  Act_73_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_73_View() override;

  // The day reward that today's charge works on: the next day while today is not charged yet.
  static int TodayOf(const ThreeGradeRow& row);
  int ChosenTab() const { return tab_; }

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void SelectTabCallback(int tab);
  void UpdateTabIsRemind();

  std::unique_ptr<Ui> ui_;
  int tab_ = 1;
};

}  // namespace tavo
