// One reward in an NPC dialog: an item cell, with the count or the item's order below it.
#pragma once

#include "gameui/widgets/base_render.h"

namespace tavo {

class BaseCell;
class XText;

struct NpcReward {
  int reward_type = 0;  // a tagAwardType
  int id = 0;
  int count = 0;
  std::optional<int> is_bind;  // 1 when absent
  bool is_show_lv = false;     // the label gives the item's order in place of the count
};

class NpcRewardRender : public Render<NpcReward> {
 public:
  explicit NpcRewardRender(float size = 110, bool with_label = true);
  ~NpcRewardRender() override;

  const BaseCell& GetCell() const { return *cell_; }

 private:
  void CreateChildCallBack() override;
  void OnFlush(const NpcReward& reward) override;

  float size_;
  bool with_label_;
  std::unique_ptr<BaseCell> cell_;
  NodeRef<XText> label_;
};

// The smaller form, with the cell alone.
class SpecialNpcRewardRender : public NpcRewardRender {
 public:
  SpecialNpcRewardRender() : NpcRewardRender(90, false) {}
};

}  // namespace tavo
