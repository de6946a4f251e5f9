/*
 * Keeps the zones of a scene's map, aims the camera and shows the terrain as it arrives. A new
 * centre or scale goes through placeCamera, which holds the view on the map, then drops far
 * pictures and asks for near ones. Setting a loader asks for nothing by itself; that waits for the
 * next placing of the camera.
 */
#include "engine/map/game_map.h"

#include "base/log.h"
#include "engine/asset_source.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/map/map_plan.h"
#include "engine/renderer.h"

namespace tavo {
namespace {

// Pictures are asked for before they come into view, and dropped only well after they have left it.
constexpr float kLoadMargin = 192;
// Has to exceed kLoadMargin, or pictures in the outer band would be dropped and asked for again at
// every move.
constexpr float kKeepMargin = 640;

using PictureKey = std::pair<int, int>;

Rect Widened(const Rect& rect, float margin) {
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect AreaOf(PictureKey key) {
  constexpr int kSize = GameMap::kPictureSize;
  return Rect(key.first * kSize, key.second * kSize, kSize, kSize);
}

// An area from x = 500 to 1100 touches columns 0, 1 and 2. The casts round towards zero, which is
// down only for coordinates that are not negative, so callers clip the area to the map first.
void ForPicturesIn(const Rect& area, const auto& visit) {
  if (area.IsEmpty()) return;
  constexpr int kSize = GameMap::kPictureSize;
  for (int row = static_cast<int>(area.y) / kSize; row * kSize < area.Top(); ++row) {
    for (int column = static_cast<int>(area.x) / kSize; column * kSize < area.Right(); ++column) {
      visit(PictureKey(column, row));
    }
  }
}

// Whole pixels keep the terrain sharp.
float CenterWithin(float wanted, float view_length, float map_length) {
  // Tested first because std::clamp needs bounds that do not cross. With a view of 800 on a map of
  // 2000 the centre stays between 400 and 1600.
  if (map_length <= view_length) return std::round(map_length / 2);
  return std::round(std::clamp(wanted, view_length / 2, map_length - view_length / 2));
}

}  // namespace

std::shared_ptr<GameMap> GameMap::create(GameScene& scene) {
  return scene.addChildToRenderGroup(std::make_shared<GameMap>(scene), GRQ_TERRAIN);
}

bool GameMap::load(const std::string& path) {
  AssetSource* const source = Director::getInstance().getAssetSource();
  const std::optional<std::string> text = source ? source->loadFile(path) : std::nullopt;
  if (!text) ErrorLog("cannot read the map {}", path);
  std::optional<MapPlan> plan = text ? MapPlan::parse(*text, path) : std::nullopt;
  if (!plan) return false;
  // Two equal copies: overrides change zones_ alone, and resetZoneInfo restores from the other. A
  // failed load returns before this and changes neither.
  zones_ = loaded_zones_ = std::move(plan->zones);
  setContentSize(Size(plan->pixel_width, plan->pixel_height));
  return true;
}

void GameMap::resetZoneInfo(Tile tile) {
  if (const std::optional<int> zone = loaded_zones_.get(tile)) zones_.set(tile, *zone);
}

void GameMap::setViewCenterPoint(Vec2 point) {
  // Kept as it was asked for, not as corrected, so that a change of scale starts again from the
  // wanted point.
  view_center_ = point;
  placeCamera();
}

void GameMap::setCameraScale(float scale) {
  game_scene_.setCameraScale(scale);
  placeCamera();
}

void GameMap::placeCamera() {
  if (!view_center_) return;
  // How much of the map is in view: 1280 across at scale 2 shows 640 of it.
  const Size view = game_scene_.getViewRect().Extent() * (1 / game_scene_.getCameraScale());
  const Size map = getContentSize();
  const Vec2 center(CenterWithin(view_center_->x, view.width, map.width),
                    CenterWithin(view_center_->y, view.height, map.height));
  game_scene_.setCameraCenter(center);
  loadPicturesAround({center - view.Center(), view});
}

void GameMap::loadPicturesAround(const Rect& view) {
  if (!load_picture_) return;
  const Rect kept = Widened(view, kKeepMargin);
  std::erase_if(pictures_, [&](const auto& entry) { return !AreaOf(entry.first).Intersects(kept); });
  // The view goes first, so visible pictures are asked for before those in the margin.
  for (const Rect& area : {view, Widened(view, kLoadMargin)}) {
    ForPicturesIn(area.Intersection(getContentRect()), [this](PictureKey key) {
      const auto [entry, is_new] = pictures_.try_emplace(key);
      if (!is_new) return;
      Picture& picture = entry->second;
      // The entry exists before the loader runs, and std::map does not move its entries, so the
      // reference holds while others are added.
      picture.load = load_picture_(key.first, key.second, [&picture](SpriteFrame frame) { picture.frame = frame; });
    });
  }
}

void GameMap::draw(Renderer& renderer) {
  // Stretching the overview is slow without a GPU, so it is left out when nothing of it would show.
  bool covered = true;
  ForPicturesIn(renderer.getVisibleRect().Intersection(getContentRect()), [&](PictureKey key) {
    const auto found = pictures_.find(key);
    // An entry without a frame has been asked for but has not arrived.
    covered = covered && found != pictures_.end() && found->second.frame;
  });
  if (!covered) renderer.drawFrame(overview_, getContentRect());
  for (const auto& [key, picture] : pictures_) {
    renderer.drawFrame(picture.frame, {AreaOf(key).Origin(), picture.frame.size()});
  }
}

}  // namespace tavo
