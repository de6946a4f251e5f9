#include "engine/text/glyph_cache.h"

#include <algorithm>

namespace tavo {
namespace {

constexpr int kPageSide = 512;
// Keeps a scaled glyph from sampling its neighbours.
constexpr int kGap = 2;
// Then the cache starts afresh. An old page lives on for as long as a text still shows it.
constexpr int kMostPages = 24;

uint64_t keyOf(char32_t code, int size, int outline = 0) {
  return uint64_t{code} << 32 | uint64_t{static_cast<uint16_t>(size)} << 16 | static_cast<uint16_t>(outline);
}

}  // namespace

GlyphCache& GlyphCache::getInstance() {
  static GlyphCache cache;
  return cache;
}

FontMetrics GlyphCache::getMetrics(int size) {
  const auto [entry, is_new] = metrics_.try_emplace(size);
  if (is_new) entry->second = getFontMetrics(size);
  return entry->second;
}

int GlyphCache::getAdvance(char32_t code, int size) {
  const auto [entry, is_new] = advances_.try_emplace(keyOf(code, size));
  if (is_new) entry->second = getGlyphAdvance(code, size);
  return entry->second;
}

CachedGlyph GlyphCache::getGlyph(char32_t code, int size, int outline) {
  const uint64_t key = keyOf(code, size, outline);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const GlyphImage image = rasterizeGlyph(code, size, outline);
  const CachedGlyph glyph{pack(image.bitmap), image.left, image.top, image.colored};
  glyphs_.emplace(key, glyph);
  return glyph;
}

SpriteFrame GlyphCache::pack(const Bitmap& bitmap) {
  if (bitmap.empty()) return {};
  const int width = bitmap.width() + kGap;
  const int height = bitmap.height() + kGap;
  if (shelf_.width + width + kGap > kPageSide) shelf_ = {0, shelf_.y + shelf_.height, 0, 0};
  if (!page_ || shelf_.y + height + kGap > kPageSide) startPage();

  const PixelRect place{shelf_.width + kGap, shelf_.y + kGap, bitmap.width(), bitmap.height()};
  page_->update(bitmap, place.x, place.y);
  shelf_.width += width;
  shelf_.height = std::max(shelf_.height, height);
  return {page_, place};
}

void GlyphCache::startPage() {
  if (++page_count_ > kMostPages) {
    glyphs_.clear();
    advances_.clear();
    page_count_ = 1;
  }
  // White, so that filtering does not darken the edges of the glyphs.
  page_ = Texture::create(Bitmap(kPageSide, kPageSide, {255, 255, 255, 0}));
  shelf_ = {};
}

}  // namespace tavo
