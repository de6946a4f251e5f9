#include <gmock/gmock.h>

#include "config/battlefield_cfg.h"
#include "protocolcommon/protocol/protocol_225_cross_arena.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using CrossArena = PlayedRole;

// The week ranking's reward that a place earns: a title names one place or a range such as "4-10".
const BattlefieldConfig::RankReward* RewardOf(const std::vector<BattlefieldConfig::RankReward>& rewards, int rank) {
  for (const auto& reward : rewards) {
    const size_t dash = reward.title.find('-');
    const int low = std::stoi(reward.title);
    const int high = dash == std::string::npos ? low : std::stoi(reward.title.substr(dash + 1));
    if (rank >= low && rank <= high) return &reward;
  }
  return nullptr;
}

// Every rival of the week ranking holds its place with the score that the place's reward asks for.
TEST_F(CrossArena, EveryRivalOfTheWeekHasTheScoreThatItsPlaceAsks) {
  const auto weeks = AskFor<SCWeekRankData>(CSWeekRankDataReq{});
  ASSERT_EQ(weeks.size(), 1u);
  const auto& rewards = server.Tables().Keep(BattlefieldCfg).weekRankMail.weekRank.ranksawards;
  ASSERT_GE(weeks[0].rank_list.size(), 8u);
  for (const auto& row : weeks[0].rank_list) {
    const auto* reward = RewardOf(rewards, row.rank);
    ASSERT_TRUE(reward) << row.rank;
    EXPECT_GE(row.per_score, reward->scroe) << row.rank << " " << row.role_name;
    EXPECT_TRUE(row.role_name.starts_with('s') && row.role_name.find('.') != std::string::npos) << row.role_name;
  }
}

}  // namespace
}  // namespace tavo::sandbox
