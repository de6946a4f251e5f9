/*
 * Decodes a drawing's SVG, cuts it round if asked, and blends the labels over it in their order.
 * RasterCache wraps the same steps in two lookups, one for the finished drawing and one for its
 * shapes without labels. It holds its lock while it looks up or stores, not while it draws, so
 * threads can draw side by side. PackFrames trims finished frames and lays them out in rows on one
 * sheet.
 */
#include "standin/raster.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/utf8.h"
#include "engine/text/font.h"

namespace tavo::standin {
namespace {

constexpr int kSheetWidth = 2048;
constexpr int kFrameGap = 2;                // Keeps a scaled frame from picking up its neighbour's edge.
constexpr double kMiddleToBaseline = 0.36;  // In font sizes.

int Round(double value) { return static_cast<int>(std::lround(value)); }

// `share` has to lie in 0 to 1, or the result may leave the range of a byte; callers clamp it.
// From 200 to 100 at 0.25 gives 175.
uint8_t Mix(uint8_t from, uint8_t to, double share) { return static_cast<uint8_t>(from + (to - from) * share); }

int TextWidth(std::u32string_view text, int size) {
  int width = 0;
  for (const char32_t code : text) width += getGlyphAdvance(code, size);
  return width;
}

// One pass over a label's letters: their outline, or their faces.
void DrawLetters(Bitmap& canvas, const Label& label, int size, int outline, Color4B top, Color4B bottom) {
  const std::u32string text = Utf8::Decode(label.text);
  const int baseline = Round(label.y + size * kMiddleToBaseline);
  // The pen advances by the same widths that TextWidth adds up, which is what keeps the text
  // centred on `label.x`.
  int pen = Round(label.x - TextWidth(text, size) / 2.0);
  for (const char32_t code : text) {
    GlyphImage glyph = rasterizeGlyph(code, size, outline);
    for (int y = 0; y < glyph.bitmap.height() && !glyph.colored; ++y) {
      // The gradient is tied to the baseline and not to each glyph's own height, so letters of one
      // label shade alike. At size 20 it runs from 17 pixels above the baseline, where the share
      // is 0, to 3 below, where it is 1.
      const double share = std::clamp(0.85 + static_cast<double>(y - glyph.top) / size, 0.0, 1.0);
      const Color4B ink{Mix(top.r, bottom.r, share), Mix(top.g, bottom.g, share), Mix(top.b, bottom.b, share), top.a};
      for (int x = 0; x < glyph.bitmap.width(); ++x) {
        Color4B& pixel = glyph.bitmap.at(x, y);
        pixel = {ink.r, ink.g, ink.b, static_cast<uint8_t>(pixel.a * ink.a / 255)};
      }
    }
    canvas.blend(glyph.bitmap, pen + glyph.left, baseline - glyph.top);
    pen += getGlyphAdvance(code, size);
  }
}

void DrawText(Bitmap& canvas, const Label& label) {
  const double width = TextWidth(Utf8::Decode(label.text), label.size);
  const double room = label.max_width - 2 * label.outline_width;
  // Text that is too wide shrinks in proportion: 120 wide at size 30 with 96 of room becomes size
  // 24. Room of zero or less ends at size 1, and an empty text keeps its size, so nothing is
  // divided by a zero width.
  const int size = width > std::max(room, 0.0) ? std::max(static_cast<int>(label.size * room / width), 1) : label.size;
  // The outlines of all letters go down before the faces, so that no outline covers the face of
  // the letter beside it.
  if (label.outline_width > 0) DrawLetters(canvas, label, size, label.outline_width, label.outline, label.outline);
  DrawLetters(canvas, label, size, 0, label.top, label.bottom);
}

void DrawEmoji(Bitmap& canvas, const Label& label) {
  Bitmap emoji = rasterizeEmoji(label.text, label.size);
  if (label.top.a < 255) {
    for (Color4B& pixel : emoji.pixels()) pixel.a = static_cast<uint8_t>(pixel.a * label.top.a / 255);
  }
  canvas.blend(emoji, Round(label.x - emoji.width() / 2.0), Round(label.y - emoji.height() / 2.0));
}

void CutRound(Bitmap& canvas) {
  const double radius = std::min(canvas.width(), canvas.height()) / 2.0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      // The distance from the pixel's centre to the circle, cut to 0 to 1, serves as coverage and
      // softens the edge. In a 100 by 100 picture, pixel (0, 50) lies 0.497 inside and keeps about
      // half its alpha.
      const double inside = radius - std::hypot(x + 0.5 - canvas.width() / 2.0, y + 0.5 - canvas.height() / 2.0);
      canvas.at(x, y).a = Mix(0, canvas.at(x, y).a, std::clamp(inside, 0.0, 1.0));
    }
  }
}

// Each row is searched only beyond what is known to hold ink. A blank picture keeps one pixel.
PixelRect InkBounds(const Bitmap& bitmap) {
  const int width = bitmap.width();
  int left = width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < bitmap.height(); ++y) {
    const Color4B* row = &bitmap.at(0, y);
    int first = 0;
    while (first < width && row[first].a == 0) ++first;
    if (first == width) continue;
    int last = width - 1;
    while (last > right && row[last].a == 0) --last;
    left = std::min(left, first);
    // This never moves left: the search above stops at the old `right` even where the row's own
    // ink ends sooner.
    right = last;
    bottom = y;
    if (top < 0) top = y;
  }
  return top < 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// Everything that decides the pixels.
