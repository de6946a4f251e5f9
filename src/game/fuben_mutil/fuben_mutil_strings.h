// The texts of the team dungeons. Lists are in the order of their numbers: [0] is the first.
#pragma once

namespace tavo::Language::FubenMutil {

// Start with too few members; enter with too few ready; a member presses the floor's claim.
inline constexpr const char* EnterFubenCond[] = {"队伍人数不足%d人，无法开启副本",
                                                 "准备就绪的队员不足2人，无法进入副本", "只有队长才能领取本层奖励"};
// Create, start; the progress alert's claim.
inline constexpr const char* CreateTeamBtnText[] = {"创建队伍", "开始副本", "领取并进入下一层"};
// The colour of the entries left, the entries left, the most.
inline constexpr char PannelDesc[] = "今日剩余次数：{wordcolor;%s;%d}/%d";
inline constexpr const char* LimitConds[] = {"进入等级：%d级"};
inline constexpr const char* LinkTexts[] = {"邀请行会成员", "全服招募"};
// Join, leave, dissolve.
inline constexpr const char* JoinBtnText[] = {"加入", "退出", "解散"};
inline constexpr const char* MenListAlertTitles[] = {"队伍成员"};
// The leader enters, a member gets ready, a look closes.
inline constexpr const char* EnterBtnText[] = {"进入副本", "准 备", "确 定"};
inline constexpr char EnterCutdownText[] = "%d秒后自动进入";
inline constexpr const char* MenberTypes[] = {"队长", "队员"};
inline constexpr const char* MenberStateText[] = {"未准备", "已准备"};
inline constexpr const char* ProgressActivedText[] = {"本层通关", "击杀数已达成，领取奖励后进入下一层"};
inline constexpr char TeamCount[] = "%d/%d";
inline constexpr char Awards[] = "通关奖励";
inline constexpr char TeamListTitle[] = "队伍列表";
inline constexpr char LeaderTitle[] = "队长";
inline constexpr char CountTitle[] = "人数";

}  // namespace tavo::Language::FubenMutil
