// The drop tab's pages: the gold bosses with their spawn points, the devil bosses with their kills of a day, the
// world bosses with their damage ranking, and the mystical scrolls; and the merge tab's world bosses of merged servers.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class GoldBossView : public SubView {
 public:
  GoldBossView();
  ~GoldBossView() override;

  // The most owner and fighter rewards of a day, with what the role's privilege cards add.
  struct Maxima {
    int owner = 0, joiner = 0;
  };
  static Maxima AwardMaxima();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { select_index_ = 1; }

  void FlushRich();

  Built<Ui> ui_{this};
  int select_index_ = 1;
  bool jump_ = true;
};

class MoyuBossView : public SubView {
 public:
  MoyuBossView();
  ~MoyuBossView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void FlushRich();
  void OnButton();

  Built<Ui> ui_{this};
};

}  // namespace tavo
