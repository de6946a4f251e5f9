// The grade purchase of act 68: packs on numbered tabs, each bought grade by grade. The chosen pack shows its next
// grade's awards, price, showcase and noble level; once its last grade is bought, that grade shows under a sold-out
// stamp with the button disabled.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_68_View : public ActBaseView {
 public:
  Act_68_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_68_View() override;

  // The noble tier and level pictures' numbers of a noble VIP level.
  static std::pair<int, int> NobleTierLevel(int zslv);
  // The award's item for a sex and profession: `id` is a number, or a table by sex + 1 and then by profession.
  static int AwardItemId(const Value& id, int sex, int prof);
  // The grade of pack p that is next to buy; 1 for a pack the data does not list.
  static int NextGrade(int pack);
  int SelectedPack() const { return index_; }

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void TabSelectCellBack(int tab);
  void FlushShow();
  void OnClickBuyHandler();

  std::unique_ptr<Ui> ui_;
  // The configuration as it was at the first refresh; none before, or when it had none.
  std::optional<Value> act_data_;
  bool read_ = false;
  int index_ = 1;
  int sex_ = 0;
  int prof_ = 0;
};

}  // namespace tavo
