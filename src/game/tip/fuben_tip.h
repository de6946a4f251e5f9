// The overlay of a team dungeon's layer: its awards, the kills of the turn and the turn's countdown. It follows the
// dungeon from layer to layer and closes when the player leaves it.
#pragma once

#include <vector>

#include "config/award.h"
#include "game/common/base_view.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

struct KillCount {
  int monster = 0;  // Killed.
  int monsterMaxCount = 0;
  int type = 0;
};

class MutilFubenRender : public Render<KillCount> {
 protected:
  void OnFlush(const KillCount& count) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class FubenTip : public BaseView {
 public:
  enum TYPE { MUTIL_FUBEN = 2 };
  static constexpr int kMostCells = 5;

  FubenTip();
  ~FubenTip() override;

  void SetData(std::vector<Award> awards, int boss_num, int tip_type, int time);
  // Starts the turn's countdown; nothing for no time.
  void FlushTimee(int seconds);
  void FlushBossNum(int killed);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { cd_key_ = {}; }
  void OnFlush(const FlushParams& params) override;
  void OnSceneChange(int scene_id);
  void OnFirstFloorResult(int result);

  std::vector<Award> awards_;
  int boss_num_ = 0;
  int tip_type_ = 0;
  int time_ = 0;
  Handle cd_key_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
