// The texts of dungeons.
#pragma once

namespace tavo::Language::Fuben {

inline constexpr char OnlineTeam[] = "队伍人数：%d/%d";
inline constexpr char RewadDisplay[] = "奖励预览：";
inline constexpr char HhjdMemberTip[] = "队伍中只有你一人，是否独自挑战？";
inline constexpr char OnePeopleChallenge[] = "独自挑战";
inline constexpr char ContinueWait[] = "继续等待";

inline constexpr char Tip[] = "组队副本中只能使用组队模式";

}  // namespace tavo::Language::Fuben
