// The texts of the daily activities.
#pragma once

namespace tavo::Language::Activity {

// The escort bar.
inline constexpr char GiveUpEscort[] = "放弃护送将不能获得奖励，确定放弃吗？";
inline constexpr char TransferToEscortCar[] = "确定传送到镖车旁边吗？";
inline constexpr char NotEscorting[] = "当前不在护送活动中";

}  // namespace tavo::Language::Activity
