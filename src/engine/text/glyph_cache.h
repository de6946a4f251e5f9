// Keeps the widths of glyphs, and their pictures packed into a few shared textures. Frame thread only.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/text/font.h"
#include "engine/texture.h"

namespace tavo {

struct CachedGlyph {
  SpriteFrame frame;  // Empty for a glyph without ink. The other fields are those of GlyphImage.
  int left = 0;
  int top = 0;
  bool colored = false;
};

class GlyphCache {
 public:
  static GlyphCache& getInstance();

  FontMetrics getMetrics(int size);
  int getAdvance(char32_t code, int size);
  CachedGlyph getGlyph(char32_t code, int size, int outline);

 private:
  SpriteFrame pack(const Bitmap& bitmap);
  void startPage();

  std::unordered_map<int, FontMetrics> metrics_;
  std::unordered_map<uint64_t, int> advances_;
  std::unordered_map<uint64_t, CachedGlyph> glyphs_;
  TexturePtr page_;
  int page_count_ = 0;
  PixelRect shelf_;  // The used part of the row of the page that is being filled.
};

}  // namespace tavo
