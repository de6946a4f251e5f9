// The charge lucky-bag page (act 72): a row of bags, each opened by charging on a number of days; for the selected
// bag its rewards, days, showpiece and claim area.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

struct LuckyBagRow;

class Act_72_View : public ActBaseView {
 public:
  Act_72_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_72_View() override;

  // The bag that a refresh selects, from 0: the first unclaimed, else the last.
  static int GetJumpToPage(const std::vector<LuckyBagRow>& bags);
  // The number of the last reached bag, from 1; 0 for none.
  static int LastReached(const std::vector<LuckyBagRow>& bags);
  int SelectedBag() const { return select_index_; }

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void OnSelectCallBack(int index);
  void FlushAward(int index);
  void OnClickLingquHandler();

  std::unique_ptr<Ui> ui_;
  int select_index_ = 0;
};

}  // namespace tavo
