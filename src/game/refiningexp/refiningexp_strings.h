// The texts of refining experience.
#pragma once

namespace tavo::Language::RefiningExp {

inline constexpr char NoCount[] = "今日炼制次数已用完";
inline constexpr char TimesLeft[] = "今日还可炼制%s次";
// Filled with the name of the noble level that the refine needs; the braces hold rich-text markup
// that colours it red.
inline constexpr char OpensAt[] = "{wordcolor;ff0000;%s}开启炼制";
inline constexpr char NeedLevel[] = "达到{wordcolor;ff0000;%s}才可炼制";
inline constexpr char LevelCap[] = "您当前已达等级上限，转生可提高等级上限";
inline constexpr char Pay[] = "前往充值";

}  // namespace tavo::Language::RefiningExp
