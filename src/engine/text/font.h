// The game's one font, with colour emoji as its fallback. Any thread may call these.
#pragma once

#include <string_view>

#include "base/geometry.h"
#include "engine/bitmap.h"

namespace tavo {

struct FontMetrics {
  int ascent = 0;   // Above the baseline.
  int descent = 0;  // Below it.
};

struct GlyphImage {
  Bitmap bitmap;         // Cropped to the ink; white unless `colored`.
  int left = 0;          // From the pen to the bitmap's left edge.
  int top = 0;           // From the baseline up to the bitmap's top edge.
  bool colored = false;  // An emoji, which takes neither colour nor outline.
};

// Sizes are in pixels.
FontMetrics getFontMetrics(int size);
// Control and joining characters have no width.
int getGlyphAdvance(char32_t code, int size);
// With an `outline` the ink is grown by that many pixels, to be drawn under the plain glyph.
GlyphImage rasterizeGlyph(char32_t code, int size, int outline = 0);

// One line of text, cropped to its ink.
Bitmap rasterizeText(std::string_view text, int size, Color4B color, int outline = 0,
                     Color4B outline_color = {0, 0, 0, 255});
// One emoji, which may be a sequence of code points, fitted into `size` by `size`. Empty when there is none.
Bitmap rasterizeEmoji(std::string_view emoji, int size);

}  // namespace tavo
