#include "sandbox/features.h"

// Declares and calls `void Install<Name>(GameServer&)` of the feature's file in sandbox/features/.
#define FEATURE(Name)              \
  void Install##Name(GameServer&); \
  Install##Name(server)

namespace tavo::sandbox {

// Hooks run in this order, so a feature stands after those whose messages the client needs first.
void InstallFeatures(GameServer& server) {
  FEATURE(Heartbeat);
  FEATURE(BasicGm);
  FEATURE(RoleLevel);
  FEATURE(Login);
  FEATURE(World);
  FEATURE(Calendar);
  FEATURE(Settings);
  FEATURE(Skills);
  FEATURE(Bag);
  FEATURE(Equip);
  FEATURE(Supplies);
  FEATURE(Combat);
  FEATURE(Loot);
  FEATURE(Revive);
  FEATURE(Boss);
  FEATURE(Store);
  FEATURE(Tasks);
}

}  // namespace tavo::sandbox
