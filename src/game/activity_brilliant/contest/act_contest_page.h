// What the two daily contest pages share (acts CZZF and XFZF): the personal rewards claimed on reaching their amount,
// the own rank and amount, the description tip, the time left, and the places with their holders and prizes.
#pragma once

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/act_id.h"

namespace tavo {

class ActContestPage : public ActBaseView {
 public:
  ~ActContestPage() override;

  // The own rank as the page writes it: the number, or the unranked text for 0.
  static std::string RankText(int rank);

 protected:
  ActContestPage(ActivityBrilliantView& window, NodePtr panel, int act_id, ACT_ID contest);

  void InitView() override;
  void RefreshView(const Value& params) override;

  struct Ui;
  ACT_ID contest_;
  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
