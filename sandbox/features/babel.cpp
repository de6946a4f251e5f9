// The tower: the floors a role has cleared, sent when a role that has cleared any enters, and whenever they change.
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "sandbox/game_server.h"
#include "sandbox/tower.h"

namespace tavo::sandbox {
namespace {

void SendTower(Role& role) { role.Send(SCBabelData{.togguang_level = ClearedFloors(role)}); }

}  // namespace

void InstallBabel(GameServer& server) {
  // A role that has cleared nothing hears nothing, as the client counts none until the tower speaks.
  server.OnRoleEntered([](Role& role) {
    if (ClearedFloors(role) > 0) SendTower(role);
  });
  server.Gm("babel FLOORS", [](Role& role, const GmArgs& args) {
    role.State<TowerFloors>().cleared = static_cast<int>(std::max<int64_t>(args.Int(0), 0));
    SendTower(role);
  });
}

}  // namespace tavo::sandbox
