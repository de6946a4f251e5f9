// The texts of dungeons.
#pragma once

namespace tavo::Language::Fuben {

inline constexpr char OnlineTeam[] = "队伍人数：%d/%d";
inline constexpr char RewadDisplay[] = "奖励预览：";
inline constexpr char NoEnoughGrid[] = "背包空间不足%d格，请先清理背包";
inline constexpr char GotoRecycle[] = "前往回收";
inline constexpr char Free[] = "(免费)";

// The forbidden area's teams.
inline constexpr char HhjdTeamTitle[] = "禁地组队";
inline constexpr char QuickMatch[] = "快速加入";
inline constexpr char CreateTeam[] = "创建队伍";
inline constexpr char NoTeam[] = "暂无可加入的队伍";
inline constexpr char JoinText[] = "加入";
inline constexpr char FightingText[] = "战斗中";

// The tower-defence dungeon: leaving before the last monster, and an item's price and currency.
inline constexpr char ExitFubenAlert[] = "副本尚未完成，离开后将无法获得奖励，确定离开吗？";
inline constexpr char TafangBuyItem[] = "{wordcolor;ffcc00;%s}{wordcolor;f0e8d8;%s}";

}  // namespace tavo::Language::Fuben
