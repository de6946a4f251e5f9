// The texts of the war drum.
#pragma once

namespace tavo::Language::Prestige {

inline constexpr char tips4[] = "背包中没有可兑换的物品";
inline constexpr char OpenTips[] = "战魂值暂未开放";
inline constexpr char Promote_Damage[] = "攻击战鼓等级低于自己的玩家时伤害提升%s";
inline constexpr char desc[] = "使用战魂令兑换战魂值，每日兑换次数有限";
inline constexpr char desc1[] = "获得战魂值：%s";
inline constexpr char desc2[] = "今日剩余次数：%s";
// Takes four values in order: the row's text, a hex color, the held count and the needed count.
// The color covers the held count alone.
inline constexpr char desc3[] = "%s：{color;%s;%s}/%s";
inline constexpr char NeedValue[] = "所需战魂值:";
inline constexpr char TopLevel[] = "已经最高了";
inline constexpr char ViewValue[] = "查看战魂值";

}  // namespace tavo::Language::Prestige
