// The texts of the level page.
#pragma once

#include <array>

namespace tavo::Language {

namespace Level {}  // namespace Level

namespace Level::LevelDeify {
inline constexpr char EnoughDengjiDan[] = "%s：拥有%s个";
inline constexpr char NotEnoughDengjiDan[] = "%s：拥有{color;ff2828;%s}个";
// From 1: at the top of the level rows; below it.
inline constexpr std::array<const char*, 3> BtnText{"", "已满级", "使用等级丹"};
}  // namespace Level::LevelDeify

namespace Level {
inline constexpr char showdesc[] = "当前转生等级上限为%s级，达到%s转后上限提升至%s级";

inline constexpr char LevelTitle[] = "等级丹说明";
inline constexpr char LevelContent[] =
    "每个等级段使用对应的等级丹，每颗提升1级。\n等级不能超过当前转生的等级上限，提升转生后可继续使用。";
}  // namespace Level

}  // namespace tavo::Language
