// The texts of the out-of-print packs, the limited preferential window and its pages.
#pragma once

namespace tavo::Language::OutOfPrint {

inline constexpr char CanBuy[] = "可购买";
inline constexpr char ToOpen[] = "前往开通";
inline constexpr char OutOfPrintTip[] = "是否花费{color;1eff00;%s钻石}购买该绝版礼包？";
inline constexpr char OutOfPrintTip2[] = "需要{color;%s;%s%s}才能购买，是否前往开通？";
inline constexpr char Condition[] = "%s·%s%s";
inline constexpr char GainGold[] = "购买立即获得%s元宝";
inline constexpr char BuyWithGold[] = "元宝购买";
inline constexpr char Bought[] = "已购买";

}  // namespace tavo::Language::OutOfPrint
