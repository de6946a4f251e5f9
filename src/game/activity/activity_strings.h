// The texts of the daily activities.
#pragma once

#include <array>

namespace tavo::Language::Activity {

// The escort bar.
inline constexpr char GiveUpCarAlert[] = "放弃护送将不能获得奖励，确定放弃吗？";
inline constexpr char CSAlert[] = "确定传送到镖车旁边吗？";
inline constexpr char GoOnCarAlert[] = "当前不在护送活动中";

// The exit of the dungeon bar in an activity's scene.
inline constexpr char LeaveActAlertContent[] = "确定要离开活动吗？";
// The guild boss is dead: the players wait that many seconds for their rewards.
inline constexpr char GuildBossDieNotice[] = "请大家%d秒内不要退出活动,等候发奖励!";

// The info panels.
inline constexpr char WulinAward[] = "奖励元宝：{wordcolor;1eff00;%s}\n%s（称号）:{wordcolor;1eff00;1}";
inline constexpr char Wave[] = "波";
inline constexpr char NoGuild[] = "无";
inline constexpr char LastWave[] = "当前为最后一波";
inline constexpr char CarHp[] = "({color;%s;%d}/%d)";
// By the cart's `is_double`.
inline constexpr std::array<const char*, 2> CarTimes = {"镖车：", "双倍镖车："};
// By the escort's insurance.
inline constexpr std::array<const char*, 2> EscortState = {"未投保", "已投保"};

// The list page.
inline constexpr char ActName[] = "活动名称：";
inline constexpr char JoinCondition[] = "参加条件：";
inline constexpr char ActNpc[] = "活动NPC：";
inline constexpr char NotOpen[] = "未开启";
inline constexpr char Over[] = "已结束";
inline constexpr char Running[] = "进行中";
inline constexpr char NotYet[] = "即将开启";
inline constexpr char AllDay[] = "00:00-24:00";

// The ranking and boss panels: the own score's line by activity.
constexpr const char* MyScore(int act_id) {
  switch (act_id) {
    case 9: return "行会积分：%s";   // the guild boss
    case 10: return "阵营积分：%s";  // the camp battle
    case 11: return "我的伤害：%s";  // the world boss
    default: return "我的积分：%s";
  }
}
inline constexpr char Ranking[] = "%s  %s";
inline constexpr char InspireTimes[] = "鼓舞次数：%s/%d";
inline constexpr char AddAttr[] = "攻击加成：+%s";
inline constexpr char BossOrder[] = "第%s只BOSS";
inline constexpr char RankTitle[] = "伤害排行";

}  // namespace tavo::Language::Activity
