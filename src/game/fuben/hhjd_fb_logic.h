// The first scene of the guild's forbidden area: three areas behind barriers that open stage by stage.
#pragma once

#include "base/tile.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_scene_logics.h"

namespace tavo {

class HhjdFbLogic : public FbSceneLogic {
 public:
  // Also starts the watch, which keeps the award panel and counts the player out of the second scene.
  HhjdFbLogic();

  void Enter(int old_scene_type, int new_scene_type) override;
  void Out(int old_scene_type, int new_scene_type) override;
  void Update(double now, double elapsed) override;

  // A diagonal band, two tiles thick, for an area's x1, y1, x2, y2.
  static std::vector<Tile> BarrierTiles(const std::array<int, 4>& area);
  // The band across the top of the screen that counts the seconds until the second scene sends the player out.
  static void ShowCountOut(int seconds);

 private:
  void SetHhjdAreaState(HHJD_AREA_STATE stage);
  void ApplyBarriers() const;
  static void RemoveDecorations(int up_to_area);

  HHJD_AREA_STATE hhjd_area_state_ = HHJD_AREA_STATE::WAIT;
  double monster_speak_last_time_ = 0;
};

}  // namespace tavo
