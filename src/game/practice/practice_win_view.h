// The win panel: what a won dungeon paid, and a count of seconds after which the dungeon is left.
#pragma once

#include <functional>
#include <vector>

#include "config/award.h"
#include "game/common/base_view.h"

namespace tavo {

class PracticeWinView : public BaseView {
 public:
  PracticeWinView();
  ~PracticeWinView() override;

  // A panel that still waits calls its own `done` first.
  void SetData(std::vector<Award> awards, int seconds, std::function<void()> done);
  int SecondsLeft() const { return left_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void Tick();
  // Calls `done` if it has not been called, then closes.
  void Finish();
  void CallDone();

  Built<Ui> ui_{this};
  std::vector<Award> awards_;
  int seconds_ = 0;
  int left_ = 0;
  std::function<void()> done_;
  Handle timer_;
};

}  // namespace tavo
