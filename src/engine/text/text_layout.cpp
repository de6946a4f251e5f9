/*
 * Places styled runs of text and embedded boxes in lines, then draws the text. The constructor
 * flattens the runs into one row of items, has it broken into lines, measures them and fixes each
 * pen position and box in design pixels, with y up. Drawing turns the glyphs into textured quads
 * for the renderer's pixel scale and reuses them until that scale changes. Since line breaks come
 * from widths at design size, resizing the window never reflows a text.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/utf8.h"
#include "engine/renderer.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/line_breaker.h"

namespace tavo {
namespace {

// All the runs as one row of items, each knowing its run.
struct Flow {
  std::vector<LineItem> items;
  // As long as `items`: "ab" followed by a box gives {0, 0, 1}.
  std::vector<uint32_t> run_of;
};

Flow flatten(std::span<const TextRun> runs) {
  GlyphCache& cache = GlyphCache::getInstance();
  Flow flow;
  for (uint32_t index = 0; index < runs.size(); ++index) {
    const TextRun& run = runs[index];
    if (run.box) {
      flow.items.push_back({kEmbeddedObject, run.box->width});
    } else {
      for (char32_t code : Utf8::Decode(run.text)) {
        flow.items.push_back({code, static_cast<float>(cache.getAdvance(code, run.style.size))});
      }
    }
    // Only the items just added are filled with this index; an empty text run adds none.
    flow.run_of.resize(flow.items.size(), index);
  }
  return flow;
}

struct LineHeight {
  float total = 0;
  float baseline = 0;  // Below the top.
};

// Texts of different sizes share a baseline, and are centred together beside a taller box.
LineHeight measureLine(const LineRange& line, const Flow& flow, std::span<const TextRun> runs) {
  FontMetrics text;
  float tallest_box = 0;
  // An empty line is as high as the line feed that ends it.
  const size_t end = std::max(line.end, line.begin + 1);
  // Steps through runs, not characters, which works because items keep the order of their runs.
  // Empty runs caught in between have no character here and must not raise the line.
  for (uint32_t index = flow.run_of[line.begin]; index <= flow.run_of[end - 1]; ++index) {
    const TextRun& run = runs[index];
    if (run.box) {
      tallest_box = std::max(tallest_box, run.box->height);
    } else if (!run.text.empty()) {
      const FontMetrics metrics = GlyphCache::getInstance().getMetrics(run.style.size);
      text = {std::max(text.ascent, metrics.ascent), std::max(text.descent, metrics.descent)};
    }
  }
  const auto text_height = static_cast<float>(text.ascent + text.descent);
  const float total = std::max(text_height, tallest_box);
  // Text with ascent 18 and descent 4 beside a box 40 high gives a total of 40 and a baseline at 9
  // + 18 = 27.
  return {total, std::floor((total - text_height) / 2) + static_cast<float>(text.ascent)};
}

int toPixels(float length, float pixel_scale) { return static_cast<int>(std::lround(length * pixel_scale)); }

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const ParagraphStyle& paragraph)
    : TextLayout(std::array{TextRun{text, style, {}}}, paragraph) {}

TextLayout::TextLayout(std::span<const TextRun> runs, const ParagraphStyle& paragraph) {
  const Flow flow = flatten(runs);
  const std::vector<LineRange> lines =
      breakLines(flow.items, paragraph.max_width, paragraph.alignment == TextHAlignment::Center);
  line_count_ = static_cast<int>(lines.size());
  // A line feed just before the last line means the text asked for that break; otherwise the line
  // was wrapped for width, and its characters are kept.
  if (lines.size() > 1 && flow.items[lines.back().begin - 1].code != U'\n') {
    for (size_t i = lines.back().begin; i < lines.back().end; ++i) wrapped_last_line_ += flow.items[i].code;
  }
  // Box runs are included so that a run's index is also its style's index.
  for (const TextRun& run : runs) styles_.push_back(run.style);

  std::vector<LineHeight> heights;
  for (const LineRange& line : lines) {
    // Spacing goes between lines only: three lines of 20 with a spacing of 4 make 68.
    if (!heights.empty()) size_.height += paragraph.line_spacing;
    size_.height += heights.emplace_back(measureLine(line, flow, runs)).total;
    size_.width = std::max(size_.width, line.width);
  }

  float top = size_.height;
  for (size_t row = 0; row < lines.size(); ++row) {
    const LineHeight& height = heights[row];
    float x = std::floor((size_.width - lines[row].width) * alignmentShare(paragraph.alignment));
    for (size_t i = lines[row].begin; i < lines[row].end; ++i) {
      const LineItem& item = flow.items[i];
      if (const std::optional<Size>& box = runs[flow.run_of[i]].box) {
        // The bottom-left corner of a box centred in its line: with top 100, a total of 40 and a
        // box 20 high, it sits at 70. Boxes are stored in the order of their runs, one for each.
        boxes_.emplace_back(Vec2(x, top - (height.total + box->height) / 2), *box);
      } else {
        glyphs_.push_back({item.code, flow.run_of[i], {x, top - height.baseline}, item.width});
      }
      x += item.width;
    }
    top -= height.total + paragraph.line_spacing;
  }
}

void TextLayout::draw(Renderer& renderer, Vec2 origin) {
  // Tested before the quads are built, so a text off the screen rasterizes nothing.
  if (glyphs_.empty() || !renderer.isOnScreen({origin, size_})) return;
  if (renderer.getPixelScale() != quad_scale_) buildQuads(renderer.getPixelScale());
  // The quads' own offsets are whole device pixels, so snapping the origin once keeps the glyphs
  // sharp.
  origin = renderer.snapToPixel(origin);
  for (const Quad& quad : quads_) {
    const Rect dest(origin + quad.dest.Origin(), quad.dest.Extent());
    renderer.drawTexture(*quad.frame.texture, quad.frame.rect, dest, {.color = quad.color, .tinted = quad.tinted});
  }
}

void TextLayout::buildQuads(float pixel_scale) {
  quad_scale_ = pixel_scale;
  quads_.clear();
  // Every outline goes first, so that none covers the character before it.
  for (const Glyph& glyph : glyphs_) {
    if (styles_[glyph.style].outline > 0) addQuad(glyph, true);
  }
  for (const Glyph& glyph : glyphs_) addQuad(glyph, false);
  for (const Glyph& glyph : glyphs_) {
    if (styles_[glyph.style].underline) addUnderline(glyph);
  }
}

void TextLayout::addQuad(const Glyph& glyph, bool outline) {
  const TextStyle& style = styles_[glyph.style];
  // A thin outline must not vanish in a small window: 1 at a scale of 0.4 rounds to 0 and is
  // raised to 1.
  const int growth = outline ? std::max(1, toPixels(style.outline, quad_scale_)) : 0;
  // Rasterized at device size, so that enlarging does not blur it: size 20 at a scale of 1.5 is
  // drawn from a 30-pixel glyph.
  const CachedGlyph image =
      GlyphCache::getInstance().getGlyph(glyph.code, toPixels(static_cast<float>(style.size), quad_scale_), growth);
  if (!image.frame) return;

  // An emoji ignores the text's colour but still fades with its alpha.
  Color4B color = image.colored ? Color4B{255, 255, 255, style.color.a} : style.color;
  if (outline) {
    color = style.outline_color;
    color.a = static_cast<uint8_t>(color.a * style.color.a / 255);
  }
  // The bottom-left corner in device pixels. Dividing by the scale below returns it to design
  // pixels, so each texel covers one device pixel once the renderer scales it up.
  const Vec2 corner(toPixels(glyph.pen.x, quad_scale_) + image.left,
                    toPixels(glyph.pen.y, quad_scale_) + image.top - image.frame.rect.height);
  const Rect dest(corner / quad_scale_, image.frame.size() * (1 / quad_scale_));
  quads_.push_back({image.frame, dest, color, !outline && !image.colored});
}

void TextLayout::addUnderline(const Glyph& glyph) {
  // Only the middle pixel of a white 3 by 3 texture is used, so filtering finds white all round
  // it.
  static const SpriteFrame kSolid(Texture::create(Bitmap(3, 3, {255, 255, 255, 255})), {1, 1, 1, 1});
  const TextStyle& style = styles_[glyph.style];
  const int thickness = std::max(1, style.size / 16);
  const int depth = GlyphCache::getInstance().getMetrics(style.size).descent;
  // Each glyph's piece is as wide as its advance, so neighbours join into one line, spaces
  // included. It rests on the descent line and is size / 16 thick, at least 1: size 32 gives 2.
  quads_.push_back({kSolid, Rect(glyph.pen - Vec2(0, depth), Size(glyph.advance, thickness)), style.color, true});
}

}  // namespace tavo
