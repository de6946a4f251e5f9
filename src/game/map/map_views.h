// The map window: the small map of the scene, and the teleport list.
#pragma once

#include <optional>

#include "base/tile.h"
#include "game/common/sub_view.h"

namespace tavo {

// The two name boxes of the map page, which are also its flush keys.
enum class MapViewCheckKey { Npc = 1, Other = 2 };

// The scene as a small map: the role, its path, NPCs, doors, monsters, bosses and hostile guild members. A tap walks
// there; three buttons reach the service NPCs, two use the transfer stones.
class MapView : public SubView {
 public:
  static constexpr float DEF_WIDTH = 820;
  static constexpr float DEF_HEIGHT = 625;

  MapView();
  ~MapView() override;

  // Between a tile and a point of the map area; (-1, -1) while the picture or the scene has no size.
  Vec2 PositionChangeToLittle(float x, float y) const;
  Tile PositionChangeToScene(float x, float y) const;
  // The top edge of the map's picture in the map area.
  std::optional<float> PictureTop() const;

  // Kept for the whole run, as the player left them.
  bool IsChecked(MapViewCheckKey key) const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;

  void CreateMapLayout();
  void CreateCheckBox(const char* layout, MapViewCheckKey key);
  void FlushAll();
  void FlushOpen();
  void OnPictureLoaded();
  void FlushNpcMarks();
  void FlushDoorMarks();
  void OnFlushMapMark();
  void SpreadNames();
  void SetMapMainRoleImg();
  void FlushPath();
  void LayoutOnClick(Vec2 world_point);
  void OnClickDeliver(int npc_id);
  void CheckUseStone(int item_id);
  void FlushStoneTexts();
  void FlushCrossServer();

  Built<Ui> ui_{this};
  std::map<MapViewCheckKey, bool> checked_{{MapViewCheckKey::Npc, false}, {MapViewCheckKey::Other, true}};
  std::map<int, double> boss_refresh_;  // by label, what the boss records said last
};

// The teleport destinations, by area.
class DeliveryView : public SubView {
 public:
  DeliveryView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;

  Built<Ui> ui_{this};
};

class MainMapView : public BaseView {
 public:
  MainMapView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  MapView map_page_;
  DeliveryView delivery_page_;
};

}  // namespace tavo
