// The texts of the shop window and the mystical shop.
#pragma once

namespace tavo::Language::Shop {

inline constexpr char LimitLeft[] = "当前剩余购买数量：{color;%s;%d}";
inline constexpr char NobleNeed[] = "贵族等级需求：";
inline constexpr char NeedNoble[] = "需要贵族%d才可购买";
inline constexpr char MoneyShort[] = "%s不足";
// Takes the colour, the purchases left and the daily limit.
inline constexpr char DayLimit[] = "每日限购: {color;%s;%d / %d}";
inline constexpr char OncePerRole[] = "每人只能购买一次";
inline constexpr char BuyFailed[] = "购买失败";

inline constexpr char BestPreview[] = "极品预览";
inline constexpr char MyShopLifeTime[] = "距离下次刷新：";
inline constexpr char AcerRefresh[] = "是否花费%s%s立即刷新神秘商店？";
// Takes the price, the currency's name, the item's colour, its name and the count, in that order.
inline constexpr char BuyTips[] = "是否花费%s%s购买{color;%s;%s} x%s？";
inline constexpr char SoldOut[] = "本次已购买完了";
// The needed sum goes in twice, first and last, with the sum already paid between them.
inline constexpr char OpensAfterCharge[] = "累计%s元开启（%s/%s）";
inline constexpr char RefreshesLeft[] = "剩余刷新次数：{color;%s;%d}";

}  // namespace tavo::Language::Shop
