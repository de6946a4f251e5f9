#include "game/map/map_ctrl.h"

#include "protocolcommon/protocol/protocol_213_task.h"

namespace tavo {

MapCtrl::MapCtrl() : view_(std::make_unique<MainMapView>()) {
  // A server may send these, but doors and NPCs always come from the scenes' tables.
  RegisterProtocol<SCDoorConfig>([] {});
  RegisterProtocol<SCNpcConfig>([] {});
}

MapCtrl::~MapCtrl() = default;

}  // namespace tavo
