// Runs of text and embedded boxes, broken into lines, aligned and ready to draw.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/texture.h"

namespace tavo {

class Renderer;

// The numbers are those of the `ta` field of layout records.
enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

// How much of the spare room goes before the content: 0, a half or all of it.
constexpr float alignmentShare(auto alignment) { return static_cast<float>(alignment) / 2; }

struct TextStyle {
  int size = 20;
  Color4B color = {255, 255, 255, 255};
  float outline = 0;  // In design units, as the size; drawn at the nearest whole pixel of the window.
  Color4B outline_color = {0, 0, 0, 255};
  bool underline = false;
};

// UTF-8 text in one style or, without text, room for an embedded node.
struct TextRun {
  std::string_view text;
  TextStyle style;
  std::optional<Size> box;
};

struct ParagraphStyle {
  float max_width = 0;  // 0 breaks at line feeds only.
  TextHAlignment alignment = TextHAlignment::Left;
  float line_spacing = 0;
};

// Its own space has y up and (0, 0) at the bottom-left corner of the block.
class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::span<const TextRun> runs, const ParagraphStyle& paragraph);
  TextLayout(std::string_view text, const TextStyle& style, const ParagraphStyle& paragraph = {});

  // As wide as the widest line.
  Size size() const { return size_; }
  int lineCount() const { return line_count_; }
  // The characters of the last line where the width broke the text there, not a line feed; empty otherwise.
  const std::u32string& wrappedLastLine() const { return wrapped_last_line_; }
  // Where the embedded boxes ended up, in the order of their runs.
  const std::vector<Rect>& boxes() const { return boxes_; }

  // Glyphs are rasterised when first drawn, at the window's own resolution.
  void draw(Renderer& renderer, Vec2 origin);

 private:
  struct Glyph {
    char32_t code;
    uint32_t style;
    Vec2 pen;
    float advance;
  };
  struct Quad {
    SpriteFrame frame;
    Rect dest;
    Color4B color;
    bool tinted;
  };

  void buildQuads(float pixel_scale);
  void addQuad(const Glyph& glyph, bool outline);
  void addUnderline(const Glyph& glyph);

  std::vector<TextStyle> styles_;
  std::vector<Glyph> glyphs_;
  std::vector<Rect> boxes_;
  Size size_ = {0, 0};
  int line_count_ = 0;
  std::u32string wrapped_last_line_;

  std::vector<Quad> quads_;
  float quad_scale_ = 0;
};

}  // namespace tavo
