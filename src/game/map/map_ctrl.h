// Owns the map's data and its window.
#pragma once

#include "game/common/base_controller.h"
#include "game/map/map_data.h"
#include "game/map/map_views.h"

namespace tavo {

class MapCtrl : public BaseController, public Singleton<MapCtrl> {
 public:
  MapCtrl();
  ~MapCtrl();

 private:
  MapData data_;
  std::unique_ptr<MainMapView> view_;
};

}  // namespace tavo
