/*
 * Drives the boss model and its controller through a playing role: each test feeds state in by
 * setters, pushed messages, GM commands or sandbox fights, then reads it back through the static
 * getters of BossData. Requests that go out are caught by a TestNet, which is created before the
 * action that sends them. Where an answer has to come back from the sandbox, the test waits or
 * polls with RunUntil before it checks. Ids, levels and names in the expectations come from the
 * config tables, so a change of those tables can change the results here.
 */
#include "base/clock.h"
#include "config/chongzhi_cfg.h"
#include "config/tip_cfg.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/privilege/privilege_strings.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using BossLists = PlayingTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(BossLists, MergeAndFollowTheClock) {
  EXPECT_EQ(BossData::GetSceneBossListByType(1).at(101).Monster().name, "野猪王");
  // The times straddle the clock: 103 is due exactly now and already counts, 104 is due a second
  // later and is left out, and 101 with time 0 counts at once. The 7 in 101's entry comes back as
  // its scene_id.
  BossData::Instance().SetSceneBossList({{103, 1, 1, NOW_TIME}, {104, 1, 1, NOW_TIME + 1}, {101, 1, 7, 0}});
  EXPECT_THAT(BossData::GetOneSceneBossList(1), ElementsAre(101, 103));
  EXPECT_EQ(BossData::GetSceneBossListByType(1).at(101).scene_id, 7);
  EXPECT_TRUE(BossData::GetSceneBossListByType(99).empty());
  // No new list is set in between, so 104 joins through the passing of its time alone.
  Wait(1.1);
  EXPECT_THAT(BossData::GetOneSceneBossList(1), ElementsAre(101, 103, 104));

  // 1.25 is exact in binary, so plain equality holds for the float. An id without a row yields
  // nullopt, not a default scale.
  EXPECT_EQ(BossData::GetMosterModelCfg(15), 1.25f);
  EXPECT_EQ(BossData::GetMosterModelCfg(9999), std::nullopt);

  Gm("@level 40");  // 黑风狼王's
  BossCtrl::CSChuanSongBossScene(1, 102);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 3; }));
  auto& world = sandbox::World::Of(server());
  // A hit for the entity's whole current Hp fells it; entities that are not creatures are skipped.
  // The role must have arrived in scene 3 first, because the search starts from its place.
  for (sandbox::Entity* entity : world.Near(sandbox::World::PlaceOf(role()), 999)) {
    if (entity->AsCreature()) world.Hurt(*entity, entity->Hp());
  }
  Wait(1);
  EXPECT_TRUE(BossData::GetOneSceneBossList(3).empty());
}

TEST_F(BossLists, EachRowHasItsReminderBit) {
  BossData& data = BossData::Instance();
  EXPECT_EQ(BossData::GetRemindex(1, 102), 2);
  EXPECT_EQ(BossData::GetRemindex(99, 102), std::nullopt);
  // No value for kind 6 has come yet, so setting a single bit has nothing to change and the getter
  // still yields nullopt.
  data.SetOneTypeRemindFlag(6, 1, true);
  EXPECT_EQ(BossData::GetOneTypeRemindInt64Value(6), std::nullopt);

  // Bits 63 and 1 are set. The top bit checks that the value survives as a full unsigned 64-bit
  // number.
  BossCtrl::SetOneTypeBossRemindFlag(6, 0x8000000000000002);
  Wait(0.2);
  EXPECT_TRUE(BossData::GetRemindFlag(6, 1) && BossData::GetRemindFlag(6, 63));
  // Index 65 must be refused: a shift that wrapped at 64 would land on bit 1, which is set, and
  // answer true. Kind 1 keeps flags of its own.
  EXPECT_FALSE(BossData::GetRemindFlag(6, 2) || BossData::GetRemindFlag(6, 65) || BossData::GetRemindFlag(1, 1));
  data.SetOneTypeRemindFlag(6, 1, false);
  data.SetOneTypeRemindFlag(6, 2, true);
  // Clearing bit 1 takes away 2 and setting bit 2 adds 4, while bit 63 stays.
  EXPECT_EQ(BossData::GetOneTypeRemindInt64Value(6), 0x8000000000000004);
}

