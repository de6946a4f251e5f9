#include <filesystem>

#include "base/format.h"
#include "base/lookup.h"
#include "config/fuben_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_consumes.h"
#include "game/common/events/other_event_type.h"
#include "game/common/view_def.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_data.h"
#include "game/dungeon/dungeon_views.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/logic/fuben_type.h"
#include "game/scene/scene.h"
#include "game/shending/shending_data.h"
#include "game/tip/tip_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

constexpr int kGold = 2;  // the static_id of the gold dungeon, whose tiers are circles 0, 1-2 and 3-5

const KnownTables kTables{FubenZongGuanCfg};

class MaterialDungeons : public RecordedPlayTest {
 protected:
  // The material requests of one enter type; the login's own ask for the records comes at a random moment.
  std::vector<CSCailiaoFubenReq> Sent(int enter_type) {
    std::vector<CSCailiaoFubenReq> sent = net().Take<CSCailiaoFubenReq>();
    std::erase_if(sent, [&](const CSCailiaoFubenReq& request) { return request.enter_type != enter_type; });
    return sent;
  }
  const FubenZongGuanTable::Row& gold() {
    return *FindBy(Config(FubenZongGuanCfg).fubens, &FubenZongGuanTable::Row::static_id, std::optional(kGold));
  }
};

TEST(SweepResultStacks, ItemsSplitIntoTensAndCurrenciesStayWhole) {
  const Award coins{.type = tagAwardType::qatBindMoney, .count = 100000};
  const std::vector<Award> split = SweepResultView::PraseAward(
      {{.id = 4101, .count = 25}, {.id = 4102, .count = 10}, {.id = 4103, .count = 0}, coins});
  std::vector<int64_t> counts;
  for (const Award& award : split) counts.push_back(award.count);
  EXPECT_EQ(counts, (std::vector<int64_t>{10, 10, 5, 10, 100000}));
  EXPECT_EQ(split[2].id, 4101);
  EXPECT_EQ(SweepResultView::PraseAward(split), split) << "splitting twice changes nothing";
}

TEST_F(MaterialDungeons, TheTierOfTheCircleIsTheLastThatHoldsIt) {
  EXPECT_EQ(DungeonData::TierOfCircle(gold(), 0), 1);
  EXPECT_EQ(DungeonData::TierOfCircle(gold(), 2), 2);
  EXPECT_EQ(DungeonData::TierOfCircle(gold(), 9), std::nullopt);
  const auto found = DungeonData::GetAwardsByStaticId(kGold, 3);
  EXPECT_EQ(found.tier.awards, gold().awardlist[2].awards);
  EXPECT_EQ(found.senceid, gold().senceid);
  EXPECT_FALSE(DungeonData::GetAwardsByStaticId(999, 1).senceid) << "no row";
  EXPECT_TRUE(DungeonData::GetAwardsByStaticId(kGold, 9).tier.awards.empty()) << "no tier";
}

TEST_F(MaterialDungeons, AnInfoOfEventFourAsksAgainAndKeepsTheRecords) {
  // No frame passes from here to the checks, so the sandbox's own record of the dungeons cannot come between.
  net().Deliver(SCCailiaoFubenInfo{.fuben_info_data = {{.static_id = kGold, .challge_count = 1}}});
  int changes = 0;
  const Handle watch = GlobalEventSystem().Bind(OtherEventType::CAILIAO_INFO_CHANGE, [&] { ++changes; });
  net().Clear();
  // Checked before the sandbox answers the ask.
  net().Deliver(SCCailiaoFubenInfo{.fuben_event_id = 4, .fuben_info_data = {{.static_id = kGold, .challge_count = 2}}});
  EXPECT_EQ(Sent(DungeonCtrl::AskInfo).size(), 1u);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(DungeonData::GetFubenInfo(kGold)->challge_count, 1);
}

TEST_F(MaterialDungeons, TwoWaitingRewardsShowTheLaterOne) {
  Deliver(SCCailiaoFubenInfo{.fuben_info_data = {{.static_id = kGold, .is_lingqu = 1, .old_index = 1},
                                                 {.static_id = 3, .is_lingqu = 1, .old_index = 2}}});
  Wait(0.3);
  EXPECT_TRUE(ViewDef("SweepResult").IsOpen());
  EXPECT_TRUE(Shows("6")) << "four refining stones of dungeon 3's second tier show as one cell of 6";
}

