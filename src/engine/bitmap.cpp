/*
 * Holds pictures as tightly packed RGBA pixels and converts them from and to image files with
 * SDL_image. decode() checks the size before it allocates, then brings whatever format was loaded
 * to RGBA; the PNG writers go the other way through viewOf(), which lends the pixels to SDL
 * without a copy. paste(), blend() and cropped() clip through PixelRect, so areas may reach past
 * the edges.
 */
#include "engine/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <mutex>

#include "engine/sdl_ptr.h"

namespace tavo {
namespace {

static_assert(sizeof(Color4B) == 4, "a bitmap's pixels are handed to SDL as they are");

// No device takes a larger texture.
constexpr int kMaxSide = 16384;

// SDL_image would set its codecs up on first use, which is not safe from two threads.
void prepareCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// The surface points into the bitmap, which has to outlive it and keep its size.
SdlPtr<SDL_Surface> viewOf(const Bitmap& bitmap) {
  prepareCodecs();
  if (bitmap.empty()) return nullptr;
  return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(bitmap.pixels().data()),
                                                                bitmap.width(), bitmap.height(), 32, bitmap.width() * 4,
                                                                SDL_PIXELFORMAT_RGBA32));
}

Color4B over(Color4B top, Color4B bottom) {
  if (top.a == 255) return top;
  if (top.a == 0) return bottom;
  // Red 200 at alpha 128 over an opaque 100: below is 127, alpha 255, and the result (25600 +
  // 12700) / 255 = 150. alpha is at least top.a, which is not 0 here, so it can be divided by.
  const int below = bottom.a * (255 - top.a) / 255, alpha = top.a + below;
  const auto mix = [&](int t, int b) { return static_cast<uint8_t>((t * top.a + b * below) / alpha); };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), static_cast<uint8_t>(alpha)};
}

}  // namespace

PixelRect PixelRect::intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x), top = std::max(y, other.y);
  const PixelRect common{left, top, std::min(x + width, other.x + other.width) - left,
                         std::min(y + height, other.y + other.height) - top};
  return common.empty() ? PixelRect{} : common;
}

PixelRect PixelRect::united(const PixelRect& other) const {
  // An empty rectangle has no place; without this its x and y would stretch the result.
  if (empty()) return other;
  if (other.empty()) return *this;
  const int left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

Bitmap::Bitmap(int width, int height, Color4B fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
  prepareCodecs();
  const SdlPtr<SDL_Surface> loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!loaded || loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide) return std::nullopt;
  Bitmap bitmap(loaded->w, loaded->h);
  // Pixels without a palette go straight into the bitmap; the others through a surface of our format.
  if (!SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) &&
      SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels_.data(), loaded->w * 4) == 0) {
    return bitmap;
  }
  // SDL_ConvertPixels takes no palette, so indexed pictures need a surface, which carries one.
  const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  // Source and target formats are equal; this drops any padding at the ends of the surface's rows.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.pixels_.data(), rgba->w * 4);
  return bitmap;
}

std::string Bitmap::encodePng() const {
  const auto surface = viewOf(*this);
  if (!surface) return {};
  // Room for a picture that does not compress at all.
  std::string bytes(pixels().size_bytes() * 11 / 10 + height_ + 1024, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the stream open, because its position afterwards is the PNG's length.
  bytes.resize(IMG_SavePNG_RW(surface.get(), stream, 0) == 0 ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return bytes;
}

bool Bitmap::savePng(const std::string& path) const {
  const auto surface = viewOf(*this);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Bitmap::paste(const Bitmap& source, int x, int y) {
  // The area is in this bitmap's coordinates, and taking off x and y gives the source's. A 4 by 4
  // source at (-1, 8) on 10 by 10 gives {0, 8, 3, 2}, read from (1, 0).
  const PixelRect area = bounds().intersection({x, y, source.width_, source.height_});
  for (int row = area.y; row < area.y + area.height; ++row) {
    std::copy_n(&source.at(area.x - x, row - y), area.width, &at(area.x, row));
  }
}

void Bitmap::blend(const Bitmap& source, int x, int y) {
  const PixelRect area = bounds().intersection({x, y, source.width_, source.height_});
  for (int row = area.y; row < area.y + area.height; ++row) {
    const Color4B* from = &source.at(area.x - x, row - y);
    Color4B* to = &at(area.x, row);
    for (int i = 0; i < area.width; ++i) to[i] = over(from[i], to[i]);
  }
}

Bitmap Bitmap::cropped(const PixelRect& area) const {
  Bitmap part(area.width, area.height);
  // Parts of the area outside this bitmap stay transparent: 4 columns from x 8 of a picture 10
  // wide get 2 filled.
  part.paste(*this, -area.x, -area.y);
  return part;
}

}  // namespace tavo
