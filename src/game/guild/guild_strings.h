// The guild's texts.
#pragma once

namespace tavo::Language::Guild {

inline constexpr char ExpelMemberAlert[] = "确定要将{color;1eff00;%s}逐出行会吗？";
// The names of the posts, by their code (SOCIAL_MASK_DEF).
inline constexpr const char* PositionName[] = {"成员",     "一堂堂主", "二堂堂主", "三堂堂主",
                                               "四堂堂主", "副会长",   "会长"};

}  // namespace tavo::Language::Guild
