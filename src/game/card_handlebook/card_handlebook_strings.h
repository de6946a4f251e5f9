// The texts of the card handbook.
#pragma once

#include <array>

namespace tavo::Language::CardHandlebook {

// The card series, by series from 1.
inline constexpr std::array<const char*, 8> TypeName{"",         "代步图鉴", "私家图鉴", "高级图鉴",
                                                     "豪华图鉴", "珍藏图鉴", "组装图鉴", "限定图鉴"};
// A suit tier's head: its name, the activated cards counted toward it and the cards it needs.
inline constexpr char CardCount[] = "{color;ffff00;%s}（%s/%s）";
// The decompose page's series rows, by series from 1: a colour and the series' card count.
inline constexpr std::array<const char*, 7> ComposeType{
    "代步卡牌 {color;%s;%s}", "私家卡牌 {color;%s;%s}", "高级卡牌 {color;%s;%s}", "豪华卡牌 {color;%s;%s}",
    "珍藏卡牌 {color;%s;%s}", "组装卡牌 {color;%s;%s}", "限定卡牌 {color;%s;%s}"};
// The card list page's count of collected cards.
inline constexpr char Collected[] = "(已收集: %s/%s)";
// A suit tier row's head: the tier and the cards it needs.
inline constexpr char TierHead[] = "%s阶 套装件数:%s";
inline constexpr char MaxLevel[] = "已满级";
inline constexpr char SuitTitle[] = "图鉴套装";
inline constexpr char DecomposeTitle[] = "分解可得";
inline constexpr char DecomposeHint[] = "勾选图鉴类型后，将分解背包中该类型的全部卡牌";

}  // namespace tavo::Language::CardHandlebook
