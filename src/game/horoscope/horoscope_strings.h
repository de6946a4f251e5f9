// The texts of the star souls.
#pragma once

#include <array>

namespace tavo::Language {

namespace Horoscope {
// The level, the suit's name, how many count, how many it takes, and the state.
inline constexpr char desc1[] = "%s阶%s（%s/%s）%s";
inline constexpr std::array<const char*, 2> active = {"（未激活）", "（已激活）"};
// The two lines of seat names, the second of which comes with three blanks before it: both stand as far in.
inline constexpr char active1[] = "   %s";
// A colour and a name.
inline constexpr char active2[] = "{color;%s;%s}";

inline constexpr std::array<const char*, 12> XingHunName = {"白羊", "金牛", "双子", "巨蟹", "狮子", "处女",
                                                            "天秤", "天蝎", "射手", "摩羯", "水瓶", "双鱼"};
inline constexpr char XinghunTip[] = "请先选择要分解的星魂";
inline constexpr char StrengthenExpShort[] = "强化经验不足";
inline constexpr char ChooseWornStarSoul[] = "请选择已装备的星魂";
inline constexpr char DecomposeAtMost[] = "一次最多选中20个";
inline constexpr char SuitName[] = "星魂套装";
inline constexpr char BaseAttrTitle[] = "基础属性：";
}  // namespace Horoscope

}  // namespace tavo::Language
