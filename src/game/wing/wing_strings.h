// The texts of the wings.
#pragma once

namespace tavo::Language::Wing {

// Its sections of the item tip.
inline constexpr char TipEngrave[] = "刻印属性";
inline constexpr char TipCurrentEffect[] = "当前效果";
inline constexpr char TipTopEffect[] = "满级效果";

}  // namespace tavo::Language::Wing
