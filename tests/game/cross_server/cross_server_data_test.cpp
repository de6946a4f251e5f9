// The cross bosses' records and lists, and the flop cards' state.
#include "game/cross_server/cross_server_data.h"

#include <set>

#include "base/lookup.h"
#include "config/cross_server_cfg.h"
#include "config/level_cfg.h"
#include "config/monster_cfg.h"
#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/cross_server/cross_server_views.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "tests/support/known_tables.h"
#include "tests/support/recorded_play_test.h"

namespace tavo {
namespace {

const KnownTables kTables{CrossConfig, TurnOverCardsCfg, SixWorldCfg, StdMonster};

class CrossData : public RecordedPlayTest {
 protected:
  static CrossServerData& data() { return CrossServerData::Instance(); }
  static std::vector<int> Ids(const std::vector<const CrossBossRow*>& rows) {
    std::vector<int> ids;
    for (const CrossBossRow* row : rows) ids.push_back(row->BossId);
    return ids;
  }
  // Bosses of the first tab's copy (104 to 108, 108 from day 8), each up or waiting; the sandbox reported them all
  // at login.
  void Copy(std::vector<std::pair<int, double>> bosses, int scene_num = 2, int copy_id = 301) {
    SCCrossCopyBosses copy{.copy_id = copy_id, .scene_num = scene_num};
    for (const auto& [id, wait] : bosses) {
      copy.boss_list.push_back({.boss_id = id, .boss_type = 1, .scene_id = 158, .refresh_time = NOW_TIME + wait});
    }
    Deliver(copy);
  }
};

TEST_F(CrossData, CopyMessagesMergeBossByBossAndKeepTheFirstSceneCount) {
  Copy({{105, 0}, {106, 100}}, 2, 777);
  Copy({{106, 0}}, 5, 777);
  const CrossCopyRecord* copy = data().GetCopyData(777);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->scene_num, 2);
  EXPECT_EQ(copy->boss_list.size(), 2u);
  EXPECT_LE(copy->boss_list.at(106).refresh_time, NOW_TIME);
  ASSERT_TRUE(data().GetCopyData(301)) << "the sandbox's report at login";
  EXPECT_EQ(data().GetCopyData(301)->boss_list.size(), 5u);
  EXPECT_FALSE(data().GetCopyData(999));
  EXPECT_FALSE(data().GetBossDataList(999));
}

// A row's name and level are those of the monster that its boss id makes stand in the scene, so that the list, its
// detail and the world name one boss.
TEST_F(CrossData, EveryBossRowNamesTheMonsterItStandsFor) {
  for (const CrossCopyConfig& copy : Config(CrossConfig).crossFBConfigList) {
    for (const CrossBossRow& row : copy.SceneInfo.value_or(std::vector<CrossBossRow>{})) {
      const MonsterConfig* monster = FindIn(Config(StdMonster), row.BossId);
      ASSERT_TRUE(monster) << row.BossId;
      EXPECT_EQ(std::pair(monster->name, monster->level), std::pair(row.BossName, row.bosslv)) << row.BossId;
    }
  }
}

TEST_F(CrossData, TheTabListPutsUpThenUnmetThenWaitingAndHidesRowsOfLaterDays) {
  Gm("@level 80");
  Gm("@circle 2");
  Gm("@openday 3");
  // 105 waits; 104, 106 and 107 are up, 108 opens on day 8.
  Copy({{104, 0}, {105, 300}, {106, 0}, {107, 0}, {108, 0}});
  EXPECT_EQ(Ids(data().GetSceneDataByIdx(1)), (std::vector<int>{104, 106, 107, 105}));
  Gm("@circle 1");
  Gm("@level 80");
  // 107 needs circle 2: it is unmet, after those that are up and before the one that waits.
  Copy({{106, 300}});
  EXPECT_EQ(Ids(data().GetSceneDataByIdx(1)), (std::vector<int>{104, 107, 105, 106}));
  EXPECT_EQ(data().RowState(*data().GetSceneDataByIdx(1)[1]), kCrossBossUnmet);
  Gm("@openday 8");
  EXPECT_EQ(data().GetSceneDataByIdx(1).size(), 5u);
  EXPECT_TRUE(data().GetSceneDataByIdx(3).empty()) << "a tab without SceneInfo";
  EXPECT_TRUE(data().GetSceneDataByIdx(9).empty());
}

// The info page's rows show a boss's name and level alone: two rows alike there would be one boss shown twice, one
// up and one counting down. A name comes back only on the gold bosses' tab, whose page lists a boss's floors.
TEST_F(CrossData, NoTwoRowsOfAListedTabNameOneBoss) {
  for (const CrossCopyConfig& copy : Config(CrossConfig).crossFBConfigList) {
    if (!copy.show) continue;
    std::set<std::pair<std::string, int>> seen;
    for (const CrossBossRow& row : copy.SceneInfo.value_or(std::vector<CrossBossRow>{})) {
      EXPECT_TRUE(seen.emplace(row.BossName, row.bosslv).second) << copy.tipName << ": " << row.BossName;
    }
  }
}

TEST_F(CrossData, FieldBossesOfOneNameMergeOnlyWhereTheirRowsAreNeighbours) {
  Gm("@level 80");
  Gm("@circle 5");
  Gm("@lunhui 2 1");  // past what the gold and the devil bosses ask
  EXPECT_TRUE(data().GetFieldBossData(3).empty()) << "a tab without SceneInfo";
  // The gold bosses' tab has 金甲战神 on both floors (151 and 159), each with its own refresh, and 金翼魔鹰 (152)
  // between them. All up, the list runs 151, 152, 159: rows A, B, A give three entries, each A naming both rows, and
  // the entries go by level, the two of 180 before the one of 220.
  Copy({{151, 0}, {152, 0}, {159, 0}}, 2, 307);
  ASSERT_EQ(Ids(data().GetSceneDataByIdx(7)), (std::vector<int>{151, 152, 159}));
  std::vector<CrossFieldBoss> entries = data().GetFieldBossData(7);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].cfg->BossId, 151);
  EXPECT_EQ(entries[0].item.size(), 2u);
  EXPECT_EQ(entries[1].cfg->BossId, 159);
  EXPECT_EQ(entries[1].item.size(), 2u);
  EXPECT_EQ(entries[2].cfg->BossId, 152);
  // With 151 waiting the list runs 152, 159, 151: the two are neighbours and make one entry.
  Copy({{151, 300}}, 2, 307);
  ASSERT_EQ(Ids(data().GetSceneDataByIdx(7)), (std::vector<int>{152, 159, 151}));
  entries = data().GetFieldBossData(7);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].cfg->BossId, 152);
  const CrossFieldBoss& gold = entries[0];
  EXPECT_EQ(gold.cfg->BossId, 159);
  EXPECT_EQ(gold.boss_state, kCrossBossUp);
  ASSERT_EQ(gold.item.size(), 2u);
  EXPECT_EQ(std::pair(gold.item[0].cfg->BossId, gold.item[0].state), std::pair(159, 1));
  EXPECT_EQ(std::pair(gold.item[1].cfg->BossId, gold.item[1].state), std::pair(151, 0));
  // Scene groups keep the order in which their scenes first come.
  const auto groups = data().GetBossData(7);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(Ids(groups[0]), (std::vector<int>{152, 151}));
  EXPECT_EQ(Ids(groups[1]), (std::vector<int>{159}));
}

