// The texts of recharging: the recharge page and the free recharge game.
#pragma once

namespace tavo::Language::ChongZhi {

inline constexpr char PayClosed[] = "暂未开通充值功能";
inline constexpr char PayFailed[] = "充值操作失败！";
inline constexpr char Text_1[] =
    "{color;e8bf62;充值说明：}充值后钻石即时到账；每日可免费充值数次，开通特权卡可增加次数。";
inline constexpr char Text_2[] = "本次共获得%s钻石";
inline constexpr char Text_3[] = "剩余时间：%s秒";
inline constexpr char Text_4[] = "免费充值开始后，在%s秒内尽可能多地点击按钮，点击越多获得钻石越多！是否开始？";
inline constexpr char ZsTips[] = "额外赠送%s";
inline constexpr char RebateTimes[] = "剩余%s次";
// Filled in order with the color of the count, the free recharges left and the day's allowance: 2
// left of 3 reads 2/3 in that color.
inline constexpr char FreeLine[] = "今日免费充值：{color;%s;%s/%s次}";
inline constexpr char NoTimesLeft[] = "次数已用完";
inline constexpr char FreeRecharge[] = "免费充值";
inline constexpr char ClaimRecharge[] = "领取充值";
// Follows ClaimRecharge while the countdown still has seconds: 3 left gives 领取充值(3).
inline constexpr char SecondsLeft[] = "(%s)";

}  // namespace tavo::Language::ChongZhi
