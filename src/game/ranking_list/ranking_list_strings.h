// The texts of the ranking window.
#pragma once

#include <array>

#include "game/common/common_strings.h"

namespace tavo::Language::RankingList {

// The header of the value column, by tab from 1.
inline constexpr std::array Name{"", "等级", "翅膀", "官职", "战宠"};
inline constexpr char Guild[] = "行会：";
inline constexpr char LevelValue[] = "%s转%s级";
inline constexpr char WingValue[] = "%s阶%s星";
inline constexpr char StageValue[] = "%s阶";
inline constexpr char NoOffice[] = "无职业";
// The own place of a role that is not ranked: the common text that every ranking shows there.
inline constexpr auto& MyRanking = Common::NotRanked;
inline constexpr char Place[] = "排名";
inline constexpr char RoleName[] = "玩家";
inline constexpr char GuildName[] = "行会";

}  // namespace tavo::Language::RankingList
