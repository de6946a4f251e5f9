// The card draws of act 106: every privilege card has its tab and a daily number of draws, more for the card's
// holders; two options each make a fixed number of draws for a price. The page shows the allowance and the holders'
// extra in pictures, the prizes on show, the draws left today, the two options and the time left.
#pragma once

#include <memory>
#include <vector>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_106_View : public ActBaseView {
 public:
  Act_106_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_106_View() override;

  // The card entry of a card type; an empty record without one.
  static const Value& CardOf(int card_type);
  // The card type whose entry is named so, first in configuration order; 1 when none is.
  static int CardTypeOf(std::string_view tab_name);
  // Today's draws left with the card, never below 0; a card without a record has none.
  static int64_t DrawsLeft(int card_type, bool holder);
  // The pictures of the allowance sentence.
  static std::vector<std::string> AllowancePictures(int card_type);
  int CardType() const { return card_type_; }
  void OnBtn(int option);

 private:
  struct Ui;

  void InitView() override;
  void ShowIndexView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void CreateAwardList();
  void FlushRich();

  std::unique_ptr<Ui> ui_;
  int card_type_ = 1;
};

}  // namespace tavo
