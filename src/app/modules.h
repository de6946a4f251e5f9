// Every module of the game, in the order they are built. They are deleted in reverse.
#pragma once

#include "preload/player_task.h"

namespace tavo {

std::span<const ModuleFactory> CoreModules();
std::span<const ModuleFactory> GameModules();

}  // namespace tavo
