// The texts of the god furnace.
#pragma once

namespace tavo::Language::GodFurnace {

// The heading of its section of the item tip.
inline constexpr char TipHoly[] = "圣纹属性";

}  // namespace tavo::Language::GodFurnace
