// The texts of the blessing: the prayer page, its help and the share list.
#pragma once

namespace tavo::Language {

namespace Blessing {
// The prayer buttons before and after the first prayer of their kind.
inline constexpr const char* BtnTitle[] = {"免费祈福", "再次祈福"};
// Colour, prayers left, the allowance.
inline constexpr char RemindNum[] = "今日剩余次数：{color;%s;%s}/%s";
inline constexpr char NotNumTips[] = "今日祈福次数已用完，提升VIP等级可获得更多祈福次数，是否前往查看？";
inline constexpr char BlessDetail[] =
    "{color;e8bf62;祈福说明}\n"
    "1.消耗钻石进行祈福，可获得绑定金币或祈福奖励。\n"
    "2.每日祈福次数由VIP等级决定，次数每日零点重置。\n"
    "3.祈福到达暴击次数时，获得的奖励翻倍。";
// By fortune level, 1 to 4; 0 before any fortune.
inline constexpr const char* FortuneType[] = {"无", "小吉", "中吉", "大吉", "上上签"};
inline constexpr char FortuneLine[] = "运势：";
inline constexpr char GainTimes[] = "×  ";
}  // namespace Blessing

}  // namespace tavo::Language
