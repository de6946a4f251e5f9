// The texts of the event pages: the growth competitions, the charge ranking, the red packets, the logins and the
// notices.
#pragma once

#include <array>
#include <utility>

#include "game/activity_brilliant/act_id.h"

namespace tavo::Language::ActivityBrilliant {

// The server-wide boss's time left follows it, as the chat's send button has it.
inline constexpr char BossWait[] = "剩余时间：";

// The growth competitions.
inline constexpr char JingJiReach[] = "达到{color;%s;%s}";
inline constexpr char JingJiProgress[] = "{color;%s;(%s/%s)}";
inline constexpr char Text32[] = "达到{color;%s;%s} {color;%s;(%s/%s)}";
inline constexpr char JingJiMyRank[] = "我的排名：{color;%s;%s}";
inline constexpr char JingJiRankCondition[] = "（入榜条件：%s）";
inline constexpr char YiLingWan[] = "已领完";
inline constexpr char NotRanked[] = "未上榜";
// The patterns of a requirement, by competition: the first value after what the second made, and the second.
struct JingJiUnitPair {
  ACT_ID act_id;
  const char* first;
  const char* second;
};
inline constexpr std::array JingJiUnit{
    JingJiUnitPair{ACT_ID::DJJJ, "%s%s级", "%s转"},       JingJiUnitPair{ACT_ID::CBJJ, "%s翅膀%s阶", "%s"},
    JingJiUnitPair{ACT_ID::JBJJ, "%s魂石总等级%s", "%s"}, JingJiUnitPair{ACT_ID::SHJJ, "%s官职%s", "%s"},
    JingJiUnitPair{ACT_ID::BSJJ, "%s宝石总等级%s", "%s"}, JingJiUnitPair{ACT_ID::HZJJ, "%s龙魂总等级%s", "%s"},
    JingJiUnitPair{ACT_ID::RXJJ, "%s主宰战力%s", "%s"},   JingJiUnitPair{ACT_ID::ZCJJ, "%s战宠%s阶", "%s"},
    JingJiUnitPair{ACT_ID::ZLJJ, "%s战力%s", "%s"},
};
inline constexpr JingJiUnitPair kDefaultJingJiUnit{ACT_ID::DJJJ, "%s%s", "%s"};

// The charge ranking.
inline constexpr char Text46[] =
    "活动期间充值金额排名前列的玩家可获得丰厚奖励，活动结束后全服玩家均可通过邮件获得{color;1eff00;全服奖励}。";
inline constexpr char GmhdRank[] = "第%d名   %s";
inline constexpr char GmhdNeed[] = "上榜需求：%s元";
inline constexpr char GmhdCharged[] = "已充值：%s元";

// The red packets.
inline constexpr char SendRedPacketComsume[] = "发送消耗：%s积分";
inline constexpr char CurIntegral[] = "当前积分：%s";
inline constexpr char Text48[] = "下次抢红包：";
inline constexpr char RedPacketCooling[] = "%s{color;%s;%s}";

// The notices.
inline constexpr char NoticeDate[] = "%s月%s日";

}  // namespace tavo::Language::ActivityBrilliant
