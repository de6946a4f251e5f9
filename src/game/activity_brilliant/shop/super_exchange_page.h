// The super exchange of act 65: goods exchanged for a currency or an item, three to a line, each within the player's
// and the server's limits, and a line of what the player holds of the first offer's price. It follows the bag.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_65_View : public ActBaseView {
 public:
  Act_65_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_65_View() override;

  // "当前拥有：" and what the player holds of the first offer's price.
  static std::string HoldingLine();

 private:
  struct Ui;

  void InitView() override;
  void ShowIndexView() override;
  void RefreshView(const Value& /*params*/) override { FlushShow(); }
  void ItemDataListChangeCallback();
  void FlushShow();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
