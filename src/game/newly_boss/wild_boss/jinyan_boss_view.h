// The experience boss: a window of at most four of its layers, the chosen layer's boss, the challenges left today
// and its cost, and one button that challenges the next layer or enters one already passed.
#pragma once

#include "config/boss_cfg.h"
#include "game/common/sub_view.h"

namespace tavo {

class JinyanBossView : public SubView {
 public:
  JinyanBossView();
  ~JinyanBossView() override;

  // A layer with its number, from 1.
  struct Layer {
    const DiGongExpBossTable::Layer* cfg = nullptr;
    int index = 0;
  };
  // The layers that the page shows: from min(passed, layers − 3) on, and those within two circles of the role's;
  // at most four, and the next layer always among them.
  static std::vector<Layer> LayerWindow(int old_layer, int role_circle);
  // Challenges left today, with the activity's extra ones.
  static int ChallengesLeft();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void FlushList();
  void FlushTipText();
  void FlushPhaseNum();
  void OnList(const Layer& layer, int index);
  void OnBtn();

  Built<Ui> ui_{this};
  std::optional<Layer> select_data_;
  int select_position_ = 0;
};

}  // namespace tavo
