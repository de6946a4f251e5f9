/*
 * Checks splitting, number parsing, formatting and UTF-8 walking, with the weight on odd input.
 * Such input gives a defined result: an empty optional, a placeholder left as it stands, or a
 * replacement character.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "base/utf8.h"

namespace tavo {
namespace {

using testing::ElementsAre;

TEST(TextTest, SplitKeepsEmptyFields) {
  EXPECT_THAT(Split("a;;b;", ";"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Split("甲、乙", "、"), ElementsAre("甲", "乙"));
  EXPECT_THAT(Split("abc", ""), ElementsAre("abc"));
}

TEST(TextTest, NumbersAreWholeTextsAndExact) {
  EXPECT_EQ(ToNumber(" -1.5e2 "), -150);
  EXPECT_EQ(ToInt("0x1F"), 31);
  EXPECT_EQ(ToInt("-2.9"), -2);
  // This is 2^53 + 1, which a double would round, so the digits must be read as an integer.
  EXPECT_EQ(ToInt64("9007199254740993"), 9007199254740993);
  for (const char* text : {"", "12a", "nan", "inf", "1e999", "+-1", "3000000000"}) EXPECT_FALSE(ToInt(text)) << text;
  EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(NumberText(1200000), "1200000");
}

TEST(TextTest, FormatSurvivesAnyPattern) {
  EXPECT_EQ(Format("%s×%d %02d:%.1f%%", "药", 3.9, 5, 12.34), "药×3 05:12.3%");
  EXPECT_EQ(Format("%s %s %d", 2.50, int64_t{1} << 60, "7"), "2.5 1152921504606846976 7");
  EXPECT_EQ(Format("%d|%s|%08X", "多", "", 255), "多||000000FF");
  // Conversions that are not supported stay in the text, and a %s without an argument writes
  // nothing.
  EXPECT_EQ(Format("%n 10% done %999d %s %"), "%n 10% done %999d  %");
}

TEST(Utf8Test, WalksWholeCharactersAndStepsOverBadBytes) {
  EXPECT_THAT(Utf8::Characters("V特😀"), ElementsAre("V", "特", "😀"));
  EXPECT_EQ(Utf8::Sub("VIP2特权", 3, 2), "2特");
  EXPECT_EQ(Utf8::Previous("a特", 4), 1u);
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé特😀")), "aé特😀");
  for (const char* bad : {"\xE7\x89", "\xC0\x80", "\xED\xA0\x80", "\x80"}) EXPECT_FALSE(Utf8::IsValid(bad));
  // The character is cut after two of its three bytes; each becomes one U+FFFD, and the z after
  // them survives.
  EXPECT_EQ(Utf8::Decode("\xE7\x89z"), U"\uFFFD\uFFFDz");
}

}  // namespace
}  // namespace tavo
