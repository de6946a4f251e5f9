// The consumption ranking (act XF): the places by gold consumed during the activity with their prizes and the
// participation reward, the own place and amount.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class XiaoFeiView : public ActBaseView {
 public:
  XiaoFeiView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~XiaoFeiView() override;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
