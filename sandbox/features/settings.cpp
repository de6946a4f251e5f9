// Keeps each role's option slots, the same on both servers.
#include "protocolcommon/protocol/protocol_210_setting.h"
#include "sandbox/game_server.h"
#include "sandbox/options.h"

namespace tavo::sandbox {

void InstallSettings(GameServer& server) {
  server.OnRoleEntered([](Role& role) {
    SCGameSetData message;
    for (const auto& [index, value] : role.State<Options>().slots) message.save_list.push_back({index, 1, value});
    role.Send(message);
  });
  // A role on the cross server keeps its own bar and options there, and brings back what it changed.
  server.OnRoleVisits([](Role& here, Role& home) { here.ShareState<Options>(home); });
  server.On<CSGameOptionsSaveReq>([](Role& role, const CSGameOptionsSaveReq& request) {
    for (const auto& [index, value] : request.save_list) role.State<Options>().slots[index] = value;
  });
}

}  // namespace tavo::sandbox
