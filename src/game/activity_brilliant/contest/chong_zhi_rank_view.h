// The charge ranking (act CZRANK): the places by gold charged during the activity with their prizes, the
// participation reward after them, the own rank and today's charge. A change of the role's gold redraws the page.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class ChongZhiRankView : public ActBaseView {
 public:
  ChongZhiRankView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ChongZhiRankView() override;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
