// The main role's portrait keys and the role's own small requests: renaming and seeking another role.
#include "config/scene_config.h"
#include "protocolcommon/protocol/protocol_231_role.h"
#include "sandbox/game_server.h"
#include "sandbox/role.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

// Three separate handlers work on the role: one keeps two keys in its state and sends no reply,
// one changes its name, and one tells where a named role stands.
struct PortraitKeys {
  int64_t big = 0;
  int64_t small = 0;
};

}  // namespace

void InstallPortrait(GameServer& server) {
  server.On<CSSetAvatarTimeStampReq>([](Role& role, const CSSetAvatarTimeStampReq& request) {
    role.State<PortraitKeys>() = {request.avatar_key_big, request.avatar_key_small};
  });
  server.On<CSRoleResetNameReq>([&server](Role& role, const CSRoleResetNameReq& request) {
    // An empty name is refused with the same result 1 as a name in use, and the reply's name is
    // then empty.
    const bool taken = request.name.empty() || server.FindRole(request.name) != nullptr;
    if (!taken) role.name = request.name;
    role.Send(SCRoleResetNameResult{.result = taken ? 1 : 0, .name = taken ? "" : request.name});
  });
  server.On<CSSeekRoleWhereReq>([&server](Role& role, const CSSeekRoleWhereReq& request) {
    SCSeekRoleWhereAck answer{.name = request.name};
    // For an unknown role or one without a session, the answer goes out with just the name filled
    // in.
    if (Role* sought = server.FindRole(request.name); sought && sought->GetSession()) {
      const Place& place = World::PlaceOf(*sought);
      const auto record = server.Tables().GetIfAny(kSceneTable, place.map.scene_id);
      // A scene without a record is named by its id in digits.
      answer.scene_name = record ? record->name : std::to_string(place.map.scene_id);
      answer.x = place.tile.x;
      answer.y = place.tile.y;
    }
    role.Send(answer);
  });
}

}  // namespace tavo::sandbox
