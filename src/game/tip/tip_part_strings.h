// The texts of the parts that item tips are made of.
#pragma once

#include <array>

namespace tavo::Language::Tip {

// Headings.
inline constexpr char BaseAttr[] = "基础属性";
inline constexpr char ItemContent[] = "物品说明";
inline constexpr char GetWays[] = "获取途径";
inline constexpr char SpecialAttr[] = "特殊属性";
inline constexpr char RingSpirit[] = "戒灵属性";
inline constexpr char CurrAttr[] = "当前属性";
inline constexpr char NextAttr[] = "下级属性";

// The preview tip's header.
inline constexpr char ZhuanDengJi[] = "等级：%s转%s级";
inline constexpr char DengJi[] = "等级：%s";
inline constexpr char ZhuangBeiLeiXing[] = "类型：%s";
inline constexpr char SerType[] = "系列";

inline constexpr char TipShow3[] = "已存经验：%d/%d";
inline constexpr char Text_1[] = "神铸等级：%d\n";
inline constexpr char Text_2[] = "神格等级：%d（神铸上限%d级）\n";
// After the name of a god-cast piece: a new one every 25 levels.
inline constexpr std::array ShenzhuName{"·凡铸", "·灵铸", "·仙铸", "·圣铸", "·神铸"};

}  // namespace tavo::Language::Tip
