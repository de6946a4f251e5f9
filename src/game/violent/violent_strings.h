// The texts of the violent state's window.
#pragma once

#include <array>

namespace tavo::Language::Violent {

// 1 the requirement (money and a measure word), 2 its heading, 3 the cost's heading, 4 the attributes' heading,
// 5 below the attributes, 6 the cost (count and item).
inline constexpr std::array Texts{
    "激活条件：累计充值满%s元，激活一%s永久生效",
    "狂暴状态下击杀玩家可获得额外奖励",
    "激活消耗：",
    "狂暴属性：",
    "狂暴状态永久有效，被击杀后需重新激活",
    "需要消耗%s个%s",
};

}  // namespace tavo::Language::Violent
