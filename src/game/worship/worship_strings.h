// The texts of the worship of the city lord.
#pragma once

namespace tavo::Language::Worship {

// The name's colour, the name, the action, the reward item and the extra item.
inline constexpr char WorshipRecord1[] = "{color;%s;%s}%s了城主，获得%s，额外获得%s";
inline constexpr char WorshipRecord2[] = "{color;%s;%s}%s了城主，获得%s";
inline constexpr char WorshipTitle[] = "膜拜说明";
inline constexpr char WorshipDetail[] =
    "1.活动期间，每位玩家可选择膜拜或鄙视城主，均可获得奖励。\n2.膜拜与鄙视的人数按比例显示在进度条上。\n"
    "3.获得奖励的倍数越高，奖励越丰厚。";
inline constexpr char Worship[] = "膜拜";
// The times left of the day's ones; the reward multiple; the day's gold gain.
inline constexpr char LeftTimes[] = "%d/%d";
inline constexpr char Multiple[] = "%d倍";
inline constexpr char DayGold[] = "%d钻石";
inline constexpr char RefreshCost[] = "刷新消耗：%d绑定金币";
// The price in diamonds.
inline constexpr char ConfirmOneTimeUp2Ten[] = "是否花费%d钻石将奖励倍数直接提升至10倍？";
inline constexpr char Despise[] = "鄙视";

}  // namespace tavo::Language::Worship
