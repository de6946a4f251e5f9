// The texts of the rune pages.
#pragma once

namespace tavo::Language::Fuwen {

inline constexpr char GetFuwen[] = "获取符文";
inline constexpr char SuitAddition[] = "必杀套装累计加成";
inline constexpr char Consume[] = "消耗：";
inline constexpr char PreviewTitle[] = "属性预览";
inline constexpr char CurrentTitle[] = "当前属性";
inline constexpr char ZhulingTitle[] = "注灵属性";
inline constexpr char ZhulingButton[] = "注 灵";

}  // namespace tavo::Language::Fuwen
