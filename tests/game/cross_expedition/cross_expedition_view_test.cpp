#include <algorithm>
#include <map>
#include <vector>

#include "engine/widgets/x_loading_bar.h"
#include "game/common/game_vo_manager.h"
#include "game/common/hud_tips.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "protocolcommon/protocol/protocol_225_cross_arena.h"
#include "sandbox/game_server.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kCrystal = 9650;
constexpr int kRune = 9651;
constexpr auto kMerit = "@attr 104 ";

class CrossExpeditionWindow : public PlayingTest {
 protected:
  void OpenPage(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
    ASSERT_TRUE(ViewDef(link).IsOpen()) << link;
  }
  int State(int type) { return CrossExpeditionData::GetFormerData().at(type).pp_state; }
  // The seconds that the matching count shows; -1 without one.
  int MatchSeconds() {
    for (const std::string& text : Texts()) {
      const size_t at = text.find("（");
      if (text.starts_with("正在匹配中") && at != std::string::npos) return std::stoi(text.substr(at + 3));
    }
    return -1;
  }
};

// A match counts the seconds and the players found; closing the window cancels it and brings the buttons back.
TEST_F(CrossExpeditionWindow, AMatchCountsUntilTheWindowClosesIt) {
  Gm("@level 80");
  OpenPage("CrossExpedition#CrossMate#JingjiChang");
  EXPECT_THAT(Texts(), Has("今日剩余次数："));
  EXPECT_THAT(Texts(), Has("开放时间："));
  EXPECT_TRUE(Visible("btn_match_1"));
  CrossExpeditionCtrl::SendBattleMatchReq(CrossExpeditionData::kArena, 1);  // the page's 单人匹配
  Wait(1.6);
  EXPECT_EQ(State(1), 1);
  EXPECT_FALSE(Visible("btn_match_1"));
  const int first = MatchSeconds();
  EXPECT_GE(first, 0);
  EXPECT_LE(first, 2) << "counted from the press, not from the start of the clock";
  Wait(2);
  EXPECT_EQ(MatchSeconds(), first + 2);
  EXPECT_THAT(Texts(), Has("/10]人"));
  Shot("cross_arena_matching");
  ViewDef("CrossExpedition").Close();
  Wait(0.5);
  EXPECT_EQ(State(1), 3) << "closing cancels";
  OpenPage("CrossExpedition#CrossMate#JingjiChang");
  EXPECT_TRUE(Visible("btn_match_1"));
  EXPECT_THAT(Texts(), testing::Not(Has("正在匹配中")));
  // A match that the server reports without a press here counts from the report.
  Push(SCBattleMateResult{.jj_type = 1, .pp_type = 1, .pp_state = 1});
  Wait(1.2);
  EXPECT_GE(MatchSeconds(), 0);
  EXPECT_LE(MatchSeconds(), 2);
}

// A full match takes the role into the arena; its camp wins, the result opens, and a try and the score are counted.
TEST_F(CrossExpeditionWindow, AFullMatchFightsAndShowsTheResult) {
  Gm("@level 80");
  OpenPage("CrossExpedition#CrossMate#JingjiChang");
  Tap("btn_match_2");
  Wait(8);
  EXPECT_EQ(State(1), 2) << "in the battle";
  EXPECT_TRUE(CrossExpeditionCtrl::GetArenaBar()) << "the arena's scene";
  Wait(31);
  ASSERT_TRUE(ViewDef("JJCResultView").IsOpen());
  EXPECT_THAT(Texts(), Has("s3.勇士1"));
  // All ten players stand in sight at once, so the rows add up to the camps' scores above them.
  const NodePtr list = Find("ph_list"), last = Find("ph_list/item_10");
  ASSERT_TRUE(list && last);
  const Rect frame = list->getWorldBoundingBox(), row = last->getWorldBoundingBox();
  EXPECT_GE(row.y, frame.y) << "the tenth row is cut off at the list's foot";
  EXPECT_EQ(CrossExpeditionData::GetYuanZhenyingId(), 1);
  Shot("cross_arena_result");
  EXPECT_EQ(CrossExpeditionData::GetDayScore(), 120);
  ASSERT_TRUE(CrossExpeditionData::GetTries(1));
  EXPECT_EQ(CrossExpeditionData::GetTries(1)->day_enter_time, 1);
}