TEST_F(CrossData, MergedBossStatesAnnounceTheFirstThatComesBack) {
  std::vector<std::pair<int, int>> announced;
  const Handle on = BossData::Instance().AddEventListener(BossData::MERGE_BOSS_REFRESH,
                                                          [&](int kind, int id) { announced.emplace_back(kind, id); });
  Deliver(SCMergeCrossBossStates{
      .boss_list = {{.boss_id = 7, .state = 0}, {.boss_id = 8, .state = 3}, {.boss_id = 9, .state = 2}}});
  EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{3, 9}}));
  EXPECT_EQ(data().GetMergeCrossBossState(8), 3);
  Deliver(SCMergeCrossBossTimes{.boss_list = {{.boss_id = 7, .times = 2}}});
  Deliver(SCMergeCrossBossTimes{.boss_list = {{.boss_id = 8, .times = 1}}});
  EXPECT_EQ(data().GetMergeCrossBossTimes(7), 2);
  EXPECT_EQ(data().GetMergeCrossBossTimes(99), 0);
}

TEST_F(CrossData, ADevilTokenReportOfZeroKeepsTheTimeButIsTold) {
  int told = 0;
  const Handle on = data().AddEventListener(CrossServerData::CROSS_TUMO_ADD_TIME, [&] { ++told; });
  const int64_t interval = Config(GlobalConfig).nIntervalDevilTokenTimes;
  CrossServerData::SetCrossTumoAddTime(1000);
  EXPECT_EQ(CrossServerData::GetCrossTumoAddTime(), 1000 + interval);
  CrossServerData::SetCrossTumoAddTime(0);
  EXPECT_EQ(CrossServerData::GetCrossTumoAddTime(), 1000 + interval);
  EXPECT_EQ(told, 2);
}

