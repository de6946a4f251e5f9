// A home server and its cross server: the cross server holds the roles of the home server's accounts while they
// visit, under the same ids.
#pragma once

namespace tavo::sandbox {

class GameServer;

void LinkCrossServer(GameServer& home, GameServer& cross);
// Null where there is none.
GameServer* CrossServerOf(GameServer& home);
GameServer* HomeServerOf(GameServer& cross);

}  // namespace tavo::sandbox
