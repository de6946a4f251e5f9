// The texts of the consignment market and of red diamonds.
#pragma once

namespace tavo::Language::Consign {

inline constexpr char TimeOut[] = "已过期";
// The market's goods grid while nothing is listed.
inline constexpr char NoGoods[] = "暂无商品";
inline constexpr char TimeTips[] = "剩余%d天%d时%d分";
inline constexpr char SellTitle[] = "寄售说明";
inline constexpr char SellDetail[] =
    "1. 选择背包中未绑定的物品，点击上架并输入价格即可寄售。\n2. 价格以红钻计算，最多9位数。\n3. "
    "每人最多同时寄售10件物品，"
    "物品售出后红钻直接到账。\n4. 未售出的物品可随时下架，下架后物品返还背包。";
inline constexpr char ConsignDataNil[] = "请先选择要寄售的物品";
inline constexpr char ConsignMax[] = "最多只能同时寄售%d件物品";
inline constexpr char PriceIsZero[] = "价格不能为0";
inline constexpr char ItemLevelZhuan[] = "需要%d转%d级";
inline constexpr char ItemLevel[] = "需要%d级";
inline constexpr char PriceInput[] = "请输入价格";
inline constexpr char Seller[] = "卖家：%s";
inline constexpr char GainRedDiamonds[] = "获得红钻";

}  // namespace tavo::Language::Consign