// --- Flop cards: four pools; flips cost 0, 20, 50, then nothing.

SCCrossBrandInfo Report(std::vector<CrossBrandEntry> cards, bool can_draw = true, std::string record = "") {
  return {.flop_num = 3, .flop_record = std::move(record), .is_can_draw = can_draw, .brands_data = std::move(cards)};
}

TEST_F(CrossData, TheNextFlipIsPricedByEveryOpenCardOfTheDeal) {
  EXPECT_EQ(data().GetBrandDataList().size(), 4u);
  Deliver(Report({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}}));
  EXPECT_EQ(data().GetTurnCurBrandConsume(), 0);
  EXPECT_EQ(data().GetFreeCrossBrandTimes(), 1);
  Deliver(Report({{1, 2, 1}}));
  EXPECT_EQ(data().GetTurnCurBrandConsume(), 20);
  EXPECT_EQ(data().GetFreeCrossBrandTimes(), 0);
  // A report that names only the card it turned: the earlier open card still counts.
  Deliver(Report({{3, 1, 3}}));
  EXPECT_EQ(data().GetTurnCurBrandConsume(), 50);
  EXPECT_FALSE(data().GetBrandData(2)->is_open) << "card 2 as it was";
  Deliver(Report({{2, 3, 2}}));
  EXPECT_EQ(data().GetTurnCurBrandConsume(), 0) << "beyond the list";
  EXPECT_EQ(data().GetBrandData(2)->item_data.item_id, 5957);
}

TEST_F(CrossData, TheBrandPagesPriceIsRedWhenTheGoldHeldIsShort) {
  Deliver(Report({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}}));
  EXPECT_EQ(FlopCardRender::BackText(true), "{wordcolor;1eff00;免费}");
  EXPECT_EQ(FlopCardRender::BackText(false), "翻牌消耗：免费");
  Deliver(Report({{1, 2, 1}}));
  Gm("@attr 93 30");
  Wait(0.5);
  EXPECT_EQ(FlopCardRender::BackText(true), "{color;ffff00;翻牌需要20钻石}");
  Gm("@attr 93 10");
  Wait(0.5);
  EXPECT_EQ(FlopCardRender::BackText(true), "{color;ff2828;翻牌需要20钻石}");
  EXPECT_EQ(FlopCardRender::BackText(false), "翻牌消耗：20");
}

