// The texts of the charge and consumption pages: the consecutive charges, the single charge and consume count, the
// charge progress, lucky bags and three grades, the multi-day charge and the free first charge.
#pragma once

namespace tavo::Language::ActivityBrilliant {

inline constexpr char LingQuOneSpace[] = "领 取";
inline constexpr char LingQuTwoSpaces[] = "领  取";
inline constexpr char NotReached[] = "未达成";
// The columns of the consecutive charge: days completed, and the days a column needs.
inline constexpr char CompleteDay[] = "已完成%s天";
inline constexpr char TotalDays[] = "累计%s天";
inline constexpr char ChargeDays[] = "累计充值%s天";
inline constexpr char TodayChargeYuan[] = "今日累计充值：%d元";
inline constexpr char ChargeYuan[] = "充值%s元";
inline constexpr char DayProgress[] = "(%s/%s)";
// The single charge's claims: earned, allowed and the unit.
inline constexpr char ChargeTimes[] = "（%s/%s%s）";
inline constexpr char ClaimsAvailable[] = "当前可领取次数：%d ";
inline constexpr char ConsumedSoFar[] = "当前累计消费：%d 元宝";
inline constexpr char ClaimAward[] = "领取奖励";
inline constexpr char GoShop[] = "前往商城";
// The charge progress: colour, charged and needed.
inline constexpr char ChargeProgress[] = "{color;%s;%s/%s元}";
// The lucky bags: colour, days reached and days needed.
inline constexpr char HasChargeDayFormat[] = "已充值天数：{color;%s;%s/%s}天";
// The multi-day charge: the grade's days, the progress (days, days needed) and today's charge.
inline constexpr char MultiDayTitle[] = "累计%s天充值  ";
inline constexpr char Text43[] = "（%s/%s天）";
inline constexpr char Text44[] = "今日已充值：%s元";
// A line of the free first charge's ticker: the claimant's name, plain.
inline constexpr char FreeChargeClaimed[] = "已领取免费首充";

}  // namespace tavo::Language::ActivityBrilliant
