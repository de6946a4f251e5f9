// The texts of the tutorial.
#pragma once

namespace tavo::Language::Guide {

// The seconds left.
inline constexpr char AutoReceive[] = "%d秒后自动领取";
inline constexpr char NewItemTitle[] = "获得新道具";
// The seconds left.
inline constexpr char AutoUse[] = "%d秒后自动使用";
inline constexpr char AutoEquip[] = "%d秒后自动装备";
inline constexpr char Skip[] = "跳  过";
// After the name of the kind of appearance.
inline constexpr char SlotFull[] = "槽位已满";

inline constexpr char CanReceive[] = "可以领取";
// The level.
inline constexpr char RecLevelLimit[] = "%d级可领取";
// The days.
inline constexpr char RecLoginDaysLimit[] = "登录%d天可领取";

inline constexpr char LingQu[] = "领  取";
// The key-equipment pop-up's button.
inline constexpr char UseButton[] = "使用";
inline constexpr char EquipButton[] = "穿戴";

}  // namespace tavo::Language::Guide