TEST_F(CrossData, CardsTheConfigurationLacksAreSkippedAndTheirItemsLeftEmpty) {
  Deliver(Report({{0, 1, 1}, {9, 1, 1}, {2, 7, 2}}));
  EXPECT_TRUE(data().GetBrandData(2)->is_open);
  EXPECT_EQ(data().GetBrandData(2)->item_data.item_id, 0) << "an item the pool does not have";
  EXPECT_FALSE(data().GetBrandData(1)->is_open);
}

TEST_F(CrossData, FlipRecordsThatDoNotParseAreLeftOut) {
  Deliver(Report({}, true, "甲#1#1#1;;乙#2#9#1;{丙}#2#1#2;丁#x#1#1;戊#1#1;#1#1#1;己#3#2#3;"));
  const std::vector<FlopRecord> records = data().GetBrandRecord();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].name, "己") << "newest first";
  EXPECT_EQ(records[1].name, "{丙}") << "kept as it stands; the list shows it as plain text";
  EXPECT_EQ(records[2].name, "甲");
  ViewDef("CrossBoss#FlopCard").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("[{丙}]")) << "a name that looks like markup is shown as it stands";
}

TEST_F(CrossData, EndingADealNamesNoCard) {
  CrossServerCtrl::SentCrossTurnBrandReq(2, 3);
  EXPECT_EQ(net().TakeOne<CSCrossTurnBrandReq>().brand_index, 0);
  CrossServerCtrl::SentCrossTurnBrandReq(1, 3);
  EXPECT_EQ(net().TakeOne<CSCrossTurnBrandReq>().brand_index, 3);
}

// The bands follow one another, so that one entrance shows green to a role: 人界 takes circles 0 to 3, 魔界 4 to 5.
TEST_F(CrossData, AnEntranceAdmitsItsBandAndTheFirstThatDoesIsTheOneToEnter) {
  Gm("@circle 3");
  EXPECT_EQ(CrossServerData::GetCanEnterEntranceIndex(), 1);
  EXPECT_FALSE(CrossServerData::EntranceAdmits(2));
  Gm("@circle 4");
  EXPECT_EQ(CrossServerData::GetCanEnterEntranceIndex(), 2);
  EXPECT_TRUE(CrossServerData::EntranceAdmits(2));
  EXPECT_FALSE(CrossServerData::EntranceAdmits(1));
  Gm("@circle 13");
  EXPECT_EQ(CrossServerData::GetCanEnterEntranceIndex(), std::nullopt);
  // The second entrance's second drop is for sex 1 only; the role is of sex 0.
  EXPECT_EQ(CrossServerData::GetEntrancesDrops(2).size(), 1u);
  EXPECT_TRUE(CrossServerData::GetEntrancesDrops(9).empty());
}

TEST_F(CrossData, TheEntrancesStateIsZeroUntilItsAnswerStoresIt) {
  EXPECT_EQ(data().GetEntranceState(), 0);
  CrossServerCtrl::Instance().OnCrossServerEntrnceState(3);
  EXPECT_EQ(data().GetEntranceState(), 3);
}

TEST_F(CrossData, TheSixWorldBattleIsOpenOnlyWithinItsRangeOfTheDay) {
  // Every day, 20:00 to 21:00.
  Gm("@time 19:59");
  Wait(0.5);
  OpenTimeInfo info = CrossServerData::BattleEntranceOpenInfo();
  EXPECT_TRUE(info.is_in_day);
  ASSERT_EQ(info.times.size(), 1u);
  EXPECT_FALSE(info.times[0].is_in_time);
  EXPECT_EQ(CrossServerData::GetBattleIsOpenRemind(), 0);
  Gm("@time 20:30");
  Wait(0.5);
  info = CrossServerData::BattleEntranceOpenInfo();
  EXPECT_TRUE(info.times[0].is_in_time);
  EXPECT_EQ(CrossServerData::GetBattleIsOpenRemind(), 1);
  Gm("@time 21:00");
  Wait(0.5);
  EXPECT_EQ(CrossServerData::GetBattleIsOpenRemind(), 0) << "the end is outside";
}

}  // namespace
}  // namespace tavo
