// Turns drawings into pixels.
#pragma once

#include "engine/asset_source.h"
#include "standin/drawing.h"

namespace tavo::standin {

Bitmap Rasterize(const Drawing& drawing);

// Trims the frames of their empty margins and packs them into one sheet. `pivot` is measured in an untrimmed frame.
AnimationData PackFrames(const std::vector<Bitmap>& frames, Vec2 pivot);

}  // namespace tavo::standin
