// The texts of the daily activities.
#pragma once

namespace tavo::Language::Activity {

// The escort bar.
inline constexpr char GiveUpEscort[] = "放弃护送将不能获得奖励，确定放弃吗？";
inline constexpr char TransferToEscortCar[] = "确定传送到镖车旁边吗？";
inline constexpr char NotEscorting[] = "当前不在护送活动中";

// The exit of the dungeon bar in an activity's scene.
inline constexpr char LeaveActivity[] = "确定要离开活动吗？";
// The guild boss is dead: the players wait that many seconds for their rewards.
inline constexpr char GuildBossDieNotice[] = "请大家%d秒内不要退出活动,等候发奖励!";

}  // namespace tavo::Language::Activity
