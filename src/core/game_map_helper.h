// Owns the current scene's map and its camera, which it holds still while the scene loads.
#pragma once

#include "base/singleton.h"
#include "engine/map/game_map.h"

namespace tavo {

class GameMapHelper : public Singleton<GameMapHelper> {
 public:
  ~GameMapHelper();

  // Null before the first scene. It is replaced at every scene change, so nobody keeps it.
  GameMap* GetGameMap() const { return game_map_.get(); }
  void ChangeScene(int scene_id);

  // Supplied by the scene loader: whether a load is under way.
  void SetLoadingQuery(std::function<bool()> is_loading) { is_loader_busy_ = std::move(is_loading); }
  // Lets the camera go, unless the loader is still busy.
  void OnLoadingSceneQuit();

  void setViewCenterPoint(Vec2 point);
  Vec2 GetViewCenterPoint() const { return view_cneter_pos_; }
  // Centres on the tile in the main role's record.
  void ResetViewCenterPoint();
  void SetCameraScale(float scale);
  float GetCameraScale() const { return camera_scale_; }

  // Whether the tile's zone is exactly ZONE_TYPE_BLOCK. False without a map, and off it.
  static bool IsBlock(Tile tile);

 private:
  void DropMap();

  std::shared_ptr<GameMap> game_map_;
  std::function<bool()> is_loader_busy_;
  float camera_scale_ = 1;
  bool is_map_loading_ = false;
  Vec2 view_cneter_pos_;
};

inline GameMapHelper& HandleGameMapHandler() { return GameMapHelper::Instance(); }

}  // namespace tavo
