#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "config/battlefield_cfg.h"
#include "config/store_cfg.h"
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

// An arena battle fought to its end: the result that the server sends agrees with itself, its camp of the role won,
// and the day's score and tries count it.
TEST_F(CrossArena, ABattleFoughtEndsWithAResultThatAgreesWithItself) {
  std::vector<Bytes> got = Ask(CSBattleMatchReq{.sport_type = 1, .match_type = 1});
  std::vector<SCJingjiRankData> results;
  for (int second = 0; second < 90 && results.empty(); ++second) {
    const std::vector<Bytes> step = Step(1);
    got.insert(got.end(), step.begin(), step.end());
    results = OfType<SCJingjiRankData>(step);
  }
  ASSERT_EQ(results.size(), 1u);
  std::map<int, int> kills, deaths, scores;
  int own_camp = 0, own_score = 0;
  for (const auto& entry : results[0].zy_rank_data) {
    kills[entry.zy_id] += entry.js_time;
    deaths[entry.zy_id] += entry.bs_time;
    scores[entry.zy_id] += entry.per_score;
    if (entry.role_id == role.id) own_camp = entry.zy_id, own_score = entry.per_score;
  }
  ASSERT_EQ(own_camp, 1) << "the role fought in the first camp";
  EXPECT_EQ(kills[1], deaths[2]) << "the winners' kills are the losers' deaths";
  EXPECT_EQ(kills[2], deaths[1]);
  ASSERT_EQ(results[0].zy_data.size(), 2u);
  for (const auto& camp : results[0].zy_data) EXPECT_EQ(camp.td_score, scores[camp.zy_id]) << camp.zy_id;
  EXPECT_GT(scores[1], scores[2]) << "the role's camp won";
  const auto times = OfType<SCJingjiChangTime>(got);
  ASSERT_FALSE(times.empty());
  EXPECT_EQ(times.back().jj_jifen, own_score) << "the day's score is the battle's";
  EXPECT_EQ(times.back().jj_time_list.at(0).day_enter_time, 1);
}

// The merit shop (store 2) sells what the cross server sells for a point currency, and the arena is where that
// currency is won: every segment and rank reward pays it, and so does a score box of the day, which pays it into the
// purse that the shop takes it from.
TEST_F(CrossArena, TheArenaPaysTheCurrencyThatTheMeritShopTakes) {
  std::set<MoneyType> taken;
  for (const StoreRow& row : server.Tables().Get(kStoreTables, SHOP_CFG_NAME[1])->front().items) {
    if (row.canBuyInCross == 1) taken.insert(row.Price().type);
  }
  ASSERT_EQ(taken.size(), 1u);
  const MoneyType money = *taken.begin();
  const std::optional<int> item = PointItemOf(money);
  ASSERT_TRUE(item && PurseOf(money));
  const auto pays = [&](const std::vector<Award>& awards) {
    return std::ranges::any_of(awards, [&](const Award& award) { return award.IsItem() && award.id == *item; });
  };
  const BattlefieldConfig& table = server.Tables().Keep(BattlefieldCfg);
  for (const auto& segment : table.weekRankMail.stageRank.ranksawards) EXPECT_TRUE(pays(segment.awards)) << segment.name;
  for (const auto& reward : table.weekRankMail.weekRank.ranksawards) EXPECT_TRUE(pays(reward.awards)) << reward.title;
  for (const auto& place : table.battleCfg.at(1).rankMail.rankawards) EXPECT_TRUE(pays(place.awards)) << place.ranks[0];

  const auto& boxes = table.battleCfg.at(0).addScoreAward;
  const auto box = std::ranges::find_if(boxes, [&](const auto& box) { return pays(box.awards); });
  ASSERT_NE(box, boxes.end());
  const int64_t paid = std::ranges::find_if(box->awards, [&](const Award& award) { return award.id == *item; })->count;
  Gm("arenascore " + std::to_string(box->score.value_or(0)));
  const int64_t before = role.Get(*PurseOf(money));
  Ask(CSRewardJifenReq{.jifen_index = static_cast<int>(box - boxes.begin()) + 1});
  EXPECT_EQ(role.Get(*PurseOf(money)), before + paid);
  for (const auto& [series, stack] : BagStacks(role)) EXPECT_NE(stack.item_id, *item) << "the currency is no item of the bag";
}

}  // namespace
}  // namespace tavo::sandbox
