// The game's palette, the colours of qualities, camps and levels, and conversions between colour forms.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace tavo {

// What the game calls white is a warm grey-beige; pure white has no name.
namespace COLOR3B {
inline constexpr Color3B WHITE{176, 166, 148};
inline constexpr Color3B GREEN{30, 255, 0};
inline constexpr Color3B BRIGHT_GREEN{0, 255, 0};
inline constexpr Color3B BLUE{54, 196, 255};
inline constexpr Color3B PURPLE{163, 53, 238};
inline constexpr Color3B PURPLE2{222, 0, 255};
inline constexpr Color3B ORANGE{255, 127, 0};
inline constexpr Color3B RED{255, 40, 40};
inline constexpr Color3B YELLOW{255, 255, 0};
inline constexpr Color3B G_Y{244, 255, 0};
inline constexpr Color3B GOLD{255, 200, 0};
inline constexpr Color3B DULL_GOLD{199, 179, 119};
inline constexpr Color3B BLACK{0, 0, 0};
inline constexpr Color3B BROWN{81, 43, 27};
inline constexpr Color3B GRAY{166, 166, 166};
inline constexpr Color3B OLIVE{237, 217, 178};
inline constexpr Color3B PINK{219, 112, 219};
inline constexpr Color3B LIGHT_BROWN{156, 139, 111};
inline constexpr Color3B G_W{176, 166, 148};
inline constexpr Color3B G_W2{244, 230, 207};
inline constexpr Color3B R_Y{190, 135, 64};
inline constexpr Color3B DEEP_R_Y{227, 131, 73};
inline constexpr Color3B DEEP_ORANGE{226, 185, 61};
inline constexpr Color3B BROWN2{175, 142, 88};
inline constexpr Color3B GRAY2{118, 115, 103};
inline constexpr Color3B GRAY3{150, 148, 135};
inline constexpr Color3B ORANGE2{219, 112, 36};
}  // namespace COLOR3B

// The same colours as rich text writes them.
namespace COLORSTR {
inline constexpr char WHITE[] = "b0a694";
inline constexpr char GREEN[] = "1eff00";
inline constexpr char BRIGHT_GREEN[] = "00ff00";
inline constexpr char BLUE[] = "36c4ff";
inline constexpr char PURPLE[] = "a335ee";
inline constexpr char PURPLE2[] = "de00ff";
inline constexpr char ORANGE[] = "ff7f00";
inline constexpr char RED[] = "ff2828";
inline constexpr char YELLOW[] = "ffff00";
inline constexpr char G_Y[] = "f4ff00";
inline constexpr char GOLD[] = "ffc800";
inline constexpr char DULL_GOLD[] = "c7b377";
inline constexpr char BLACK[] = "000000";
inline constexpr char BROWN[] = "512b1b";
inline constexpr char GRAY[] = "a6a6a6";
inline constexpr char OLIVE[] = "edd9b2";
inline constexpr char PINK[] = "db70db";
inline constexpr char LIGHT_BROWN[] = "9c8b6f";
inline constexpr char G_W[] = "b0a694";
inline constexpr char G_W2[] = "f4e6cf";
inline constexpr char R_Y[] = "be8740";
inline constexpr char DEEP_R_Y[] = "e38349";
inline constexpr char DEEP_ORANGE[] = "e2b93d";
inline constexpr char GRAY3[] = "969487";
}  // namespace COLORSTR

namespace COLOR4B {
inline constexpr Color4B BLACK{0, 0, 0, 255};
inline constexpr Color4B RED{255, 0, 0, 255};
}  // namespace COLOR4B

// Colours keyed by consecutive numbers. Keys come from servers and tables, so a key outside the list
// is no error: it gives the entry of the fallback key.
template <typename Entry, int kFirst, int kLast, int kFallback = kFirst>
struct ColorList {
  std::array<Entry, kLast - kFirst + 1> entries;

  constexpr bool Has(int key) const { return key >= kFirst && key <= kLast; }
  constexpr const Entry& operator[](int key) const {
    return entries[static_cast<size_t>((Has(key) ? key : kFallback) - kFirst)];
  }
};

