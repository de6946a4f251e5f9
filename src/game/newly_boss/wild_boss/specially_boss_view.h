// The personal boss dungeons as boss cards: each with its state, cooldown and tag, the selected one's drops, and the
// entry. One page serves the ordinary dungeons of the wild tab and the merged servers' of the merge tab.
#pragma once

#include "game/boss/boss_data.h"
#include "game/common/sub_view.h"

namespace tavo {

class SpeciallyBossView : public SubView2 {
 public:
  SpeciallyBossView();
  ~SpeciallyBossView() override;

  // 2 on the merge tab's node, else 1.
  int ExclusiveType() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  void OnSelect(const PersonalBossEntry& row);
  void OnBtn();

  Built<Ui> ui_{this};
};

}  // namespace tavo