TEST_F(MaterialDungeons, CollectingShowsTheSweptTierNotTheOneSelected) {
  Gm("@cailiao 2 1 3");
  Wait(0.3);
  ViewDef("SweepResult").Close();
  ViewDef("Dungeon#Material").Open();
  Wait(1);
  EXPECT_TRUE(Shows("1阶")) << "the role's circle";
  EXPECT_EQ(dynamic_cast<XButton&>(*Find("btn_go2")).getTitleText(), "领 取");
  Tap("btn_go2");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("SweepResult").IsOpen());
  EXPECT_TRUE(Shows("40万")) << "the third tier's coins";
  net().Clear();
  Tap("btn_get_one");
  const std::vector<CSCailiaoFubenReq> collect = Sent(DungeonCtrl::Collect);
  ASSERT_EQ(collect.size(), 1u);
  EXPECT_EQ(collect[0].fuben_id, kGold);
}

// The way to an item through the daily dungeons opens on the dungeon that pays it, whatever row was chosen before; the
// window opened alone starts on the first.
TEST_F(MaterialDungeons, TheWayToAnItemOpensOnTheDungeonThatPaysIt) {
  const auto shown_dungeon = [this] {
    Wait(1);
    const std::vector<std::string> pictures = ShownPictures(*Find("img_fuben_name"));
    return pictures.empty() ? std::string() : std::filesystem::path(pictures.front()).stem().string();
  };
  ViewDef("Dungeon#Material").Open();
  EXPECT_EQ(shown_dungeon(), "fuben_text_02") << "金币副本";
  ViewDef("Dungeon").Close();
  for (const auto& [item_id, picture] : {std::pair{4101, "fuben_text_03"}, std::pair{3477, "fuben_text_06"}}) {
    TipCtrl::OpenGetStuffTip(item_id);
    Wait(1);
    Tap("每日副本");
    EXPECT_TRUE(ViewDef("Dungeon#Material").IsOpen());
    EXPECT_EQ(shown_dungeon(), picture) << item_id;
  }
  Shot("dungeon_material_by_way");
}

TEST_F(MaterialDungeons, AOneKeyResultOpensTheSweepResultOnlyWhenDoneAndOfAKnownRow) {
  const auto& rows = Config(FubenZongGuanCfg).fubens;
  const int gold_at = static_cast<int>(&gold() - rows.data());
  for (const SCFubenOneKeyCpltResult& refused :
       {SCFubenOneKeyCpltResult{.result = 0, .fuben_index = gold_at},
        SCFubenOneKeyCpltResult{.result = 1, .fuben_index = static_cast<int>(rows.size())}}) {
    Deliver(refused);
    Wait(0.3);
    EXPECT_FALSE(ViewDef("SweepResult").IsOpen()) << refused.result << " " << refused.fuben_index;
  }
  Deliver(SCFubenOneKeyCpltResult{.result = 1, .fuben_index = gold_at});
  Wait(0.3);
  EXPECT_TRUE(ViewDef("SweepResult").IsOpen());
  net().Clear();
  Tap("btn_get_one");
  const std::vector<CSCailiaoFubenReq> collect = Sent(DungeonCtrl::Collect);
  ASSERT_EQ(collect.size(), 1u) << "the result names the gold dungeon's scene";
  EXPECT_EQ(collect[0].fuben_id, kGold);
}

TEST_F(MaterialDungeons, AResultOfAnUnknownSceneCollectsNothing) {
  DungeonCtrl::Instance().SweepResultOpen({{.id = 4101, .count = 3}}, gold().senceid);
  Wait(0.5);
  DungeonCtrl::Instance().SweepResultOpen({{.id = 4101, .count = 3}}, 99999);
  Wait(0.5);
  net().Clear();
  Tap("btn_get_one");
  EXPECT_TRUE(Sent(DungeonCtrl::Collect).empty()) << "not the gold dungeon shown before";
  EXPECT_FALSE(ViewDef("SweepResult").IsOpen());
}