// The text is that of the last requirement the record sets, met or not.
TEST_F(BossLists, EntryConditionsAreAllTestedAndTheLastOneNamed) {
  RoleData& attrs = RoleData::Instance();
  attrs.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
  attrs.SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 15);
  // One short of the 222 that a requirement of power 1 comes to (1 × 222).
  attrs.SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 221);
  struct Case {
    BossCondition cond;
    bool met;
    std::string text;
  };
  // A text is given for met requirements too. VIP levels above 15 are named from one again, so 16
  // reads SVIP1 while 15 is still VIP15.
  for (const Case& c : std::vector<Case>{
           {{.level = 60, .circle = 0}, false, "60级"},
           {{.level = 60, .circle = 1}, false, "1转"},  // only the level is short, the circle named
           {{.level = 40}, true, "40级"},
           {{.viplv = 16}, false, "SVIP1"},
           {{.viplv = 15}, true, "VIP15"},
           {{.power = 1}, false, "战力222"},  // power_rate 222 is applied to the requirement
           {{}, true, ""},
       }) {
    const BossData::Check check = BossData::BossIsEnoughAndTip(c.cond);
    EXPECT_EQ(check.met, c.met) << c.text;
    EXPECT_EQ(check.text, c.text);
  }
  // Exactly 222 is enough: the comparison includes the bound.
  attrs.SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 222);
  EXPECT_TRUE(BossData::BossIsEnoughAndTip(BossCondition{.power = 1}).met);
  EXPECT_EQ(BossData::BossIsEnoughAndTip(BossCondition{.level = 60}, false, false).text, "");
  // A null condition asks for nothing and so counts as met.
  EXPECT_TRUE(BossData::BossIsEnoughAndTip(nullptr).met);
}

// A privilege card that a boss asks for is named as the privilege page names it, and so is the buff that the card
// gives.
TEST_F(BossLists, APrivilegeCardHasOneName) {
  const PrivilegeCardTable& cards = Config(PrivilegeCardCfg);
  const std::vector<StdBuffRow>& buffs = Config(StdBuff);
  // Cards count from 1 and both lists from 0, hence card - 1. There may be more names than rows in
  // Pros; a card beyond the rows has only its name checked.
  for (int card = 1; card <= std::ssize(Language::Privilege::PrivilegeType); ++card) {
    const std::string name = Language::Privilege::PrivilegeType[static_cast<size_t>(card - 1)];
    EXPECT_EQ(BossData::BossIsEnoughAndTip(BossCondition{.cardlv = card}).text, name) << "card " << card;
    if (card > std::ssize(cards.Pros)) continue;
    const int buff_id = cards.Pros[static_cast<size_t>(card - 1)].BuffId;
    // A BuffId of 0 means that the card gives no buff, so there is no name to compare.
    if (buff_id == 0) continue;
    const auto buff = std::ranges::find(buffs, buff_id, &StdBuffRow::id);
    // Must be an ASSERT, since the iterator is dereferenced just below.
    ASSERT_NE(buff, buffs.end()) << "buff " << buff_id;
    EXPECT_EQ(buff->name, name) << "the buff of card " << card;
  }
}

TEST_F(BossLists, PersonalBossDungeonsThatCanBeEnteredComeFirst) {
  Gm("@level 60");
  Wait(0.3);
  std::vector<int> order;
  // Despite its name, the call returns the sorted list. State goes before index, so 73 passes 72
  // at level 60.
  for (const PersonalBossEntry& entry : BossData::SetPersonalBossList()) {
    order.push_back(entry.fubenId);
    EXPECT_EQ(entry.state,
              entry.fubenId == 71 || entry.fubenId == 73 ? PersonalBossEntry::Enterable : PersonalBossEntry::Unmet);
  }
  EXPECT_THAT(order, ElementsAre(71, 73, 72, 74, 75)) << "enterable, then unmet, each by index";
  TestNet net;
  FubenCtrl::EnterFubenReq(71);
  EXPECT_EQ(net.TakeOne<CSEnterFubenReq>().fuben_id, 71) << "through the dungeon service";
}