std::string KeyOf(const Drawing& drawing) {
  // A new field that changes the pixels has to be added here too, or the cache would hand out a
  // picture drawn for another value.
  std::string key = fmt::format("{} {} {} {}", drawing.width, drawing.height, drawing.is_round, drawing.svg);
  for (const Label& label : drawing.labels) {
    const auto rgba = [](Color4B c) { return static_cast<uint32_t>(c.r << 24 | c.g << 16 | c.b << 8 | c.a); };
    key += fmt::format("\n{} {} {} {} {} {:x} {:x} {:x} {} {}", label.x, label.y, label.size, label.max_width,
                       label.is_emoji, rgba(label.top), rgba(label.bottom), rgba(label.outline), label.outline_width,
                       label.text);
  }
  return key;
}

size_t BytesOf(const Bitmap& bitmap) { return bitmap.pixels().size_bytes(); }

// The SVG, without the labels.
Bitmap DrawShapes(const Drawing& drawing) {
  std::optional<Bitmap> canvas = Bitmap::decode(drawing.svg);
  if (!canvas) throw StyleError("the SVG cannot be read");
  // The cut comes before the labels are drawn, so a label may reach beyond the circle.
  if (drawing.is_round) CutRound(*canvas);
  return std::move(*canvas);
}

void DrawLabels(Bitmap& canvas, const std::vector<Label>& labels) {
  for (const Label& label : labels) (label.is_emoji ? DrawEmoji : DrawText)(canvas, label);
}

}  // namespace

Bitmap RasterCache::Rasterize(const Drawing& drawing) {
  std::string key = KeyOf(drawing);
  if (std::optional<Bitmap> found = Find(key)) return std::move(*found);
  Bitmap drawn;
  if (drawing.labels.empty()) {
    drawn = DrawShapes(drawing);
  } else {
    Drawing shapes = drawing;
    shapes.labels.clear();
    // The nested call has no labels and so goes no deeper. It leaves the shapes in the cache for
    // the next drawing that differs only in its labels.
    drawn = Rasterize(shapes);
    DrawLabels(drawn, drawing.labels);
  }
  Keep(std::move(key), drawn);
  return drawn;
}

std::optional<Bitmap> RasterCache::Find(const std::string& key) {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(key);
  if (found == entries_.end()) return std::nullopt;
  // Moving the node to the front leaves its iterator valid, so `entries_` needs no update. A
  // picture that was just asked for thus counts as new again.
  newest_first_.splice(newest_first_.begin(), newest_first_, found->second);
  return found->second->second;
}

void RasterCache::Keep(std::string key, const Bitmap& drawn) {
  // One large picture would push out many small ones. With a budget of 8 MiB, a picture above 2
  // MiB is drawn but not kept.
  if (BytesOf(drawn) > max_bytes_ / 4) return;
  const std::lock_guard lock(mutex_);
  if (entries_.contains(key)) return;  // Another thread drew it meanwhile.
  newest_first_.emplace_front(std::move(key), drawn);
  // The key was moved into the list, so it is read back from there.
  entries_.emplace(newest_first_.front().first, newest_first_.begin());
  bytes_ += BytesOf(drawn);
  // The oldest go first. The new entry stays, since it takes at most a quarter of the budget and
  // sits at the front.
  while (bytes_ > max_bytes_) {
    bytes_ -= BytesOf(newest_first_.back().second);
    entries_.erase(newest_first_.back().first);
    newest_first_.pop_back();
  }
}

Bitmap Rasterize(const Drawing& drawing) {
  Bitmap canvas = DrawShapes(drawing);
  DrawLabels(canvas, drawing.labels);
  return canvas;
}

AnimationData PackFrames(const std::vector<Bitmap>& frames, Vec2 pivot) {
  AnimationData sheet;
  std::vector<PixelRect> inks;
  PixelRect used;
  int x = 0, y = 0;
  for (const Bitmap& frame : frames) {
    const PixelRect& ink = inks.emplace_back(InkBounds(frame));
    // Widths of 1000, 1000 and 500 put the third frame at 2004 + 500, past 2048, so it starts a
    // row below the tallest frame so far.
    if (x + ink.width > kSheetWidth) {
      x = 0;
      y = used.height + kFrameGap;
    }
    // Taking off the trimmed margin keeps the frames aligned: pivot (50, 80) with ink from (10,
    // 20) becomes (40, 60).
    sheet.frames.push_back({.rect = {x, y, ink.width, ink.height}, .pivot = pivot - Vec2(ink.x, ink.y)});
    used = {0, 0, std::max(used.width, x + ink.width), std::max(used.height, y + ink.height)};
    x += ink.width + kFrameGap;
  }
  sheet.bitmap = Bitmap(used.width, used.height);
  for (size_t i = 0; i < frames.size(); ++i)
    sheet.bitmap.paste(frames[i].cropped(inks[i]), sheet.frames[i].rect.x, sheet.frames[i].rect.y);
  return sheet;
}

}  // namespace tavo::standin
