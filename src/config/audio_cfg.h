// The scenes that have music of their own.
#pragma once

#include "config/table.h"

namespace tavo {

struct AudioAuto {
  struct Scene {
    int scene_id = 0;
    int audio_id = 0;  // 0 for silence.
    void Fields(TableReader& r) { r("scene_id", scene_id)("audio_id", audio_id); }
  };

  std::vector<Scene> scene;
  void Fields(TableReader& r) { r("scene", scene); }
};
inline constexpr AutoTable<AudioAuto> kAudioAuto{"audio_auto"};

}  // namespace tavo
