// The texts of the operational activities.
#pragma once

namespace tavo::Language::ActivityBrilliant {

inline constexpr char ActTip[] = "活动说明";
inline constexpr char SpareTime[] = "剩余时间：%s";
inline constexpr char Ended[] = "活动已结束";
inline constexpr char NoActivity[] = "暂无开启的活动";
inline constexpr char LingQuJiangLi[] = "领取奖励";
inline constexpr char GoRecharge[] = "前往充值";
inline constexpr char Recharge[] = "充值";
inline constexpr char Consumption[] = "消费";
inline constexpr char MoneyUnit[] = "元";
// The progress of a charge tier: charged, needed and the unit.
inline constexpr char TierProgress[] = "（%s/%s%s）";
inline constexpr char TodayCharge[] = "当前充值：{color;%s;%s}元";
// Claims made and claims allowed.
inline constexpr char Text20[] = "已领取：%d/%d次";
inline constexpr char RepeatChargeTip[] = "今日每充值";
inline constexpr char RepeatChargeAward[] = "即可领取一次";
// The first tab of the GM shop; the others are "GM1", "GM2" and so on.
inline constexpr char GmShopWelfare[] = "福利";
// The super exchange's price (icon, scale, count) and its limits: per player, server-wide, none.
inline constexpr char ExchangePrice[] = "现价：{image;%s;20,20;%s}{color;ffff00;%s}";
inline constexpr char ExcTip2[] = "个人限兑";
inline constexpr char ExcTip[] = "全服限兑";
inline constexpr char NumTip2[] = "{color;%s;%s}次";
inline constexpr char NoLimit[] = "今日限购:无限制";
// The price lines of the offer rows: the colours, the currency's icon and the amount.
inline constexpr char NowPrice[] = "{color;%s;现价:}{image;%s;30,25;0.35}{color;%s;%s}";
inline constexpr char FormerPrice[] = "{color;%s;原价:}{image;%s;30,25;0.35}{color;%s;%s}";
// The liveness grid's tasks, by their id.
inline constexpr const char* LivenessTaskTitles[] = {
    "",         "完成日常任务", "挑战材料副本", "挑战经验副本", "击杀野外首领", "参与行会活动",
    "完成押镖", "挑战试炼塔",   "竞技场挑战",   "在线一小时",   "充值任意金额"};
// A line of the card flip's records: the player's name in its colour, then the prize.
inline constexpr char BrandRecordRichFormat[] = "{color;%s;%s} 翻开了 ";

}  // namespace tavo::Language::ActivityBrilliant
