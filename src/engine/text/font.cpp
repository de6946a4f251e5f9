/*
 * Turns characters, lines of text and emoji into bitmaps through SDL_ttf. The functions at the
 * bottom drop invisible characters and clamp sizes, then ask the one Fonts object, which picks the
 * text or emoji font under its lock. What comes back is a plain bitmap with offsets from the pen
 * and baseline, so growing outlines, tinting and blending run outside the lock.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "base/log.h"
#include "base/utf8.h"

namespace tavo {
namespace {

constexpr const char* kTextFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Sizes can come from markup that a player typed.
constexpr int kLargestSize = 256;
constexpr SDL_Color kWhite = {255, 255, 255, 255};

// A size of 0 or below becomes 1, and 1000 becomes 256.
int usableSize(int size) { return std::clamp(size, 1, kLargestSize); }

// Covers control characters, zero-width spaces and joiners, variation selectors and the byte order
// mark. A tab counts too, so getGlyphAdvance has to test for it first.
bool isInvisible(char32_t code) {
  return code < U' ' || code == 0x7F || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) ||
         code == 0xFEFF;
}

// Takes the surface.
Bitmap toBitmap(SDL_Surface* rendered) {
  // SDL_ttf returns null when it fails, which becomes an empty bitmap here.
  if (!rendered) return {};
  Bitmap bitmap(rendered->w, rendered->h);
  // Source rows may be padded, hence the surface's own pitch; the bitmap's rows are packed at four
  // bytes a pixel.
  SDL_ConvertPixels(rendered->w, rendered->h, rendered->format->format, rendered->pixels, rendered->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(), rendered->w * 4);
  SDL_FreeSurface(rendered);
  return bitmap;
}

// The box starts inside out, so a bitmap without ink gives a negative size: 4 by 3 yields {4, 3,
// -4, -3}. Callers check empty() before they crop.
PixelRect inkOf(const Bitmap& bitmap) {
  int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.at(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return {left, top, right - left, bottom - top};
}

Bitmap croppedToInk(const Bitmap& bitmap) {
  const PixelRect ink = inkOf(bitmap);
  return ink.empty() ? Bitmap() : bitmap.cropped(ink);
}

// Weighted by alpha, so that transparent pixels lend no colour.
Color4B averageOf(const Bitmap& bitmap, const PixelRect& area) {
  // An opaque red of 200 beside a transparent pixel gives red 200 * 255 / 255 = 200 and alpha 255
  // / 2 = 127.
  int red = 0, green = 0, blue = 0, alpha = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const Color4B pixel = bitmap.at(x, y);
      red += pixel.r * pixel.a;
      green += pixel.g * pixel.a;
      blue += pixel.b * pixel.a;
      alpha += pixel.a;
    }
  }
  if (alpha == 0) return {0, 0, 0, 0};
  return {static_cast<uint8_t>(red / alpha), static_cast<uint8_t>(green / alpha), static_cast<uint8_t>(blue / alpha),
          static_cast<uint8_t>(alpha / (area.width * area.height))};
}

// The emoji font holds pictures of one size only.
Bitmap fittedEmoji(const Bitmap& rendered, int size) {
  const Bitmap source = croppedToInk(rendered);
  if (source.empty()) return {};
  const int longest = std::max(source.width(), source.height());
  // The longer side becomes `size` and the other keeps the proportion, but at least one pixel: 136
  // by 100 at size 34 becomes 34 by 25.
  Bitmap fitted(std::max(1, source.width() * size / longest), std::max(1, source.height() * size / longest));
  for (int y = 0; y < fitted.height(); ++y) {
    const int top = y * source.height() / fitted.height();
    // Each box ends where the next begins, so shrinking skips no source row: 10 rows into 4 gives
    // heights 2, 3, 2, 3. When enlarging, the difference can be 0, and the minimum of 1 repeats a
    // source row instead.
    const int height = std::max(1, (y + 1) * source.height() / fitted.height() - top);
    for (int x = 0; x < fitted.width(); ++x) {
      const int left = x * source.width() / fitted.width();
      const int width = std::max(1, (x + 1) * source.width() / fitted.width() - left);
      fitted.at(x, y) = averageOf(source, {left, top, width, height});
    }
  }
  return fitted;
}

// Stamps the ink at every offset of a disc with a soft edge.
Bitmap grown(const Bitmap& ink, int radius) {
  Bitmap result(ink.width() + 2 * radius, ink.height() + 2 * radius, {255, 255, 255, 0});
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // With a radius of 2, offset (2, 0) weighs 1, (2, 1) about 0.76 and (2, 2) about 0.17.
      const float weight = std::min(1.f, static_cast<float>(radius + 1) - Vec2(dx, dy).Length());
      if (weight <= 0) continue;
      for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
          uint8_t& alpha = result.at(x + dx + radius, y + dy + radius).a;
          // Each stamp adds only a share of the opacity still lacking, so the byte cannot
          // overflow: full ink over an alpha of 128 adds 127 and stops at 255.
          alpha += static_cast<uint8_t>(weight * static_cast<float>(ink.at(x, y).a * (255 - alpha)) / 255);
        }
      }
    }
  }
  return result;
}

// Replaces the colour and scales the alpha, so it suits only white ink; an emoji would lose its
// picture.
void tint(Bitmap& ink, Color4B color) {
  for (Color4B& pixel : ink.pixels())
    pixel = {color.r, color.g, color.b, static_cast<uint8_t>(pixel.a * color.a / 255)};
}

// The two font files. SDL_ttf is not thread-safe, so every use holds the lock.
class Fonts {
 public:
  static Fonts& instance() {
    static Fonts fonts;
    return fonts;
  }

  FontMetrics metrics(int size) {
    const std::scoped_lock lock(mutex_);
    TTF_Font* font = textFont(size);
    // Without a font, lines still get a height, so layout does not collapse.
    if (!font) return {size, 0};
    // SDL_ttf reports the descent as a negative number, while FontMetrics wants it positive.
    return {TTF_FontAscent(font), -TTF_FontDescent(font)};
  }

  int advance(char32_t code, int size) {
    const std::scoped_lock lock(mutex_);
    // The two extra pixels leave one on each side, matching the 1 in emojiGlyph's left offset.
    if (isEmoji(code)) return size + 2;
    int advance = 0;
    if (TTF_Font* font = textFont(size)) TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
  }

  GlyphImage glyph(char32_t code, int size) {
    const std::scoped_lock lock(mutex_);
    if (isEmoji(code)) return emojiGlyph(code, size);
    TTF_Font* font = textFont(size);
    int min_x = 0, max_y = 0;
    if (!font || TTF_GlyphMetrics32(font, code, &min_x, nullptr, nullptr, &max_y, nullptr) != 0) return {};
    // The surface is a whole line high, and grows left and up for ink that sticks out.
    const Bitmap line = toBitmap(TTF_RenderGlyph32_Blended(font, code, kWhite));
    const PixelRect ink = inkOf(line);
    if (ink.empty()) return {};
    // Ink left of the pen has a negative min_x, and the surface then starts there rather than at
    // the pen. The baseline lies max(ascent, max_y) rows below the surface's top: with an ascent
    // of 20, a max_y of 15 and ink starting at row 5, top is 15.
    return {line.cropped(ink), ink.x + std::min(0, min_x), std::max(TTF_FontAscent(font), max_y) - ink.y};
  }

  Bitmap emojiSequence(const std::string& text) {
    const std::scoped_lock lock(mutex_);
    size_t offset = 0;
    // Only the first code point is looked up, so `text` must not be empty; rasterizeEmoji sees to
    // that.
    if (!emoji_ || !TTF_GlyphIsProvided32(emoji_, Utf8::Next(text, offset))) return {};
    return toBitmap(TTF_RenderUTF8_Blended(emoji_, text.c_str(), kWhite));
  }

 private:
  Fonts() {
    TTF_Init();
    text_ = open(kTextFontFile, size_);
    emoji_ = open(kEmojiFontFile, size_);
    if (text_) TTF_SetFontHinting(text_, TTF_HINTING_LIGHT);
  }

  ~Fonts() {
    // The fonts must be closed before TTF_Quit shuts the library down.
    TTF_CloseFont(text_);
    TTF_CloseFont(emoji_);
    TTF_Quit();
  }

  static TTF_Font* open(const char* file, int size) {
    TTF_Font* font = TTF_OpenFont(file, size);
    if (!font) ErrorLog("cannot open the font {}: {}", file, TTF_GetError());
    return font;
  }

  TTF_Font* textFont(int size) {
    // One font object serves all text sizes, so the result has the asked size only until the next
    // call with another. Callers keep the lock until they are done with it.
    if (text_ && size != size_) TTF_SetFontSize(text_, size_ = size);
    return text_;
  }

  bool isEmoji(char32_t code) const {
    // The text font wins when both have the character. This takes no lock itself, since its
    // callers already hold the mutex and std::mutex cannot be locked twice by one thread.
    return emoji_ && !(text_ && TTF_GlyphIsProvided32(text_, code)) && TTF_GlyphIsProvided32(emoji_, code);
  }

  // Centred on the square that a Chinese character fills.
  GlyphImage emojiGlyph(char32_t code, int size) {
    Bitmap bitmap = fittedEmoji(toBitmap(TTF_RenderGlyph32_Blended(emoji_, code, kWhite)), size);
    const int left = 1 + (size - bitmap.width()) / 2;
    // The square reaches from 7/8 of the size above the baseline to 1/8 below. At size 32, a
    // picture 24 high gets top 28 - 4 = 24 and so stands on the baseline.
    const int top = size * 7 / 8 - (size - bitmap.height()) / 2;
    return {std::move(bitmap), left, top, true};
  }

  std::mutex mutex_;
  TTF_Font* text_ = nullptr;
  TTF_Font* emoji_ = nullptr;
  // The size text_ is set to now; textFont compares against it to avoid needless resizing.
  int size_ = 20;
};

}  // namespace

FontMetrics getFontMetrics(int size) { return Fonts::instance().metrics(usableSize(size)); }

int getGlyphAdvance(char32_t code, int size) {
  if (code == U'\t') return 2 * usableSize(size);
  return isInvisible(code) ? 0 : Fonts::instance().advance(code, usableSize(size));
}

GlyphImage rasterizeGlyph(char32_t code, int size, int outline) {
  if (isInvisible(code)) return {};
  GlyphImage glyph = Fonts::instance().glyph(code, usableSize(size));
  if (outline <= 0 || glyph.bitmap.empty()) return glyph;
  // Emoji have no outline, so the outline pass gets nothing to draw for them.
  if (glyph.colored) return {};
  // The bitmap gained `outline` pixels on each side, so its corner moves as far left and up while
  // the ink stays centred on the plain glyph.
  return {grown(glyph.bitmap, outline), glyph.left - outline, glyph.top + outline};
}

Bitmap rasterizeText(std::string_view text, int size, Color4B color, int outline, Color4B outline_color) {
  const std::u32string codes = Utf8::Decode(text);
  const FontMetrics metrics = getFontMetrics(size);
  // Room for ink that leans past its advance or rises above the ascent; the final crop removes
  // what stays unused.
  const int margin = std::max(outline, 0) + metrics.descent;
  int width = 0;
  for (char32_t code : codes) width += getGlyphAdvance(code, size);

  Bitmap line(width + 2 * margin, metrics.ascent + metrics.descent + 2 * margin);
  // Runs once for the outline and once for the plain glyphs, with the same pen steps, so the two
  // line up. Emoji keep their own colours.
  const auto paint = [&](int growth, Color4B ink) {
    int pen = margin;
    for (char32_t code : codes) {
      GlyphImage glyph = rasterizeGlyph(code, size, growth);
      if (!glyph.colored) tint(glyph.bitmap, ink);
      line.blend(glyph.bitmap, pen + glyph.left, margin + metrics.ascent - glyph.top);
      pen += getGlyphAdvance(code, size);
    }
  };
  if (outline > 0) paint(outline, outline_color);
  paint(0, color);
  return croppedToInk(line);
}

Bitmap rasterizeEmoji(std::string_view emoji, int size) {
  if (emoji.empty()) return {};
  return fittedEmoji(Fonts::instance().emojiSequence(std::string(emoji)), usableSize(size));
}

}  // namespace tavo