TEST_F(MaterialDungeons, ASweepRunsItsBarThenSendsAndTheEntriesCountDown) {
  ViewDef("Dungeon").Open();
  ASSERT_TRUE(RunUntil([] { return DungeonData::GetFubenInfo(kGold).has_value(); }, 5));
  Wait(0.5);
  const int total = DungeonData::TotalEntries(gold(), *DungeonData::GetFubenInfo(kGold));
  EXPECT_TRUE(Shows(Format("%d/%d", total, total)));
  net().Clear();
  Tap("btn_go2");
  EXPECT_TRUE(Sent(DungeonCtrl::Sweep).empty()) << "the bar runs first";
  Wait(0.7);
  const std::vector<CSCailiaoFubenReq> sweep = Sent(DungeonCtrl::Sweep);
  ASSERT_EQ(sweep.size(), 1u);
  EXPECT_EQ(sweep[0].fuben_index, 1);
  ASSERT_TRUE(RunUntil([] { return ViewDef("SweepResult").IsOpen(); }, 5));
  Wait(0.3);
  Tap("btn_get_one");
  ASSERT_TRUE(RunUntil([] { return DungeonData::GetFubenInfo(kGold)->is_lingqu == 0; }, 5));
  Wait(0.3);
  EXPECT_TRUE(Shows(Format("%d/%d", total - 1, total)));
  EXPECT_EQ(dynamic_cast<XButton&>(*Find("btn_go2")).getTitleText(), "扫 荡");
}

// A sweep of a dungeon that the daily page lists does its activity task there (宝石副本 is the fifth row); the coin
// dungeon's, which the page does not list, does none.
TEST_F(MaterialDungeons, ASweepOfTheGemDungeonCountsTowardTheDaysActivity) {
  constexpr int kGem = 4;
  constexpr int kGemTask = 5;
  Wait(0.5);
  const int64_t score = ShenDingData::Instance().GetScore();
  DungeonCtrl::EnterFubenReq(DungeonCtrl::Sweep, kGold, 1);
  Wait(0.5);
  EXPECT_EQ(ShenDingData::Instance().GetScore(), score) << "the coin dungeon";
  DungeonCtrl::EnterFubenReq(DungeonCtrl::Sweep, kGem, 1);
  ASSERT_TRUE(RunUntil([] { return ShenDingData::Instance().GetTaskTimes(kGemTask) == 1; }, 3));
  EXPECT_EQ(ShenDingData::Instance().GetScore(), score + 10);
}

TEST_F(MaterialDungeons, NoEntryLeftDisablesTheButtonEvenWithARewardWaiting) {
  // The records that the client asks for a few seconds after login would open the waiting reward again.
  Wait(5.5);
  Gm("@cailiao 2 99 1");
  ViewDef("Dungeon#Material").Open();
  Wait(1);
  ViewDef("SweepResult").Close();
  Wait(0.2);
  EXPECT_FALSE(dynamic_cast<XButton&>(*Find("btn_go2")).isEnabled());
  // The arrows stop at the first and the last tier. The first is entered from circle 0.
  Tap("btn_left");
  EXPECT_TRUE(Shows("1阶"));
  EXPECT_TRUE(Visible("rich_level"));
  EXPECT_TRUE(Shows(Format("进入等级：%d转", gold().awardlist.front().cirlce[0])));
  for (int i = 0; i < 5; ++i) Tap("btn_right");
  EXPECT_TRUE(Shows(Format("%d阶", static_cast<int>(gold().awardlist.size()))));
  EXPECT_TRUE(Visible("rich_level"));
  EXPECT_TRUE(Shows(Format("进入等级：%d转", gold().awardlist.back().cirlce[0])));
}

TEST_F(MaterialDungeons, ThePurgatoryPageOffersTheFightTheSweepOrTheReward) {
  const PurgatoryTable& table = Config(PurgatoryFubenConfig);
  const int waves = static_cast<int>(table.MonsterWaveNum.size());
  ViewDef("Dungeon#LianYu").Open();
  Wait(1);
  EXPECT_TRUE(Shows(Format("剩余次数：%d/%d次", table.dayEnCount, table.dayEnCount)));
  EXPECT_TRUE(Find("btn_fight")->isVisible());
  ASSERT_EQ(table.openlimit.circle, 0);
  EXPECT_TRUE(Visible("text_need_lv"));
  EXPECT_TRUE(Shows("需要0转")) << "the limit's circle, 0 as well";
  EXPECT_FALSE(Find("link_buy") && Find("link_buy")->isVisible());
  net().Clear();
  Tap("btn_fight");
  EXPECT_EQ(net().TakeOne<CSEnterLianYuFuben>().operate_type, static_cast<int>(DUNGEONDATA_LIANYU_OPRATE_TYPE::fight));

  // Every wave beaten once: the sweep instead; no run left: the buy link.
  ViewDef("Dungeon").Close();
  Gm(Format("@lianyu %d 0 0 %d", table.dayEnCount, waves));
  ViewDef("Dungeon#LianYu").Open();
  Wait(1);
  EXPECT_TRUE(Find("btn_sweep_lianyu")->isVisible());
  const NodePtr fight = Find("btn_fight");
  EXPECT_TRUE(!fight || !fight->isVisible());
  EXPECT_TRUE(Find("link_buy")->isVisible());

  // Every buy made: the link only says so.
  Gm(Format("@lianyu %d %d 0 %d", table.dayEnCount + std::ssize(table.buyCount), std::ssize(table.buyCount), waves));
  Wait(0.5);
  net().Clear();
  Tap("link_buy");
  EXPECT_TRUE(Shows("今日购买次数已用完"));
  EXPECT_TRUE(net().Take<CSEnterLianYuFuben>().empty());

  // A waiting reward turns both buttons into its collection.
  Gm("@lianyu 1 0 3 3");
  Wait(0.5);
  EXPECT_EQ(dynamic_cast<XButton&>(*Find("btn_fight")).getTitleText(), "领取奖励");
  net().Clear();
  Tap("btn_fight");
  EXPECT_TRUE(net().Take<CSEnterLianYuFuben>().empty()) << "the reward window, not a run";
}

