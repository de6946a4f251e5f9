// The texts of the team window.
#pragma once

#include <array>

namespace tavo::Language::Team {

// The captions of the operation buttons, by button type.
inline constexpr std::array TeamBtnList{"",         "创建队伍", "解散队伍", "申请入队", "邀请入队",
                                        "同意申请", "拒绝申请", "移出队伍", "退出队伍", "接受邀请",
                                        "拒绝邀请", "全部同意", "全部拒绝"};

// The team cards of a role that has no team, or with no team nearby.
inline constexpr char NoTeam[] = "暂无队伍";
// The player pages while they list no one: the roles in the scene, the friends, the guild members.
inline constexpr char NoNearPlayer[] = "附近暂无其他玩家";
inline constexpr char NoFriend[] = "暂无好友";
inline constexpr char NoGuildMember[] = "暂无其他行会成员";
inline constexpr std::array OrganizeName{"自动接受组队邀请", "手动处理组队邀请", "拒绝所有组队邀请"};

}  // namespace tavo::Language::Team
