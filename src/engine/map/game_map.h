// The map of a scene: it holds the zones, finds paths, moves the camera and draws the terrain.
#pragma once

#include <functional>
#include <map>

#include "engine/map/path_finder.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace tavo {

class GameMap : public Node {
 public:
  // The terrain is cut into square pictures, counted from the bottom-left corner of the map.
  static constexpr int kPictureSize = 512;
  using PictureCallback = std::function<void(SpriteFrame)>;
  using PictureLoader = std::function<Handle(int column, int row, PictureCallback done)>;

  // An empty map in the scene's GRQ_TERRAIN group.
  static std::shared_ptr<GameMap> create(GameScene& scene);
  explicit GameMap(GameScene& scene) : game_scene_(scene) {}

  std::string_view getDescription() const override { return "GameMap"; }

  // A missing or malformed file is reported, and leaves the map without tiles.
  bool load(const std::string& path);
  // Only the pictures near the view are asked for and kept.
  void setPictureLoader(PictureLoader loader) { load_picture_ = std::move(loader); }
  // A small picture of the whole map, shown wherever the terrain has not arrived yet.
  void setOverview(SpriteFrame overview) { overview_ = std::move(overview); }

  // The camera stops short of showing what lies beyond the map's edge.
  void setViewCenterPoint(Vec2 point);
  void setCameraScale(float scale);

  int getLogicWidth() const { return zones_.width(); }
  int getLogicHeight() const { return zones_.height(); }

  const ZoneGrid& getZones() const { return zones_; }
  std::optional<int> getZoneInfo(Tile tile) const { return zones_.get(tile); }
  // The zone in the file, whatever overrides it.
  std::optional<int> getLoadedZoneInfo(Tile tile) const { return loaded_zones_.get(tile); }
  // Overrides a tile's zone until it is reset to the one in the file.
  void setZoneInfo(Tile tile, int zone) { zones_.set(tile, zone); }
  void resetZoneInfo(Tile tile);

  // Every tile, `from` first: with fewer than two there is nowhere to go. See PathFinder::find.
  std::vector<Tile> findPath(Tile from, Tile to, int range) { return path_finder_.find(zones_, from, to, range); }

 protected:
  void draw(Renderer& renderer) override;

 private:
  struct Picture {
    SpriteFrame frame;
    Handle load;
  };

  void placeCamera();
  void loadPicturesAround(const Rect& view);

  GameScene& game_scene_;
  ZoneGrid loaded_zones_;
  ZoneGrid zones_;
  PathFinder path_finder_;
  std::optional<Vec2> view_center_;
  PictureLoader load_picture_;
  std::map<std::pair<int, int>, Picture> pictures_;  // By column and row.
  SpriteFrame overview_;
};

}  // namespace tavo
