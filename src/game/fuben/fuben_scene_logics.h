// The rules of the ordinary dungeons, of those that swap windows for a panel of their own, and of the team dungeon.
#pragma once

#include <vector>

#include "config/fuben_cfg.h"
#include "game/scene/logic/fb_scene_logic.h"

namespace tavo {

// An ordinary dungeon.
class FbSceneLogic : public BaseFbLogic {
 public:
  void Enter(int old_scene_type, int new_scene_type) override;
  void Out(int old_scene_type, int new_scene_type) override;

  // In the guild's forbidden area, walks the player to the next target.
  void AutoMoveFight() const override;
};

// The experience dungeon, the purgatory and the tower each swap the window they were entered from for a panel of
// their own, and may show a reward on the way out.
class PanelFubenLogic : public BaseFbLogic {
 public:
  // Null for any other FubenType.
  static std::unique_ptr<PanelFubenLogic> Create(int fuben_type);

  void Enter(int old_scene_type, int new_scene_type) override;
  void Out(int old_scene_type, int new_scene_type) override;

 private:
  struct Windows;
  const Windows* windows_ = nullptr;
};

// The team dungeon: floors against the clock, the first of them in turns.
class FubenMutilLogic : public BaseFbLogic {
 public:
  void Enter(int old_scene_type, int new_scene_type) override;
  void Out(int old_scene_type, int new_scene_type) override;

  int GetSecondsLeft() const { return total_secs_; }

 private:
  void Tick();
  void OnTurnFailed();

  int total_secs_ = 0;
  std::optional<int> turns_secs_;
  int cur_turn_ = 1;
  bool stop_sub_ = false;  // the turn has run out, and the floor's time stands still
  HandleSet while_inside_;
};

// The tower-defence dungeon: its panel shows while the role is inside, and the dungeon suggests what to place
// first and where, which the panel uses up.
class TafangFbLogic : public FbSceneLogic {
 public:
  void Enter(int old_scene_type, int new_scene_type) override;
  void Out(int old_scene_type, int new_scene_type) override;

  std::vector<TafangTable::Guide>& GetGuideT() { return guide_; }
  std::vector<TafangTable::Tile>& GetAutoPlacePosT() { return places_; }

 private:
  std::vector<TafangTable::Guide> guide_;
  std::vector<TafangTable::Tile> places_;
};

namespace FubenSceneLogics {
// The logic of a dungeon; null outside dungeons.
std::unique_ptr<BaseSceneLogic> Make(const SceneLogic::SceneKind& kind);
}  // namespace FubenSceneLogics

}  // namespace tavo
