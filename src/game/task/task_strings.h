// The texts of the tasks and of the NPC dialogs.
#pragma once

namespace tavo::Language::Task {

inline constexpr char GuideText[] = "点击这里";
inline constexpr char CountDown[] = "(%ds)";
inline constexpr char OrderSuffix[] = "阶";
inline constexpr char RewardTitle[] = "任务奖励";

}  // namespace tavo::Language::Task
