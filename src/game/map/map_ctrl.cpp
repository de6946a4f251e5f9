#include "game/map/map_ctrl.h"

#include "game/common/hud_tracker.h"
#include "protocolcommon/protocol/protocol_213_task.h"

namespace tavo {

MapCtrl::MapCtrl() : view_(std::make_unique<MainMapView>()) {
  Own(HudTracker::BossLabels().Add(10, [](int scene_id) { return std::optional(MapData::GetMapBossList(scene_id)); }));
  // A server may send these, but doors and NPCs always come from the scenes' tables.
  RegisterProtocol<SCDoorConfig>([] {});
  RegisterProtocol<SCNpcConfig>([] {});
}

MapCtrl::~MapCtrl() = default;

}  // namespace tavo
