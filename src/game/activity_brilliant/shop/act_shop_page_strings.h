// The texts of the shop and gift pages of the activity windows: the special offers, the gift grid, the score shop,
// the flash sale, the super exchange, the grade purchase, the holiday hand-in and the super-value gifts.
#pragma once

namespace tavo::Language::ActivityBrilliant {

// The special offers: refreshes left, charge points (icon, colour, points), the refresh's price and the time to the
// next refresh; the confirm names the price and the currency.
inline constexpr char FlushNum[] = "剩余刷新次数:{color;%s;%s}";
inline constexpr char ChargePoints[] = "{image;%s;30,25;0.35}充值点数:{color;%s;%s}";
inline constexpr char RefreshButton[] = "%s元宝刷新";
inline constexpr char NextFlushTime[] = "刷新商品时间:{color;%s;%s}";
inline constexpr char RefreshItemTip[] = "是否花费%s%s立即刷新商品？";
inline constexpr char LuckNum[] = "%s/%s";
// The gift grid: the confirm of a level (price, currency), the button's two titles.
inline constexpr char BuyGift3[] = "是否花费%s%s购买该礼包？";
inline constexpr char BuyNow[] = "立即购买";
inline constexpr char SoldOut[] = "已售罄";
inline constexpr char GiftSpareTime[] = "剩余时间：";
// The score shop's threshold, by its score.
inline constexpr char JingQingPDLeftText[] = "积分达到{color;1eff00;%s}可领取";
// The grade purchase's price line: the count and the currency's name.
inline constexpr char OutOfPrintDesFormat1[] = "购买价格：%s%s";
// The super exchange's holding line, then an icon, its size and scale, and the amount held.
inline constexpr char HoldingPrefix[] = "当前拥有：";
inline constexpr char ComposeTip3[] = "{image;%s;%s;%s}{color;ffff00;%s}";
// The holiday hand-in: the award preview (colour, happiness, needed), and the two hints of the submit button.
inline constexpr char Text38[] = "快乐值达到要求即可领取奖励，当前快乐值：{color;%s;%s/%s}";
inline constexpr char Text39[] = "所选道具数量不足，无法提交";
inline constexpr char Text40[] = "请先选择要提交的道具";
inline constexpr char HolidayLeftTime[] = "剩余时间:{color;00ff7f;%s}";

}  // namespace tavo::Language::ActivityBrilliant
