// The texts of dungeons.
#pragma once

namespace tavo::Language::Fuben {

inline constexpr char OnlineTeam[] = "队伍人数：%d/%d";
inline constexpr char RewadDisplay[] = "奖励预览：";

}  // namespace tavo::Language::Fuben
