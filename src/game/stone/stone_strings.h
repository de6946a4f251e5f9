// The texts of the gems.
#pragma once

namespace tavo::Language::Stone {

// Its section of the item tip.
inline constexpr char TipInlay[] = "宝石镶嵌";
inline constexpr char TipNoInlay[] = "未镶嵌";
// The answer of the tip's upgrade button.
inline constexpr char StoneAtTop[] = "该魂石已满级";

}  // namespace tavo::Language::Stone
