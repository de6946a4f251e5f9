/*
 * Checks text from breaking lines, through laying out runs and boxes, to rasterising glyphs and
 * caching them in textures. Line breaking is tested with made-up character widths, so its
 * expectations do not depend on a font. The layout tests measure a real glyph first and derive
 * their numbers from it, and the raster tests compare sizes and whole pixel buffers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "base/utf8.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/line_breaker.h"
#include "engine/text/text_layout.h"

namespace tavo {
namespace {

// The lines joined by "|", with Latin characters 1 wide and all others 2.
std::string Broken(std::string_view text, float width, bool centred = false) {
  // Line ranges index the items, one for each code point, so slicing the UTF-8 bytes with them
  // would cut characters apart.
  const std::u32string codes = Utf8::Decode(text);
  std::vector<LineItem> items;
  for (char32_t code : codes) items.push_back({code, code < 0x80 ? 1.f : 2.f});
  std::string joined;
  for (const LineRange& line : breakLines(items, width, centred)) {
    joined += Utf8::Encode(codes.substr(line.begin, line.end - line.begin)) + "|";
  }
  return joined;
}

// White or grey text has equal red and blue in each pixel, so a difference gives away a coloured
// emoji. Faint edge pixels are left out.
bool HasColour(const Bitmap& bitmap) {
  return std::ranges::any_of(bitmap.pixels(), [](Color4B pixel) { return pixel.a > 200 && pixel.r != pixel.b; });
}

// A closing mark may not begin a line and an opening one may not end it, so a neighbouring
// character moves down with it. Latin words and numbers with their signs stay whole if they fit on
// a line. The width wins where the rules cannot be met, as in "。。。", and a line takes at least one
// character even if that is too wide. Width 0 sets no limit, and a final newline adds no empty
// line.
TEST(LineBreaking, FollowsChineseRules) {
  const struct {
    const char* text;
    float width;
    const char* lines;
  } cases[] = {
      {"天地玄黄宇宙", 8, "天地玄黄|宇宙|"},
      {"天地玄黄，宇宙", 8, "天地玄|黄，宇宙|"},
      {"天地玄黄！”", 8, "天地玄|黄！”|"},
      {"天地玄《黄》", 8, "天地玄|《黄》|"},
      {"击杀了BOSS三次", 8, "击杀了|BOSS三次|"},
      {"攻击力+12.5%", 9, "攻击力|+12.5%|"},
      {"进度为10/20", 9, "进度为|10/20|"},
      {"获得金币×5000", 12, "获得金币|×5000|"},
      {"金币×5000", 8, "金币|×5000|"},
      {"one two  three", 7, "one two|three|"},
      {"abcdefghij", 4, "abcd|efgh|ij|"},
      {"。。。", 4, "。。|。|"},
      {"天地玄黄。", 8, "天地玄|黄。|"},
      {"天地", 1, "天|地|"},
      {"天\n\n  地玄黄\n", 0, "天||  地玄黄|"},
      {"", 8, ""},
      // A name that spaces set apart goes down whole, unless it is longer than a line.
      {"传世神兵  传世手镯", 14, "传世神兵|传世手镯|"},
      {"天地 玄黄宇宙洪荒", 8, "天地 玄|黄宇宙洪|荒|"},
      {"天地  玄黄，宇宙", 10, "天地|玄黄，宇宙|"},
  };
  for (const auto& each : cases) EXPECT_EQ(Broken(each.text, each.width), each.lines) << each.text;
}

// In a centred paragraph the stop that ends it hangs past the edge rather than carry the last character down.
TEST(LineBreaking, LetsTheLastStopOfACentredTextHang) {
  const struct {
    const char* text;
    const char* lines;
  } cases[] = {
      {"天地玄黄。", "天地玄黄。|"},
      {"天地玄黄宇。", "天地玄黄|宇。|"},
      {"天地玄黄。宇", "天地玄|黄。宇|"},
      {"天地玄黄！”", "天地玄|黄！”|"},
  };
  for (const auto& each : cases) EXPECT_EQ(Broken(each.text, 8, true), each.lines) << each.text;
}

// Two characters are 40 wide here, so the first line is 40 + 30 = 70 and the next characters would
// pass 80. The second line is 50 wide and is pushed right by 20, which puts its box at 60. Box
// positions count upwards from the bottom of the layout.
TEST(TextLayout, CentresBoxesOnTheirLineAndAlignsLines) {
  const TextRun runs[] = {{"天地"}, {.box = Size(30, 50)}, {"玄黄"}, {.box = Size(10, 10)}};
  const float text_height = TextLayout("天", {}).size().height;
  const TextLayout layout(runs, {.max_width = 80, .alignment = TextHAlignment::Right, .line_spacing = 5});
  EXPECT_EQ(layout.size(), Size(70, 50 + 5 + text_height));
  EXPECT_THAT(layout.boxes(),
              testing::ElementsAre(Rect(40, 5 + text_height, 30, 50), Rect(60, (text_height - 10) / 2, 10, 10)));
}

// Four characters fit into 4.5 with room to spare, so rounding cannot decide the break. The result
// is empty when the last line is the only one or follows a newline.
TEST(TextLayout, KnowsTheLastLineOnlyWhereTheWidthBrokeIt) {
  const float glyph = TextLayout("天", {}).size().width;
  const auto last = [&](std::string_view text, float width) {
    return Utf8::Encode(TextLayout(text, {}, {.max_width = width * glyph}).wrappedLastLine());
  };
  EXPECT_EQ(last("天地玄黄宇", 4.5f), "宇");
  EXPECT_EQ(last("天地玄黄，宇宙", 4.5f), "黄，宇宙");
  EXPECT_EQ(last("天地玄黄", 4.5f), "");
  EXPECT_EQ(last("天地玄黄\n宇", 4.5f), "");
  EXPECT_EQ(last("天地玄黄\n宇宙洪荒日", 4.5f), "日");
}

TEST(TextLayout, SurvivesBrokenTextAndAbsurdSizes) {
  // Holds a cut-off three byte sequence, a byte that UTF-8 never uses and a lead byte with nothing
  // after it.
  EXPECT_EQ(TextLayout("天\xE5\xA4\xFF地\xF0", {}).lineCount(), 1);
  EXPECT_EQ(TextLayout("", {}).size(), Size());
  for (int size : {-5, 0, 1'000'000}) {
    EXPECT_LE(TextLayout("天", {.size = size}).size().width, 256);
    EXPECT_LE(GlyphCache::getInstance().getGlyph(U'天', size, 0).frame.rect.width, 256);
  }
}

TEST(Font, RasterisesTextAndEmojiOnAnyThread) {
  const Bitmap plain = rasterizeText("山河", 24, {255, 255, 255, 255});
  EXPECT_NEAR(plain.width(), 46, 3);
  // An outline of 2 adds 2 on both the left and the right.
  EXPECT_EQ(rasterizeText("山河", 24, {255, 255, 255, 255}, 2).width(), plain.width() + 4);
  EXPECT_FALSE(HasColour(plain));
  EXPECT_TRUE(HasColour(rasterizeText("火🔥", 24, {255, 255, 255, 255})));

  // This emoji is two code points, a sign and a variation selector, and must come out as one
  // picture with its longer side at 48.
  const Bitmap swords = rasterizeEmoji("⚔️", 48);
  EXPECT_EQ(std::max(swords.width(), swords.height()), 48);
  EXPECT_NEAR(swords.width(), swords.height(), 8);
  EXPECT_TRUE(rasterizeEmoji("天", 48).empty());

  // Rasterises other sizes while the main thread repeats its text; any font state shared between
  // them would show up as different pixels. The jthread joins when the test ends.
  std::jthread other([] {
    for (int size = 10; size < 60; ++size) rasterizeText("别的字号", size, {});
  });
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(std::ranges::equal(rasterizeText("山河", 24, {255, 255, 255, 255}).pixels(), plain.pixels()));
  }
}

TEST(GlyphCache, KeepsGlyphsIntactAcrossPages) {
  GlyphCache cache;
  std::vector<CachedGlyph> glyphs;
  // Sixty glyphs of size 100 are more than one page holds, so the first and the last end up in
  // different textures.
  for (char32_t code = U'一'; code < U'一' + 60; ++code) glyphs.push_back(cache.getGlyph(code, 100, 0));
  EXPECT_NE(glyphs.front().frame.texture, glyphs.back().frame.texture);
  EXPECT_EQ(cache.getGlyph(U'一', 100, 0).frame.texture, glyphs.front().frame.texture);
  for (char32_t i = 0; i < glyphs.size(); ++i) {
    const SpriteFrame& frame = glyphs[i].frame;
    // Comparing with a fresh rasterisation after all glyphs are in shows that no later glyph was
    // written over an earlier one.
    EXPECT_TRUE(std::ranges::equal(frame.texture->bitmap().cropped(frame.rect).pixels(),
                                   rasterizeGlyph(U'一' + i, 100).bitmap.pixels()));
  }
}

}  // namespace
}  // namespace tavo
