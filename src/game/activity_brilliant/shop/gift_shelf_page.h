// The gift shelf of act 103: gift packs sold for real money, sorted by price, each with its former price struck
// through and the purchases left.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_103_View : public ActBaseView {
 public:
  Act_103_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_103_View() override;

 private:
  struct Ui;

  void InitView() override;
  void ShowIndexView() override { RefreshView({}); }
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
