// The texts of the tower.
#pragma once

namespace tavo::Language::Babel {

// Holds the tower's messages and printf-style patterns; the arguments passed to Format must match
// a pattern's placeholders in type and order, such as heaven before floor.
inline constexpr char LevelShow[] = "%d重天%d层";
inline constexpr char guanka_name[] = "通天塔 第%d重天 第%d层";
inline constexpr char MyRanking[] = "我的排名：%s";
inline constexpr char ChouajiangNume[] = "剩余抽奖次数：{color;%s;%d}";
inline constexpr char NotRemainNum[] = "没有剩余的抽奖次数，每通关%d层可抽奖一次";
inline constexpr char TipsHadBuyNum[] = "今日购买次数已用完";
inline constexpr char BuyTips[] = "是否花费%d钻石购买一次挑战次数？";
inline constexpr char RankLink[] = "查看排行";
inline constexpr char Seconds[] = "(%d)";
inline constexpr char BossCount[] = "%s×1";

}  // namespace tavo::Language::Babel