TEST_F(BossLists, RecordsOfSingleKindsFollowTheirMessages) {
  std::vector<std::string> events;
  BossData& data = BossData::Instance();
  const Handle a = data.AddEventListener(BossData::MOYU_WORLD_BOSS_CHANGE, [&] { events.push_back("moyu"); });
  const Handle b = data.AddEventListener(BossData::MERGE_BOSS_REFRESH, [&](int kind, int id) {
    events.push_back("refresh " + std::to_string(kind) + " " + std::to_string(id));
  });
  const Handle c = data.AddEventListener(BossData::MERGE_BOSS_STATE_CHANGE, [&] { events.push_back("state"); });
  Push(SCMergeWorldBoss{.merge_boss_id = 7, .state = 1, .times = 3});
  // One message fires both events, in this order; the refresh carries kind 2 and the boss id.
  EXPECT_THAT(events, ElementsAre("moyu", "refresh 2 7"));
  Push(SCBossDied{.boss_id = 7});
  Push(SCBossDied{.boss_id = 8});
  // The death only moves the state from 1 to 2; the 3 times of the earlier message remain.
  EXPECT_EQ(BossData::GetMoyuWorldBossList(7).state, 2);
  EXPECT_EQ(BossData::GetMoyuWorldBossTimes(7), 3);
  EXPECT_EQ(BossData::GetMoyuWorldBossTimes(8), 0) << "a death of an unknown id changes nothing";
  EXPECT_EQ(events.size(), 2u) << "a death fires nothing";
  Push(SCMergeBossState{.boss_state = 0});
  EXPECT_EQ(events.back(), "state");
  Push(SCMergeBossState{.boss_state = 1});
  EXPECT_EQ(events.back(), "refresh 1 110") << "with the monster of CombineBossCfg";

  Push(SCBossOnlineCounts{.online_count_list = {{7, 3}}});
  // The second message does not name 7, whose count must survive: counts are merged by id, not
  // replaced as a whole.
  Push(SCBossOnlineCounts{.online_count_list = {{5, 1}, {6, 2}}});
  EXPECT_EQ(BossData::GetOnlineCount(7), 3);
  EXPECT_EQ(BossData::GetOnlineCount(6), 2);
  EXPECT_EQ(BossData::GetOnlineCount(9), std::nullopt);

  EXPECT_EQ(BossData::GetMoyuBossData()->count_1, 3) << "the sandbox's day";
  EXPECT_EQ(BossData::GetGoldBossData().count_2, 5);
  Push(SCWorldBossRanks{
      .list = {{.group = 1, .position = 2, .rank_list = {{1, "s1.青锋", 900}}, .kill_people = "s1.青锋"}}});
  Push(SCWorldBossMyRanks{.list = {{.group = 1, .position = 2, .mine_rank = 4}}});
  // Group 1 and position 2 of the messages are found at 0 and 1, one lower each. The own rank
  // arrives in a second message and joins the same record.
  const BossData::WorldBossRank& rank = BossData::GetWorldBossRank().at(0).at(1);
  EXPECT_EQ(rank.kill_people, "s1.青锋");
  EXPECT_EQ(rank.mine_rank, 4);
  EXPECT_EQ(rank.rank_list.at(0).value, 900) << "the own rank leaves the ranking";
}

