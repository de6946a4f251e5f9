// The texts of the tutorial.
#pragma once

namespace tavo::Language::Guide {

inline constexpr char Receive[] = "领取";
// The seconds left.
inline constexpr char AutoReceive[] = "%d秒后自动领取";

}  // namespace tavo::Language::Guide

namespace tavo::Language::Common {

inline constexpr char IKnow[] = "我知道了";

}  // namespace tavo::Language::Common
