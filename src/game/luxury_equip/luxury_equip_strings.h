// The texts of luxury equipment.
#pragma once

#include <array>

namespace tavo::Language::LuxuryEquip {

inline constexpr char Count[] = "{color;%s;(%s/%s)}";
inline constexpr char OrderNeeded[] = "{wordcolor;ff2828;%s阶以上开放下一境界}";
inline constexpr char RowLevel[] = "第%s重%s级";
inline constexpr char AllTitle[] = "{color;ffcc00;壕之心法总属性}\n";
inline constexpr char PieceTier[] = "{color;%s;第%s重}";
inline constexpr char Content[] = "{color;%s;%s}";
// A suit level: its number, name, members worn and needed, and whether it is active; then the members.
inline constexpr char desc1[] = "{color;f4ff00;第%d级 %s(%d/%d) %s}\n";
inline constexpr std::array active{"未激活", "已激活"};
inline constexpr char active1[] = "%s\n";
inline constexpr char active2[] = "{color;%s;%s} ";
inline constexpr char Developing[] = "功能开发中，敬请期待";
// The chosen slot of the compose page, empty while other slots may be worn.
inline constexpr std::array SuitTabs{"枪车套装", "名表套装", "奢华套装"};

}  // namespace tavo::Language::LuxuryEquip