TEST_F(MaterialDungeons, ThePurgatorysRewardCollectsByThePositionOfItsMultiple) {
  Gm("@lianyu 1 0 4");
  Wait(0.3);
  ViewDef("LianyuReward").Open();
  Wait(0.5);
  EXPECT_TRUE(Shows("本次挑战通过"));
  net().Clear();
  // The first multiple has no price: collected at once.
  Tap("ph_list/item_1/btn_get");
  const CSEnterLianYuFuben get = net().TakeOne<CSEnterLianYuFuben>();
  EXPECT_EQ(get.operate_type, static_cast<int>(DUNGEONDATA_LIANYU_OPRATE_TYPE::get));
  EXPECT_EQ(get.reward_index, 1);
  EXPECT_FALSE(ViewDef("LianyuReward").IsOpen());
  ASSERT_TRUE(RunUntil([] { return FubenData::Instance().GetRewardCanGet() == 0; }, 5));
}

// The dearer multiples are drawn priced in bound diamonds, and that is what collecting them takes: not diamonds.
TEST_F(MaterialDungeons, ThePurgatorysDearerMultiplesTakeTheBoundDiamondsTheyShow) {
  const PurgatoryTable& table = Config(PurgatoryFubenConfig);
  for (const PurgatoryTable::Multiple& row : table.getAwardsType) {
    for (const Consume& consume : row.consume) EXPECT_EQ(consume.type, tagAwardType::qat_7) << row.times;
  }
  ASSERT_GE(table.getAwardsType.size(), 2U);
  ASSERT_FALSE(table.getAwardsType[1].consume.empty());
  const double price = static_cast<double>(table.getAwardsType[1].consume.front().count.value_or(0));
  Gm("@addmoney 2 1000");
  Gm("@lianyu 1 0 4");
  Wait(0.3);
  const double bound = BagConsumes::GetConsumesCount(0, tagAwardType::qat_7);
  const double diamonds = BagConsumes::GetConsumesCount(0, tagAwardType::qatYuanbao);
  ViewDef("LianyuReward").Open();
  Wait(0.5);
  Tap("ph_list/item_2/btn_get");
  ASSERT_TRUE(RunUntil([] { return FubenData::Instance().GetRewardCanGet() == 0; }, 5)) << "collected, not refused";
  Wait(0.3);
  EXPECT_EQ(BagConsumes::GetConsumesCount(0, tagAwardType::qat_7), bound - price);
  EXPECT_EQ(BagConsumes::GetConsumesCount(0, tagAwardType::qatYuanbao), diamonds);

  // Without enough bound diamonds the sandbox refuses in their name.
  Gm(Format("@addmoney 2 %d", -static_cast<int>(BagConsumes::GetConsumesCount(0, tagAwardType::qat_7))));
  Gm("@lianyu 1 0 4");
  Wait(0.3);
  net().Clear();
  DungeonCtrl::SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE::get, 2);
  EXPECT_TRUE(RunUntil([this] { return Shows("绑定钻石不足"); }, 3));
}