// A box that the day's score reaches is claimed with a tap; another shows its awards.
TEST_F(CrossExpeditionWindow, AReachedScoreBoxIsClaimedAndOthersShowTheirAwards) {
  Gm("@level 80");
  // A score as large as its field fills the bar.
  Gm("@arenascore 2130746626");
  OpenPage("CrossExpedition#CrossMate#JingjiChang");
  ASSERT_TRUE(Find("prog_score"));
  EXPECT_EQ(std::static_pointer_cast<XLoadingBar>(Find("prog_score"))->getPercent(), 100);
  ViewManager::Instance().CloseAllView();
  Gm("@arenascore 100");
  OpenPage("CrossExpedition#CrossMate#JingjiChang");
  EXPECT_THAT(Texts(), Has("今日个人积分：100"));
  Tap("ph_box_list/item_2");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("个人积分奖励"));
  Shot("cross_arena_box");
  ViewManager::Instance().CloseAllView();
  OpenPage("CrossExpedition#CrossMate#JingjiChang");
  const int64_t before = CrossExpeditionData::GetScoreBoxFlags().Word();
  Tap("ph_box_list/item_1");
  Wait(0.5);
  EXPECT_EQ(before, 0u);
  EXPECT_TRUE(CrossExpeditionData::GetScoreBoxFlags().Has(1));
  EXPECT_TRUE(Visible("ph_box_list/item_1/img_stamp"));
}

TEST_F(CrossExpeditionWindow, TheRankPagesShowTheWeekAndTheRewards) {
  Gm("@level 80");
  Gm("@arenascore 0 1200");
  OpenPage("CrossExpedition#FightMerit#Rank#JingjiRank");
  EXPECT_THAT(Texts(), Has("s3.战神无双"));
  EXPECT_THAT(Texts(), Has("第9名"));
  EXPECT_THAT(Texts(), Has("王者"));
  OpenPage("CrossExpedition#FightMerit#Rank#DuanweiRank");
  EXPECT_THAT(Texts(), Has("白银"));
  OpenPage("CrossExpedition#FightMerit#Rank#RankReward");
  EXPECT_THAT(Texts(), Has("3000积分上榜"));
}

// The shop shows its first row by its own id, allows at least one, and buys through the store.
TEST_F(CrossExpeditionWindow, TheMeritShopBuysTheRowItShows) {
  std::vector<CSBuyItemFromStore> bought;
  server().On<CSBuyItemFromStore>(
      [&](sandbox::Role&, const CSBuyItemFromStore& request) { bought.push_back(request); });
  Gm("@level 80");
  OpenPage("CrossExpedition#FightMerit#Shop");
  EXPECT_THAT(Texts(), Has("当前剩余购买数量：20"));
  Tap("btn_plus");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("已达到最大数量")) << "no honour to pay with";
  Tap("btn_buy");
  Wait(0.5);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].buy_id, 201);
  EXPECT_EQ(bought[0].buy_count, 1);
  // The store's new limits are shown at once.
  Push(SCShopLimitInfo{.shop_limit_list = {{.shop_id = 201, .can_buy_num = 0}}});
  Wait(0.2);
  EXPECT_THAT(Texts(), Has("当前剩余购买数量：0"));
  Shot("cross_merit_shop");
}

// Synthesis pays its row and raises the order; enchanting asks for the order its level needs.
TEST_F(CrossExpeditionWindow, MagicEquipmentIsMadeEnchantedAndFed) {
  Gm("@level 80");
  OpenPage("CrossExpedition#MagicEquip#Synthetic");
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Synthesis, 1), 0) << "nothing to pay with";
  ViewManager::Instance().CloseAllView();
  Give(kCrystal, 2);
  Gm(std::string(kMerit) + "20500");
  OpenPage("CrossExpedition#MagicEquip#Synthetic");
  EXPECT_TRUE(Enabled("btn_1"));
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Synthesis, 1), 1);
  EXPECT_TRUE(Enabled("btn_1")) << "the answer enables it again";
  Shot("magic_equip_synthetic");

  Give(kRune, 6);
  OpenPage("CrossExpedition#MagicEquip#Magic");
  for (int i = 0; i < 3; ++i) {
    Tap("btn_2");
    Wait(0.5);
  }
  EXPECT_EQ(CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Enchantment, 1), 2)
      << "level 3 needs order 2; the request goes, the server refuses";
  Shot("magic_equip_magic");

  OpenPage("CrossExpedition#MagicEquip#Dan");
  EXPECT_THAT(Texts(), Has("战功："));
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(CrossExpeditionData::GetMagicEquipDan(), 1);
  EXPECT_THAT(Texts(), Has("一品魔丹"));
  Shot("magic_equip_dan");
}

