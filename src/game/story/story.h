// The cutscene player.
#pragma once

namespace tavo {

class Story {
 public:
  // TODO(game/story): whether a large cutscene is playing.
  static bool GetIsStoring() { return false; }
  // TODO(game/story): shake the screen.
  static void ActShake(int /*strength*/) {}
};

}  // namespace tavo