struct SexColor {
  std::string_view symbol;
  std::string_view text;
  Color3B color;
};

// By quality: white, green, blue, purple, orange, red, gold. Equipment has no white.
inline constexpr ColorList<Color3B, 0, 6> ITEM_COLOR{
    {COLOR3B::WHITE, COLOR3B::GREEN, COLOR3B::BLUE, COLOR3B::PURPLE, COLOR3B::ORANGE, COLOR3B::RED, COLOR3B::G_Y}};
inline constexpr ColorList<Color3B, 1, 6> EQUIP_COLOR{
    {COLOR3B::GREEN, COLOR3B::BLUE, COLOR3B::PURPLE, COLOR3B::ORANGE, COLOR3B::RED, COLOR3B::G_Y}};
inline constexpr ColorList<std::string_view, 0, 3> CAMP_COLOR{
    {COLORSTR::WHITE, COLORSTR::ORANGE, COLORSTR::GREEN, COLORSTR::BLUE}};
inline constexpr ColorList<Color3B, 0, 3> CAMP_COLOR3B{
    {COLOR3B::WHITE, COLOR3B::ORANGE, COLOR3B::GREEN, COLOR3B::BLUE}};
inline constexpr ColorList<SexColor, 0, 1, 1> SEX_COLOR{
    {SexColor{"♂", "00ffff", {0, 255, 255}}, SexColor{"♀", COLORSTR::PINK, COLOR3B::PINK}}};
inline constexpr ColorList<Color3B, 1, 3> PROF_COLOR3B{{Color3B{0, 255, 255}, COLOR3B::PINK, Color3B{0, 255, 255}}};
// By growth step.
inline constexpr ColorList<Color3B, 0, 11> JINJIE_COLOR3B{
    {COLOR3B::WHITE, COLOR3B::GREEN, COLOR3B::GREEN, COLOR3B::BLUE, COLOR3B::BLUE, COLOR3B::PURPLE, COLOR3B::PURPLE,
     COLOR3B::ORANGE, COLOR3B::ORANGE, COLOR3B::RED, COLOR3B::RED, COLOR3B::RED}};
inline constexpr ColorList<Color3B, 0, 4> NEW_EQUIP_COLOR{
    {COLOR3B::WHITE, COLOR3B::GREEN, COLOR3B::BLUE, COLOR3B::PURPLE, COLOR3B::ORANGE}};
inline constexpr ColorList<Color3B, 1, 6> PERI_COLOR3B{
    {COLOR3B::WHITE, COLOR3B::GREEN, COLOR3B::BLUE, COLOR3B::PURPLE, COLOR3B::ORANGE, COLOR3B::RED}};
inline constexpr ColorList<Color3B, 0, 5> PERI_HALO_COCOR3B{
    {COLOR3B::WHITE, COLOR3B::WHITE, COLOR3B::GREEN, COLOR3B::BLUE, COLOR3B::PURPLE, COLOR3B::ORANGE}};

// By strengthening level: a new colour every twelve levels.
inline constexpr auto STRENGTH_COLOR = [] {
  constexpr std::string_view kBands[] = {COLORSTR::GREEN, COLORSTR::BLUE, "b446ff", COLORSTR::ORANGE};
  ColorList<std::string_view, 0, 48> list{};
  for (size_t level = 0; level < list.entries.size(); ++level)
    list.entries[level] = kBands[level == 0 ? 0 : (level - 1) / 12];
  return list;
}();

// From "rrggbb". A pair that is not hexadecimal gives 255; any other length is logged and gives WHITE.
Color3B Str2C3b(std::string_view text);
// The same from "aarrggbb".
Color3B Str2C3bEx(std::string_view text);
std::string C3b2Str(Color3B color);

// From 0xAARRGGBB; the alpha is ignored.
constexpr Color3B UInt2C3b(uint32_t number) { return Rgb(number); }

}  // namespace tavo
