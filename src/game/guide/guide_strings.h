// The texts of the tutorial.
#pragma once

namespace tavo::Language::Guide {

inline constexpr char Receive[] = "领取";
// The seconds left.
inline constexpr char AutoReceive[] = "%d秒后自动领取";

}  // namespace tavo::Language::Guide

namespace tavo::Language::Foreshow {

inline constexpr char CanReceive[] = "可以领取";
// The level.
inline constexpr char RecLevelLimit[] = "%d级可领取";
// The days.
inline constexpr char RecLoginDaysLimit[] = "登录%d天可领取";

}  // namespace tavo::Language::Foreshow

namespace tavo::Language::Common {

inline constexpr char IKnow[] = "我知道了";
inline constexpr char LingQu[] = "领  取";

}  // namespace tavo::Language::Common
