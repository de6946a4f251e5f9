// The boss hall: five tabs of boss pages in the common frame, and the strip of devil tokens; and the panel of the
// bosses of the scene.
#pragma once

#include <memory>

#include "game/common/base_view.h"

namespace tavo {

class CircleBossView;
class SubView;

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
  std::vector<std::unique_ptr<SubView>> pages_;  // the other pages, each on its nodes
};

// The bosses of the scene the role is in, at the top of the screen: a name that walks there, and the time to its
// refresh. Those that are up come first.
class BossTipsView : public BaseView {
 public:
  BossTipsView();
  ~BossTipsView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
