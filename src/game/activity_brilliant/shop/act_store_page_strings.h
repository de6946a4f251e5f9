// The texts of the store pages of the activity windows: the treasure cabinet, the refreshable shop and rush purchase,
// the daily rush purchase, the group purchase, the direct purchases, the exchange and holiday lists and the
// flash-sale gift window.
#pragma once

#include <array>

namespace tavo::Language::ActivityBrilliant {

// The treasure cabinet: the refresh confirm (cost), buy all (the price text), buy one (price text, colour, name), the
// note that everything is sold, the currency names by money type, the refresh count's suffix and the VIP caption.
inline constexpr char FlushCabinetAlert[] = "是否花费%s钻石刷新珍宝阁？";
inline constexpr char BuyAllCabinetAlert[] = "是否花费%s购买珍宝阁内全部宝物？";
inline constexpr char BuyCabinetAlert[] = "是否花费%s购买{color;%s;%s}？";
inline constexpr char TreasureSellOut[] = "宝物已全部售罄";
inline constexpr std::array MoneyTypeList{"绑金", "金币", "绑钻", "钻石"};
inline constexpr char Text22[] = "次刷新";
inline constexpr char VipLvStr[] = "VIP%d可领";
inline constexpr char CabinetCount[] = "{color;%s;%s}/%s%s";
// The refreshable shop and the rush purchase: the rush purchase's countdown and the buy button's title.
inline constexpr char RushFlushTime[] = "下次刷新时间：{color;%s;%s}";
inline constexpr char BuyTitle[] = "购 买";
// The daily rush purchase: the purchases left.
inline constexpr char Text5[] = "剩余次数：%s";
// The group purchase: the experience, a gift's countdown and the refusal of a group purchase.
inline constexpr char MemberExp[] = "会员经验+";
inline constexpr char RefreshAfter[] = "后刷新";
inline constexpr char GroupNotFresh[] = "有礼包未刷新,请刷新后再进行团购";
// The direct purchases: the page's time left, the charge multiple's button and its purchases left.
inline constexpr char Text21[] = "剩余时间：";
inline constexpr char ChargeYuan[] = "充值%s元";
inline constexpr char RemindTimes[] = "剩余次数：%d";
// The exchange: the page tip (icon, points), no limit, the cost line and the two limit lines.
inline constexpr char Text35[] = "当前拥有：{image;%s;28,28;0.35}{color;1eff00;%s}";
inline constexpr char Text17[] = "不限次数";
inline constexpr char ExchangeCost[] = "消耗: {image;%s;28,28;0.35}{color;%s;%s}";
inline constexpr char ExchangeLeft[] = "可兑换:{color;%s;%s}次";
inline constexpr char TimesLeft[] = "%s次";

}  // namespace tavo::Language::ActivityBrilliant
