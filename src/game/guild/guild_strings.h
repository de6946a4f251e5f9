// The texts of the guild.
#pragma once

namespace tavo::Language::Guild {

// The names of the posts, by their code (SOCIAL_MASK_DEF).
inline constexpr const char* PositionName[] = {"成员",     "一堂堂主", "二堂堂主", "三堂堂主",
                                               "四堂堂主", "副会长",   "会长"};

}  // namespace tavo::Language::Guild