TEST_F(BossLists, TempleBossesGroupByScene) {
  const auto groups = BossData::GetTempleBossData(2);
  ASSERT_EQ(groups.size(), 1u) << "the rebirth bosses stand in one hall";
  EXPECT_EQ(groups[0].scene_id, 982);
  EXPECT_EQ(groups[0].by_level.size(), 5u);
  // Bosses are keyed by level inside their scene, and each level holds a list.
  EXPECT_EQ(groups[0].by_level.at(130).at(0).index, 2);
  EXPECT_TRUE(BossData::GetTempleBossData(99).empty());
}

// The experience boss is asked for once the role has the circle that it opens at, and the sandbox fights its layers.
TEST_F(BossLists, TheExperienceBossIsAskedForAtItsCircle) {
  EXPECT_FALSE(BossData::HasJinyanBossData()) << "one circle short at login";
  Gm("@circle 1");
  // The test sends no request itself: reaching the circle is enough for the data to arrive.
  ASSERT_TRUE(RunUntil([] { return BossData::HasJinyanBossData(); }, 3));
  EXPECT_EQ(BossData::GetJinyanBossData().times, 0);
  Give(678);
  BossCtrl::SentJinyanBoss(1);
  ASSERT_TRUE(RunUntil([] { return BossData::GetJinyanBossData().times == 1; }, 3)) << "a challenge of the day used";
  EXPECT_GT(BossData::GetJinyanBossData().next_time, NOW_TIME) << "the wait before the next layer";
  EXPECT_EQ(BossData::GetJinyanBossData().old_layer, 0) << "not passed before its boss falls";
  // The first layer's boss, 野猪王, stands in the layer's copy; its fall passes the layer.
  sandbox::World& world = sandbox::World::Of(server());
  sandbox::Entity* boss = nullptr;
  for (sandbox::Entity* near : world.Near(sandbox::World::PlaceOf(role()), 12)) {
    // Picked by monster id, because other creatures may stand within the radius.
    if (near->AsCreature() && near->AsCreature()->monster_id == 101) boss = near;
  }
  ASSERT_TRUE(boss) << "the layer's boss beside the role";
  EXPECT_NE(sandbox::World::PlaceOf(role()).map.fb_id, 0) << "in a copy of its own";
  world.Hurt(*boss, boss->Hp(), world.Find(role()));
  ASSERT_TRUE(RunUntil([] { return BossData::GetJinyanBossData().old_layer == 1; }, 3));
}

TEST_F(BossLists, TheReminderWindowSendsItsKindOnClose) {
  TestNet net;
  ViewDef("BossRefreshRemind").Open();
  Wait(0.5);
  ViewDef("BossRefreshRemind").Close();
  Wait(0.3);
  // Opened directly, the window has been given no kind, so closing it has nothing to send.
  EXPECT_THAT(net.Take<CSSetBossRemindFlagsReq>(), IsEmpty()) << "a window that showed no list";

  Gm("@level 70");
  Gm("@circle 2");
  BossCtrl::OpenRefreshRemind(2);
  Wait(1);
  Tap("ph_ranking_list/item_3/check_remind");
  // The tap changes the local flag at once, while the request leaves only when the window closes.
  EXPECT_TRUE(BossData::GetRemindFlag(2, 3));
  EXPECT_FALSE(Find("ph_ranking_list/item_5/check_remind")) << "needs a third circle: no box shows";
  EXPECT_TRUE(Find("ph_ranking_list/item_4/check_remind"));
  EXPECT_TRUE(Shows("条件不足"));
  Shot("boss_refresh_remind");
  ViewDef("BossRefreshRemind").Close();
  Wait(0.3);
  const auto sent = net.TakeOne<CSSetBossRemindFlagsReq>();
  EXPECT_EQ(sent.flags.type, 2);
  // Row 3 is bit 3, so the value is 8 and no other row's bit is set. The one is widened first so
  // that the shift is done in 64 bits.
  EXPECT_EQ(sent.flags.value, uint64_t{1} << 3);
}

}  // namespace
}  // namespace tavo
