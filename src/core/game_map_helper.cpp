/*
 * Swaps the map on a scene change and steers its view. ChangeScene builds the new map and marks it
 * as loading; until OnLoadingSceneQuit clears that mark, view points are only remembered, and then
 * the last one is applied. Pictures are loaded asynchronously and handed to the map as they
 * arrive.
 */
#include "core/game_map_helper.h"

#include <utility>

#include "base/lookup.h"
#include "config/scene_config.h"
#include "core/render_unit.h"
#include "engine/texture_cache.h"
#include "game/common/game_vo_manager.h"
#include "host/resource_mgr.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kDefaultOverviewId = 1;

std::string OverviewPath(int scene_id) {
  // A scene that is not listed, or has no res_id, falls back to the default overview.
  const SceneListEntry* scene = FindIn(Config(Config_scenelist), scene_id);
  return ResPath::GetGameSmallMapPath(scene ? scene->res_id.value_or(kDefaultOverviewId) : kDefaultOverviewId);
}

// The map alone keeps the picture, so that it is freed as soon as the view has moved on.
Handle LoadMapPicture(const std::string& path, GameMap::PictureCallback done) {
  return ResourceMgr::getInstance().asyncLoadTexture(path, [done](const std::string& loaded, bool ok) {
    if (!ok) return;
    TextureCache& cache = TextureCache::getInstance();
    done(cache.getFrame(loaded));
    cache.removePicture(loaded);
  });
}

}  // namespace

GameMapHelper::~GameMapHelper() { DropMap(); }

void GameMapHelper::DropMap() {
  // The member is emptied before the old map leaves its parent, so nothing reached from that call
  // finds it here.
  if (game_map_) std::exchange(game_map_, nullptr)->removeFromParent();
}

void GameMapHelper::ChangeScene(int scene_id) {
  is_map_loading_ = true;
  DropMap();
  game_map_ = GameMap::create(HandleRenderUnit().GetCoreScene());
  if (!game_map_->load(ResPath::GetGameMapConfigPath(scene_id))) return;
  // The callback has a bare pointer to the map, so the map itself holds the request's handle.
  game_map_->hold(LoadMapPicture(OverviewPath(scene_id),
                                 [map = game_map_.get()](SpriteFrame frame) { map->setOverview(std::move(frame)); }));
  game_map_->setPictureLoader([scene_id](int column, int row, GameMap::PictureCallback done) {
    return LoadMapPicture(ResPath::GetSceneMapPath(scene_id, column, row), std::move(done));
  });
}

void GameMapHelper::OnLoadingSceneQuit() {
  // While the loader is still busy the map stays marked as loading, so this has to be called again
  // later.
  if (is_loader_busy_ && is_loader_busy_()) return;
  is_map_loading_ = false;
  setViewCenterPoint(view_cneter_pos_);
}

void GameMapHelper::setViewCenterPoint(Vec2 point) {
  if (!game_map_) return;
  view_cneter_pos_ = point;
  if (!is_map_loading_) game_map_->setViewCenterPoint(point);
}

void GameMapHelper::ResetViewCenterPoint() {
  const MainRoleVo& vo = GameVoManager::Instance().GetMainRoleVo();
  // A zero in either coordinate counts as no position, and the view stays where it is.
  if (vo.pos_x == 0 || vo.pos_y == 0) return;
  setViewCenterPoint(RenderUnit::LogicToWorld({vo.pos_x, vo.pos_y}) + Vec2(0, COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
}

void GameMapHelper::SetCameraScale(float scale) {
  if (scale == camera_scale_ || !game_map_) return;
  camera_scale_ = scale;
  game_map_->setCameraScale(scale);
  // The centre is set again so that the view is placed under the new scale.
  setViewCenterPoint(view_cneter_pos_);
}

bool GameMapHelper::IsBlock(Tile tile) {
  const GameMap* map = Instance().GetGameMap();
  return map && map->getZoneInfo(tile) == ZONE_TYPE_BLOCK;
}

}  // namespace tavo
