// The boss hall: five tabs of boss pages in the common frame, and the strip of devil tokens.
#pragma once

#include <memory>

#include "game/common/base_view.h"

namespace tavo {

class CircleBossView;

class NewlyBossView : public BaseView {
 public:
  NewlyBossView();
  ~NewlyBossView() override;

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { timer_.Cancel(); }
  // The countdown to the next token.
  void FlushTimer();

  Handle timer_;
  std::unique_ptr<CircleBossView> circle_boss_;
};

}  // namespace tavo
