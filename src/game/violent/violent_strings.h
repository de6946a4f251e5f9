// The texts of the violent state's window.
#pragma once

#include <array>

namespace tavo::Language::Violent {

// 1 the requirement (money and a measure word), 2 its heading, 3 the cost's heading, 4 the attributes' heading,
// 5 below the attributes, 6 the cost (count and item).
inline constexpr std::array Texts{
    "充值满%s元即可激活，一%s激活永久有效",
    "狂暴状态下击杀玩家可获得额外奖励",
    "激活消耗：",
    "狂暴属性：",
    "激活后攻击时有几率进入狂暴，伤害大幅提升",
    "需要消耗%s个%s",
};

}  // namespace tavo::Language::Violent
