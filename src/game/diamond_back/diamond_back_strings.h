// The texts of diamond recycling, by page index from 1: 1 one-equipment places, 2 and 3 hand-backs, 4 boss first
// kills, 5 records.
#pragma once

#include <array>

namespace tavo::Language {

namespace DiamondBack {
// Page 1 is entry 0. The header arrays need one entry per page, with an empty string where a page
// has no such text, or later pages would take the wrong one.
inline constexpr std::array<const char*, 5> LblName{"装备名称", "套装", "装备", "BOSS名称", "回收物品"};
inline constexpr std::array<const char*, 5> LblPrice{"钻石奖励", "钻石奖励", "钻石奖励", "钻石奖励", "回收时间"};
inline constexpr std::array<const char*, 5> LblNum{"剩余名额", "剩余次数", "剩余次数", "剩余名额", "玩家"};
inline constexpr std::array<const char*, 5> LblState{"获得玩家", "回收", "回收", "击杀玩家", ""};
inline constexpr std::array<const char*, 5> BtnTitle{"前往打宝", "", "", "前往击杀", ""};
// An empty entry here makes the window show TipNote instead on Windows.
inline constexpr std::array<const char*, 5> ZuanshiRecycleContent{
    "全服首批获得指定装备的玩家可获得钻石奖励，名额有限，先到先得。",
    "集齐整套装备即可回收换取钻石，每套可回收次数有限。", "指定装备可永久回收换取钻石，每件可回收次数有限。",
    "全服首批击杀指定BOSS的玩家可获得钻石奖励，名额有限，先到先得。", "记录全服玩家的回收情况。"};
inline constexpr std::array<const char*, 5> ZuanshiRecycleTitle{"一件限量", "套装回收", "永久回收", "BOSS首杀",
                                                                "回收记录"};
// Takes six integers, start before end and each as year, month, day, in the order that
// SuitLimitBackView passes them.
inline constexpr char OpneTimeShow[] = "活动时间：%d年%d月%d日-%d年%d月%d日";
inline constexpr char RemindSuit[] = "剩余回收次数：%d";
inline constexpr char RemindNum[] = "剩余次数：%d";
// The countdown label appends its own %s to this text.
inline constexpr char Text_1[] = "今日剩余时间：";
inline constexpr char Killed[] = "已击杀";
inline constexpr char NotKilled[] = "未击杀";
inline constexpr char Got[] = "已获得";
inline constexpr char NotGot[] = "未获得";
inline constexpr char Back[] = "回 收";
// The %s takes the tab's name and the %d the page index, in that order.
inline constexpr char TipNote[] =
    "本地显示\n%s\n内容未配置, \n内容字段: Language.DescTip.ZuanshiRecycleContent\n索引: %d";
}  // namespace DiamondBack

}  // namespace tavo::Language