// The HUD invites to each battle while its period runs, from half a minute in to half a minute before its end; the
// battlefield's period that begins at midnight opens too.
TEST_F(CrossExpeditionWindow, TheHudInvitesWhileAPeriodRuns) {
  std::map<MAINUI_TIP_TYPE, std::pair<int, std::function<void()>>> tips;
  const Handle drawer =
      HudTips::Drawers().Add(-1000, [&](MAINUI_TIP_TYPE type, int count, std::function<void()> on_tap) {
        tips[type] = {count, std::move(on_tap)};
      });
  Gm("@level 80");
  Gm("@time 12:10");
  Wait(6);
  EXPECT_EQ(tips[MAINUI_TIP_TYPE::JINGJICHANG].first, 1);
  EXPECT_EQ(tips[MAINUI_TIP_TYPE::BINGHUOZHANGCHANG].first, 0);
  ASSERT_TRUE(tips[MAINUI_TIP_TYPE::JINGJICHANG].second);
  tips[MAINUI_TIP_TYPE::JINGJICHANG].second();
  Wait(1);
  EXPECT_TRUE(ViewDef("CrossExpedition#CrossMate#JingjiChang").IsOpen());
  ViewManager::Instance().CloseAllView();
  Gm("@time 13:59:35");
  Wait(6);
  EXPECT_EQ(tips[MAINUI_TIP_TYPE::JINGJICHANG].first, 0) << "closed half a minute before the end";
  Gm("@time 00:10");
  Wait(6);
  EXPECT_EQ(tips[MAINUI_TIP_TYPE::BINGHUOZHANGCHANG].first, 1) << "a period from midnight";
  EXPECT_EQ(tips[MAINUI_TIP_TYPE::JINGJICHANG].first, 0);
}

// After a battle, the arena's page offers its match buttons again, with the day's score and a try fewer.
TEST_F(CrossExpeditionWindow, AfterABattleThePageOffersItsMatchButtonsAgain) {
  Gm("@level 80");
  OpenPage("CrossExpedition#CrossMate#JingjiChang");
  Tap("btn_match_1");
  ASSERT_TRUE(RunUntil([] { return ViewDef("JJCResultView").IsOpen(); }, 90)) << "the battle ends with its result";
  ViewManager::Instance().CloseAllView();
  Wait(1);
  OpenPage("CrossExpedition#CrossMate#JingjiChang");
  EXPECT_TRUE(Visible("btn_match_1"));
  EXPECT_TRUE(Visible("btn_match_2"));
  EXPECT_THAT(Texts(), testing::Not(Has("正在匹配中")));
  EXPECT_EQ(CrossExpeditionData::GetDayScore(), 120);
}

// Order 2 of the ring costs merit and coins: the amounts of both follow the role's money.
TEST_F(CrossExpeditionWindow, TheSynthesisCostFollowsEveryCurrencyItShows) {
  Gm("@level 80");
  Gm("@magicequip 1 1");
  Gm(std::string(kMerit) + "10000");
  Gm("@attr 91 0");
  OpenPage("CrossExpedition#MagicEquip#Synthetic");
  EXPECT_THAT(Texts(), Has("1.0万/4万"));
  EXPECT_THAT(Texts(), Has("0.0万/5万"));
  Gm("@attr 91 30000");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("3.0万/5万")) << "the second currency is listened to as well";
  Gm(std::string(kMerit) + "20000");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("2.0万/4万"));
}

}  // namespace

// An arena battle that the role's camp won, fought through the sandbox in a world of its own moment: the arena opens
// on the server's eighth day, at 12:00. The role asks for a match as the arena's page does, fights, and the result is
// the one the server sends at the battle's end, with the try used and the battle's score counted on the arena's pages.
GALLERY(JJCResultView) {
  Gm("@openday 8");
  Gm("@time 12:30");
  Wait(1);
  const int score_before = CrossExpeditionData::GetDayScore();
  const JingjiTimes* tries = CrossExpeditionData::GetTries(CrossExpeditionData::kArena);
  const int tries_before = tries ? tries->day_enter_time : 0;
  CrossExpeditionCtrl::SendBattleMatchReq(CrossExpeditionData::kArena, 1);  // the arena page's 单人匹配
  ASSERT_TRUE(RunUntil([] { return ViewDef("JJCResultView").IsOpen(); }, 90)) << "the battle ends with its result";
  Wait(1);
  const CrossMateData& fought = CrossExpeditionData::GetFormerData().at(CrossExpeditionData::kArena);
  const auto own = std::ranges::find(fought.zy_rank_data, GameVoManager::Instance().GetMainRoleVo().role_id,
                                     &CrossRankEntry::role_id);
  ASSERT_NE(own, fought.zy_rank_data.end()) << "the role stands in the result of its battle";
  EXPECT_EQ(CrossExpeditionData::GetDayScore(), score_before + own->per_score)
      << "the arena's pages count the score of the battle won";
  tries = CrossExpeditionData::GetTries(CrossExpeditionData::kArena);
  ASSERT_TRUE(tries);
  EXPECT_EQ(tries->day_enter_time, tries_before + 1) << "the battle used a try";
}

}  // namespace tavo