TEST_F(MaterialDungeons, InsideThePurgatoryTheGuideCountsTheWavesAndTheTime) {
  Gm("@lianyu 0 0 0");
  DungeonCtrl::SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE::fight);
  ASSERT_TRUE(RunUntil([] { return ViewDef("LianyuGuide").IsOpen(); }, 5));
  Wait(0.5);
  EXPECT_TRUE(Shows(Format("0/%d", static_cast<int>(Config(PurgatoryFubenConfig).MonsterWaveNum.size()))));
  EXPECT_TRUE(Shows("10只"));
  EXPECT_FALSE(Find("ph_award_list/item_1")) << "no wave done, no awards";
  EXPECT_TRUE(Shows("暂无奖励")) << "and the grid says so";
  FubenData::Instance().SetSkillNumLianyu(4);
  Wait(0.1);
  EXPECT_TRUE(Shows("6只")) << "the kills since the wave's report";
  net().Deliver(SCLianyuFubenInFuben{.had_bo_num = 2, .cur_bo_num = 3, .remain_boss_num = 5, .remain_num = 20});
  Wait(0.2);
  EXPECT_TRUE(Shows("5只"));
  EXPECT_TRUE(Shows("2/"));
  EXPECT_TRUE(Shows("00:19") || Shows("00:20"));
}

// A run's panel stands in the task tracker's room, under the role's head and clear of the fight, and the tracker with
// its online card makes way for it; they come back when the role leaves the dungeon.
TEST_F(MaterialDungeons, ARunsPanelTakesTheTrackersRoomUntilTheRoleLeaves) {
  Gm("@level 80");
  const auto tracker = [] { return MainuiCtrl::GetView().FindPart<MainuiSmallParts>()->Get("layout_task"); };
  const std::pair<const char*, std::function<void()>> runs[] = {
      {"LianyuGuide",
       [this] {
         Gm("@lianyu 0 0 0");
         DungeonCtrl::SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE::fight);
       }},
      {"ShowExpTip", [] { FubenCtrl::SendEnterJiYanFuben(1); }},
  };
  for (const auto& [panel, enter] : runs) {
    SCOPED_TRACE(panel);
    Wait(1);
    ASSERT_TRUE(tracker()->isVisible());
    enter();
    ASSERT_TRUE(RunUntil([&] { return ViewDef(panel).IsOpen(); }, 5));
    Wait(1.5);
    EXPECT_FALSE(tracker()->isVisible()) << "the tracker makes way";
    const Rect room = tracker()->getWorldBoundingBox();
    const Rect box = ViewDef(panel).view_obj->GetRootNode()->getWorldBoundingBox();
    EXPECT_NEAR(box.x, room.x, 1);
    EXPECT_NEAR(box.Top(), room.Top(), 1);
    FubenCtrl::OutFubenReq(FubenData::Instance().GetFubenId());
    ASSERT_TRUE(RunUntil([&] { return !ViewDef(panel).IsOpen(); }, 5));
    Wait(1.5);
    EXPECT_TRUE(tracker()->isVisible()) << "the tracker is back";
  }
}

TEST_F(MaterialDungeons, TheExperienceLevelsOpenOneByOneAndTheSweepTakesTheLastFullLevel) {
  const auto& list = DungeonData::Instance().GetListInfo();
  ASSERT_GE(list.size(), 3u);
  Gm("@level 60");
  Gm("@jiyan 0 0");
  Wait(0.3);
  EXPECT_TRUE(DungeonData::GetIsOpen(list[0].conditions, 1)) << "level 1 with nothing done";
  EXPECT_FALSE(DungeonData::GetIsOpen(list[1].conditions, 2));
  EXPECT_EQ(DungeonJyView::SweepLevel(), -1);

  const std::pair<std::pair<int, int>, int> sweeps[] = {{{3, 14}, 2}, {{3, 15}, 3}, {{1, 14}, 0}};
  for (const auto& [reached, level] : sweeps) {
    Gm(Format("@jiyan %d %d", reached.first, reached.second));
    Wait(0.2);
    EXPECT_EQ(DungeonJyView::SweepLevel(), level) << reached.first << " " << reached.second;
  }
  // With level 2 reached at a score level of 3 or more, level 3 opens and level 4 stays closed.
  Gm("@jiyan 2 9");
  Wait(0.2);
  EXPECT_TRUE(DungeonData::GetIsOpen(list[2].conditions, 3));
  EXPECT_FALSE(DungeonData::GetIsOpen(list[3].conditions, 4));
  Gm("@jiyan 2 3");
  Wait(0.2);
  EXPECT_FALSE(DungeonData::GetIsOpen(list[2].conditions, 3)) << "a score level below the condition's";
}

