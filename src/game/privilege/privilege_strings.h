// The texts of the privilege cards.
#pragma once

#include <array>

namespace tavo::Language::Privilege {

// The names of cards 1 to 4.
inline constexpr std::array<const char*, 4> PrivilegeType = {"白银特权", "黄金特权", "至尊特权", "永恒特权"};
inline constexpr char Text1[] = "特权说明";
inline constexpr char Text2[] = "邮件奖励";
// The card's name: buying it, and renewing it.
inline constexpr std::array<const char*, 2> PrivilegeAlertTips = {"是否购买%s？", "是否续费%s？"};
// What each card does, by card.
inline constexpr std::array<const char*, 4> PrivilegeContent = {
    "激活后30天内：\n每日可领取特权奖励\n每日额外免费充值1次\n王者之路每日兑换+1次",
    "激活后30天内：\n每日可领取特权奖励\n材料副本一键完成\n王者之路每日兑换+2次",
    "永久有效：\n每日可领取特权奖励\n每日额外免费充值2次\n王者之路每日兑换+3次",
    "永久有效：\n累计充值达到要求后开放\n每日可领取丰厚奖励",
};
// The title of each card's description: its name.
inline constexpr const auto& PrivilegeTitle = PrivilegeType;
inline constexpr char Expired[] = "已过期";
inline constexpr char Permanent[] = "永久";
inline constexpr char BuyUnit[] = "元购买";
inline constexpr char RenewUnit[] = "元续费";
inline constexpr char OldPrice[] = "原价：%s元";
inline constexpr char NewPrice[] = "现价：%s元";

}  // namespace tavo::Language::Privilege
