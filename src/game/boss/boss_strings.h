// The texts of the bosses.
#pragma once

namespace tavo::Language::Boss {

inline constexpr char ExitFubenAlert[] = "确定要离开副本吗？";
// A boss of the list that is alive.
inline constexpr char Text_10[] = "已刷新";

}  // namespace tavo::Language::Boss
