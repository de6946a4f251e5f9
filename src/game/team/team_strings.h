// The texts of the team.
#pragma once

namespace tavo::Language::Team {

inline constexpr char Create[] = "创建队伍";
inline constexpr char Invite[] = "邀请好友";
inline constexpr char Leader[] = "队长";
inline constexpr char Member[] = "队员";

}  // namespace tavo::Language::Team
