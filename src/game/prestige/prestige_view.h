// The war drum's page: the level panel with the drum's title, its attributes now and next, the levels with their
// needs and the top three of the ranking; and the exchange panel, where tokens are exchanged for war soul.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class PrestigeView : public SubView {
 public:
  PrestigeView();
  ~PrestigeView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void BuildLevelPanel();
  void FlushValueBar();
  void FlushAttrLists();
  void ShowExchange(bool shown);
  void OnRankingNames();

  Built<Ui> ui_{this};
};

}  // namespace tavo
