// The texts of the friends, enemies and blacklist.
#pragma once

#include <array>

namespace tavo::Language::Society {

// The titles of the relation groups, by relation type.
inline constexpr std::array GroupTitle{"我的好友", "我的仇人", "黑名单"};
inline constexpr char GroupCount[] = "%s[%d/%d]";
inline constexpr char MarryTip[] = "%s向你求婚，是否答应？";
inline constexpr char EditBoxDefContent[] = "请输入玩家名字";
// The trace dialog's tips, by the running number of the trace, the last for all later ones.
inline constexpr std::array TraceTip{"追踪成功，对方的位置如下", "再次追踪成功，对方的位置如下"};
inline constexpr char TraceGo[] = "前 往";
inline constexpr char TracePos[] = "%d:%d";
inline constexpr char LevelCircle[] = "%d转%d级";
inline constexpr char Level[] = "%d级";
inline constexpr char RefuseAll[] = "全部拒绝";
inline constexpr char AgreeAll[] = "全部同意";
inline constexpr char Add[] = "添加";
inline constexpr char Search[] = "搜索";
inline constexpr char ApplyTitle[] = "好友申请";
inline constexpr char SearchTitle[] = "添加好友";
inline constexpr char TraceTitle[] = "追踪";
inline constexpr char ChooseFriend[] = "点击左侧好友，即可与其私聊";

}  // namespace tavo::Language::Society
