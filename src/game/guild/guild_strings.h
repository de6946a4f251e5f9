// The guild's texts.
#pragma once

namespace tavo::Language::Guild {

inline constexpr char ExpelMemberAlert[] = "确定要将{color;1eff00;%s}逐出行会吗？";

}  // namespace tavo::Language::Guild
