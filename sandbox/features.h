// The table of the sandbox's features.
#pragma once

namespace tavo::sandbox {

class GameServer;

void InstallFeatures(GameServer& server);

}  // namespace tavo::sandbox
