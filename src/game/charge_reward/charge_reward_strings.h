// The texts of the rewards of charging.
#pragma once

namespace tavo::Language::ChargeReward {

// A row of the daily charge: its yuan, and today's yuan of it.
inline constexpr char DailyChargeText[] = "{color;%s;今日充值%s元}{color;%s;(%s/%s)}";
inline constexpr char GotItem[] = "获得物品";
inline constexpr char AnyAmount[] = "任意金额";
inline constexpr char DayCaption[] = "第%s天";
inline constexpr char ComeTomorrow[] = "明天再来领取";
inline constexpr char TakeReward[] = "领取奖励";
// The first row of the luxury gift pays a day at a time once bought.
inline constexpr char DayByDay[] = "，连续领取";
inline constexpr char WelfareProgress[] = "{color;%s;累计充值%s}{color;%s;(%s/%s)}";
inline constexpr char OnlineToTake[] = "累计在线%s可领取";

}  // namespace tavo::Language::ChargeReward
