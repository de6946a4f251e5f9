// The classic bosses of act 51: groups of field bosses, one group a page, each boss with its model, name and scene
// and either a killed stamp or a way to the boss hall; below, the group's reward and its claim, arrows to turn the
// pages and the time left.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/activity_brilliant/act_base_view.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/model_animate.h"

namespace tavo {

struct ClassicBoss {
  int id = 0;
  std::string name;
  std::string scene_name;
  int sign = 0;  // 1 killed
};

struct ClassicBossGroup {
  std::vector<ClassicBoss> bosses;
  int boss_num = 0;
  int awake_sign = 0;
  // The reward is claimable: not taken, and bosses 1 and 2 killed.
  bool Claimable() const;
};

class BossIconItemRender : public Render<ClassicBoss> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const ClassicBoss& boss) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::unique_ptr<ModelAnimate> model_;
  NodePtr stamp_;
};

class BossListItemRender : public Render<ClassicBossGroup> {
 private:
  void OnFlush(const ClassicBossGroup& group) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseGrid<BossIconItemRender> bosses_;
};

class ClassicBossView : public ActBaseView {
 public:
  ClassicBossView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ClassicBossView() override;

  // Every configured group with the record's flags; what the record does not cover is not killed, not rewarded.
  static std::vector<ClassicBossGroup> PageList();
  // 1-based.
  int CurrentPage() const;
  void TurnPage(int step);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void UpdateBtnState();
  void UpdateSpareTime();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
