// The texts of appraisal.
#pragma once

#include <array>

namespace tavo::Language::Authenticate {

// The heading of its section of the item tip.
inline constexpr char TipTitle[] = "鉴定属性";
// A line's stars, for the tiers from 1.
inline constexpr std::array JianDingStarTxt{"普通%d星", "稀有%d星", "史诗%d星", "传说%d星", "神话%d星"};

}  // namespace tavo::Language::Authenticate
