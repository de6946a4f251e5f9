// The texts of the rankings.
#pragma once

namespace tavo::Language::RankingList {

// In place of the role's own place, while it has none.
inline constexpr char MyRanking[] = "未上榜";

}  // namespace tavo::Language::RankingList
