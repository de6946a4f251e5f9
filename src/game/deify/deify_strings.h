// The texts of the office window.
#pragma once

namespace tavo::Language::Deify {

inline constexpr char OfficeSysTitle[] = "官职说明";
inline constexpr char OfficeSysContent[] =
    "激活官职后可逐级升官，每升一级获得属性加成。\n每六级为一阶，升阶后官印外观改变。\n完成各类活动可获得升官所需的战魂"
    "。";
inline constexpr char FreeUp[] = "免费提升";
inline constexpr char Up[] = "升  官";
inline constexpr char BuffText[] = "攻击官职排名低于自己的玩家时，伤害增加%s%%";

}  // namespace tavo::Language::Deify
