// The texts of dungeons.
#pragma once

namespace tavo::Language::Fuben {

inline constexpr char OnlineTeam[] = "队伍人数：%d/%d";
inline constexpr char RewadDisplay[] = "奖励预览：";
inline constexpr char NoEnoughGrid[] = "背包空间不足%d格，请先清理背包";
inline constexpr char GotoRecycle[] = "前往回收";

}  // namespace tavo::Language::Fuben
