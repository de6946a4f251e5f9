// The texts of the daily dungeons.
#pragma once

#include <array>

namespace tavo::Language::Dungeon {

// Takes the colour as bare hex digits, then the runs left, then the day's total. With 7 runs and 5
// used, the material page passes "55ff00", 2 and 7. Arguments go by position, so a reworded text
// must keep this order.
inline constexpr char DescNum[] = "今日剩余次数：{color;%s;%d}/%d";
// The tier counts from 1, as tier_ does on the material page.
inline constexpr char Tier[] = "%d阶";
inline constexpr char Sweep[] = "扫 荡";
inline constexpr char Collect[] = "领 取";
inline constexpr char EnterLevel[] = "进入等级：{color;%s;%s转}";
// Stands alone while the dungeon has no record; otherwise it is the label that ConsumeItem is
// appended to.
inline constexpr char Consume[] = "消耗：";
// Takes the icon's path, the colour and the count. The count is a string because
// GetStringShowMoneynum has already formatted it.
inline constexpr char ConsumeItem[] = "{image;%s;30,25;0.35}{color;%s;%s}";

// The purgatory.

inline constexpr char LianyuTab[] = "戒灵副本";
inline constexpr char LianyuRemain[] = "剩余次数：%d/%d次";
inline constexpr char LianyuNeedCircle[] = "需要%s转";
inline constexpr char LianyuFight[] = "挑  战";
inline constexpr char LianyuSweep[] = "扫  荡";
inline constexpr char LianyuGetReward[] = "领取奖励";
inline constexpr char BuyNumsShow[] = "购买次数";
inline constexpr char NoTimeTips[] = "今日挑战次数已用完";
inline constexpr char LianyuNoBuys[] = "今日购买次数已用完";
inline constexpr char LianyuBuyTips[] = "是否花费%d钻石购买一次挑战次数？";
inline constexpr char LianyuSweepOk[] = "扫 荡";
// The colour and the name come before the count, which is a number here and not a formatted
// string.
inline constexpr char LianyuSweepText[] = "扫荡将消耗{color;%s;%s}×%d，直接获得全部波次的奖励";
inline constexpr char LianyuSweepHeld[] = "拥有{color;%s;%s}：{color;%s;%s}";

inline constexpr char LianyuFubenExit[] = "确定要离开戒灵副本吗？";
inline constexpr char LianyuWaves[] = "%d/%d";
inline constexpr char LianyuMonsters[] = "%d只";
// The colour is fixed in the text, so the wave number is the sole argument.
inline constexpr char LianyuShowDesc[] = "本次挑战通过{color;1eff00;%d}波";
inline constexpr char LianyuTimes[] = "X%s";
// All five fields of the image are left to the caller, so five strings come before the colour and
// the number. JyConsume fixes the image's size and takes just its path.
inline constexpr char LianyuConsume[] = "消耗：{image;%s;%s;%s;%s;%s}{color;%s;%d}";
inline constexpr char LianyuNoGold[] = "绑定钻石不足，是否前往充值？";

// The experience dungeon.
inline constexpr std::array JyDesc{
    "{image;%s;20,20}每个难度共15波怪物，坚持的波数越多，评分越高，奖励越丰厚。",
    "{image;%s;20,20}上一难度达到3级评分后，可挑战下一难度。",
    "{image;%s;20,20}已通关的难度可直接扫荡，扫荡按满评分发放奖励。",
    "{image;%s;20,20}奖励可花费钻石多倍领取。",
};
inline constexpr char JyDifficulty[] = "难度：%d";
// This and the next text name the two conditions, level and circle, that GetIsOpen compares with
// the role.
inline constexpr char JyCondLevel[] = "%d级";
inline constexpr char JyCondCircle[] = "%d转";
inline constexpr char JyRemain[] = "剩余次数：%d/%d";
inline constexpr char JyFight[] = "开始挑战";
inline constexpr char JyBuy[] = "购买次数";
inline constexpr char JyVipLink[] = "VIP特权";
inline constexpr char JySelectTip[] = "该难度尚未开启";
inline constexpr char JySweepTips[] = "是否扫荡难度%d？";
inline constexpr char JyBuyTimeTxt[] = "是否花费%d钻石购买一次挑战次数？";
inline constexpr char JyConsume[] = "消耗：{image;%s;20,20;0.5}{color;%s;%d/%d}";
inline constexpr char JyOnExitFuben[] = "确定要离开经验副本吗？奖励可在离开后领取。";
// Takes two numbers, the waves passed and the total, where LianyuShowDesc takes one.
inline constexpr char JyShowDesc[] = "本次挑战通过{color;1eff00;%d/%d}波";
// The purgatory guide's awards before the first wave is done.
inline constexpr char LianyuNoAward[] = "暂无奖励";

}  // namespace tavo::Language::Dungeon
