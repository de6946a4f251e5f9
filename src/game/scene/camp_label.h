// What the names of those who fight in a camp carry in the arena and on the ice-and-fire battlefield.
#pragma once

#include <optional>

#include "gameui/board/board_entry.h"

namespace tavo {

// The camp's colour, and its name in brackets if it has one. Nothing in any other scene.
std::optional<BoardText> CampLabel(int scene_id, int64_t camp);

}  // namespace tavo
