// The worship page of the castle siege's window: the city lord in the leader's reward outfit, the shares of despise
// and worship, the record, and the two buttons.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class WorshipView : public SubView {
 public:
  WorshipView();

 private:
  struct Ui;

  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void FlushRecords();
  // The times left, the multiple, the day's gain and what a refresh costs.
  void FlushOwn();
  void FlushLeader();
  void FlushShares();

  Built<Ui> ui_{this};
};

}  // namespace tavo
