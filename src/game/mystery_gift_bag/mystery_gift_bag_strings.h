// The texts of the mystery gift bag.
#pragma once

namespace tavo::Language::MysteryGiftBag {

inline constexpr char OldPrice[] = "原价：{image;%s}%s";
inline constexpr char NowPrice[] = "现价：{image;%s}%s";
// Takes four arguments in order: the colour and amount of today's recharge, then the colour and
// amount required. The slash belongs to the second coloured run.
inline constexpr char NextPurchase[] = "当天累计充值{color;%s;%s}{color;%s;/%s}元宝即可再购买一次";
inline constexpr char BuyAgain[] = "再购买一次";
inline constexpr char BuyNow[] = "立即抢购";
inline constexpr char TimeLeft[] = "剩余时间：";
inline constexpr char Hour[] = "小时";
inline constexpr char Minute[] = "分";
inline constexpr char Second[] = "秒";

}  // namespace tavo::Language::MysteryGiftBag
