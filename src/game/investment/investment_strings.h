// The texts of the investment window and its pages.
#pragma once

#include <array>

namespace tavo::Language::Investment {

// In the order of InvestGroup, so a group's name is at group - 1.
inline constexpr std::array Text_6{"登录投资", "VIP投资", "BOSS投资", "战力投资"};
// In the order of InvestRow::type, not of the groups: the text is at type - 2. Boss kills are
// group 3 but type 5, so their name is Text_6[2] and their condition Text_7[3].
inline constexpr std::array Text_7{"累计登录%s天", "VIP等级达到%s级", "战斗力达到%s", "击杀BOSS%s只"};
inline constexpr char Text_8[] = "今日消费{color;%s;%s钻石}{color;%s;(%s/%s)}";
inline constexpr char Text_9[] = "累计充值{color;%s;%s元}{color;%s;(%s/%s)}";
inline constexpr char Text_10[] = "累计充值天数达到要求即可领取丰厚返利，每个档位只能领取一次";
inline constexpr char Text_11[] = "每有一天充值即可领取一份豪华礼包，按顺序依次领取";
inline constexpr char Text_12[] = "活动永久有效，奖励只能领取一次";
inline constexpr char Text_13[] = "每日福利，超值礼包天天有";
inline constexpr char Text_14[] = "原价";
inline constexpr char Text_15[] = "现价";
inline constexpr char Text_16[] = "一键购买全部档位更优惠";
// Takes colour, need, colour, days charged, need, in that order. With 3 of 7 days it reads
// "累计充值7天(3/7)".
inline constexpr char Rebate[] = "累计充值{color;%s;%s天}{color;%s;(%s/%s)}";
inline constexpr char NotReached[] = "未达成";
inline constexpr char LevelToTake[] = "%s级可领";
inline constexpr char Activated[] = "已激活";
inline constexpr char ActivityForever[] = "活动时间: {color;%s;永久}";
inline constexpr char BossKills[] = "击杀%s级BOSS%s只{color;%s;(%s/%s)}";
inline constexpr char GotoKill[] = "前往击杀";
inline constexpr char BuyFirst[] = "请先购买...";
inline constexpr char BuyFor[] = "%s元购买";
inline constexpr char Bought[] = "已购买";
inline constexpr char Progress[] = "(%s/%s)";
inline constexpr char InfiniteTake[] = "领  取";
inline constexpr char InfiniteActivate[] = "%d元激活";
inline constexpr char InfiniteDone[] = "今日已领完";
inline constexpr char InfiniteLeft[] = "今日剩余%s次";
inline constexpr char InfiniteEach[] = "每次领取%s%s";
inline constexpr char DayWelfareGain[] = "获得{wordcolor;ffff00;%s}%s，赠送%s";
inline constexpr char PricePattern[] = "%s：%s%s";
// Prefix of both the running countdown and its ended text in DayLeftOptions.
inline constexpr char DayLeft[] = "今日剩余时间：";
inline constexpr char DayEnded[] = "已结束";
// The amount is in diamonds (钻石), whereas Text_9 speaks of yuan (元).
inline constexpr char NeedMoney[] = "还需充值{color;ffff00;%s}钻石";

}  // namespace tavo::Language::Investment
