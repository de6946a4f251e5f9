// The companions' texts; those of their boards in the scene are in game/scene/scene_strings.h.
#pragma once

namespace tavo::Language::Zhanjiang {

inline constexpr char UpgradeCost[] = "提升消耗：%s";
inline constexpr char ActivateLevel[] = "等级达到%s级开启";
inline constexpr char TipSignet[] = "印记属性";
// The signet tab's list of a group in which the war pet wears nothing.
inline constexpr char Engrave[] = "刻 印";
inline constexpr char FreeEngrave[] = "免费刻印";
inline constexpr char WearFirst[] = "请先穿戴装备";
inline constexpr char Lv[] = "Lv.";
inline constexpr char CountColored[] = "{color;%s;%d/%d}";
inline constexpr char CostLine[] = "%s：{color;%s;%s*%s}";
inline constexpr char HaveLine[] = "%s：{color;%s;%s}";
inline constexpr char KeyinTitle[] = "战宠刻印";
inline constexpr char KeyinContent[] =
    "1.刻印属于战宠的装备部位，更换装备不会丢失刻印等级。\n2.只有穿戴了装备的部位才能刻印。\n3.每次刻印消耗印记石，"
    "刻印等级越高，消耗越多。\n4.每6级刻印点亮一阶星级。";

}  // namespace tavo::Language::Zhanjiang
