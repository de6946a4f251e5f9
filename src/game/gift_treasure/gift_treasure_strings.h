// The texts of the gift treasure.
#pragma once

namespace tavo::Language::GiftTreasure {

inline constexpr char PerDraw[] = "%s累计充值每{color;%s;满%s元}可抽奖一次\n";
inline constexpr char Charged[] = "%s当前累充：{color;%s;%s元}\n";
inline constexpr char TimesLeft[] = "%s剩余次数：{color;%s;%s次}";
inline constexpr char Drawing[] = "抽取中...";
// The list of attributes drawn, before the first draw.
inline constexpr char NoneDrawn[] = "暂无永久属性";
inline constexpr char RulesTitle[] = "馈赠宝库";
inline constexpr char Rules[] =
    "1.累计充值每满一定金额可获得一次抽取机会\n"
    "2.每次抽取从属性池中获得一条永久属性\n"
    "3.开服不同天数，属性池的内容不同";

}  // namespace tavo::Language::GiftTreasure
