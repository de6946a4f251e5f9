// The single-charge page (act 47): tiers of single-charge amounts; every single charge in a tier's range earns one
// claim of its rewards, up to the tier's number of claims.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_47_View : public ActBaseView {
 public:
  Act_47_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_47_View() override;

  // The range of `show_money` as pictures: the lead, the low end, the minus, the high end and the unit.
  static std::vector<std::string> RangePictures(const Value& show_money);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