TEST_F(MaterialDungeons, TheExperienceRewardCollectsByTheTimesOfItsMultipleAndThenCloses) {
  Gm("@jiyan 1 15 1 1 6");
  Wait(0.3);
  ViewDef("ShowRewardExp").Open();
  Wait(0.5);
  EXPECT_TRUE(Shows("6/15"));
  net().Clear();
  Tap("ph_list/item_2/btn_get");
  EXPECT_EQ(net().TakeOne<CSGetJiYanReWard>().get_index, Config(expFubenConfig).getAwardsType[1].times);
  ASSERT_TRUE(RunUntil([] { return FubenData::Instance().GetCurFightLevel() == 0; }, 5));
  Wait(0.2);
  EXPECT_FALSE(ViewDef("ShowRewardExp").IsOpen());
}

TEST_F(MaterialDungeons, WithNoRunLeftTheExperienceButtonBuysEvenWhileARewardWaits) {
  Gm("@jiyan 1 15 2 1 6");
  ViewDef("Dungeon#Experience").Open();
  Wait(1);
  ViewDef("ShowRewardExp").Close();
  Wait(0.2);
  EXPECT_EQ(dynamic_cast<XButton&>(*Find("btn_fight")).getTitleText(), "购买次数");
  Tap("btn_fight");
  Wait(0.3);
  EXPECT_TRUE(Shows("是否花费50钻石购买一次挑战次数？"));
}

// The scroll that the cost line counts is the sweep's (the first entry asks none): the line stands over 扫荡, and
// 开始挑战 goes in without one.
TEST_F(MaterialDungeons, TheExperienceCostLineStandsOverTheSweepWhoseCostItIs) {
  Gm("@jiyan 0 0");
  ViewDef("Dungeon#Experience").Open();
  Wait(1);
  const Rect cost = Find("rich_text_consume")->getWorldBoundingBox();
  const Rect sweep = Find("btn_sweeep")->getWorldBoundingBox();
  const Rect fight = Find("btn_fight")->getWorldBoundingBox();
  EXPECT_TRUE(Shows("0/1"));
  EXPECT_NEAR(cost.Center().x, sweep.Center().x, 2);
  EXPECT_LE(cost.Right(), fight.x) << "not over 开始挑战";
  EXPECT_GE(cost.y, sweep.Top());
  net().Clear();
  Tap("btn_fight");
  EXPECT_EQ(net().TakeOne<CSReqEnterJiYanFuben>().foor_level, 1);
}

GALLERY(SweepResult) { DungeonCtrl::Instance().SweepResultOpen({{.id = 4101, .count = 3}}, std::nullopt); }

// The purgatory's panel, as the role sees it inside a run: its waves, monsters and time.
GALLERY(LianyuGuide) {
  if (ViewDef("LianyuGuide").IsOpen()) return;
  Gm("@lianyu 0 0 0");
  DungeonCtrl::SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE::fight);
  RunUntil([] { return ViewDef("LianyuGuide").IsOpen(); }, 10);
  Wait(2);
}

// The reward of a run of the experience dungeon, which waits for the role that has come out of it to town.
GALLERY(ShowRewardExp) {
  if (ViewDef("ShowRewardExp").IsOpen()) return;
  // A reward that waits opens at once, as the page's buttons open it.
  if (FubenData::Instance().GetCurFightLevel() > 0 && Scene::Instance().GetFuBenId() <= 0) {
    GiveBack(purse());
    ViewDef("ShowRewardExp").Open();
    return;
  }
  if (Scene::Instance().GetFuBenId() <= 0) {
    FubenCtrl::SendEnterJiYanFuben(1);
    // The day's runs used by the walk's claims before, one more is bought, as the page's 开始挑战 offers it.
    if (!RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 3)) {
      DungeonCtrl::SendBuyExpFubenTimeReq();
      Wait(0.5);
      FubenCtrl::SendEnterJiYanFuben(1);
      RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 10);
    }
    Wait(1);
  }
  FubenCtrl::OutFubenReq(Scene::Instance().GetFuBenId());
  RunUntil([] { return ViewDef("ShowRewardExp").IsOpen(); }, 10);
  Wait(1);
  // The experience that the run paid is no part of the page: its bar reads the role's experience before it.
  GiveBack(purse());
}

// The panel of a run of the experience dungeon, as the role sees it inside one: it has its level and waves.
GALLERY(ShowExpTip) {
  if (FubenData::Instance().GetFubenType() == FubenType::JIYanFuben) {
    ViewDef("ShowExpTip").Open();
    return;
  }
  FubenCtrl::SendEnterJiYanFuben(1);
  RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 10);
  // The dungeon's scene has loaded, and the HUD shows around the panel.
  Wait(2);
}

}  // namespace
}  // namespace tavo
