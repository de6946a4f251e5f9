// The texts that the growth pages of the main role share.
#pragma once

namespace tavo::Language::Widgets {

inline constexpr char BackToAttrs[] = "返回查看属性";
inline constexpr char AddAmount[] = "增加{color;%s;%s}%s";
inline constexpr char ExpCost[] = "消耗经验：{color;%s;%s}";
inline constexpr char ExchangesLeft[] = "今日还可兑换{color;%s;%s}次";
inline constexpr char Exchange[] = "兑  换";
inline constexpr char OpensAtLevel[] = "%s级以上开放";
inline constexpr char Price[] = "{image;%s;30,25;0.35} %s";

}  // namespace tavo::Language::Widgets
