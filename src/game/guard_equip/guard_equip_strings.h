// The texts of the guard equipment page and the guard shop.
#pragma once

#include <array>

namespace tavo::Language::GuardEquip {

// By guard type from 1.
inline constexpr std::array<const char*, 4> TabGroup = {"神之守护", "魔之守护", "仙之守护", "圣之守护"};
// Where the pieces come from, and the link beside it: 1 and 3 up to type 3, 2 and 4 above.
inline constexpr std::array<const char*, 4> EquipSource = {"获取途径：守护商店购买", "获取途径：守护神装合成",
                                                           "前往守护商店", ""};
// By place + 1.
inline constexpr std::array<const char*, 29> SlotName = {"",     "神盔", "神甲", "神链", "神镯", "神戒", "神带", "神靴",
                                                         "魔盔", "魔甲", "魔链", "魔镯", "魔戒", "魔带", "魔靴", "仙盔",
                                                         "仙甲", "仙链", "仙镯", "仙戒", "仙带", "仙靴", "圣盔", "圣甲",
                                                         "圣链", "圣镯", "圣戒", "圣带", "圣靴"};
inline constexpr char Text_1[] = "可合成";
inline constexpr char NoAttr[] = "穿戴守护神装后获得属性";
inline constexpr char Synthesise[] = "合 成";
// By shop type from 1.
inline constexpr std::array<const char*, 3> ShopName = {"神之商店", "魔之商店", "仙之商店"};
inline constexpr char ShopTimeText[] = "刷新倒计时：";
inline constexpr char Buy[] = "购 买";
inline constexpr char Refresh[] = "刷 新";
inline constexpr char RefreshPrice[] = "刷新消耗：";
inline constexpr char Currency[] = "拥有守护令：";

}  // namespace tavo::Language::GuardEquip
