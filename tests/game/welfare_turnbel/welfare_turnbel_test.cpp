#include "config/welfare_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/view_def.h"
#include "game/welfare_turnbel/welfare_turnbel_ctrl.h"
#include "game/welfare_turnbel/welfare_turnbel_strings.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{WelfareTable};

class WelfareTurnbel : public PlayingTest {
 protected:
  static void Deliver(TestNet& net, TurnbelState state) { net.Deliver(SCWelfareTurnbelChange{.state = state}); }
  static const WelfareTurnbelData& Data() { return WelfareTurnbelData::Instance(); }
};

TEST_F(WelfareTurnbel, DrawsFollowTheWonPrizesAndTheTasksTheirCeilings) {
  TestNet net;
  Deliver(
      net,
      {.recharge_num = 600, .kill_boss_num = 4, .score = 39, .flag = 0b111, .records = TurnbelRecords{{{"甲", 351}}}});
  EXPECT_EQ(Data().GetCurDrawIndex(), 4);
  EXPECT_EQ(WelfareTurnbelData::PraseFlag(0b1000000101),
            (std::vector<bool>{true, false, true, false, false, false, false, false, false, true}));
  EXPECT_EQ(WelfareTurnbelData::PraseFlag(~0u).size(), 10u) << "one flag per draw of the table";
  EXPECT_FALSE(Data().IsCanDraw()) << "draw 4 needs 40";
  EXPECT_TRUE(Data().IsCanLqRecharge());
  EXPECT_FALSE(Data().IsCanLqBoss()) << "4 of 5 bosses";
  EXPECT_EQ(Data().GetRewardRemind(), 1);
  Deliver(net, {.recharge_num = 600, .recharge_score = 300, .score = 40, .flag = 0b111});
  EXPECT_TRUE(Data().IsCanDraw());
  EXPECT_FALSE(Data().IsCanLqRecharge()) << "the ceiling is reached";
  ASSERT_EQ(Data().GetRecords().size(), 1u) << "a message without records keeps them";

  Deliver(net, {.recharge_num = 600, .score = 500, .flag = 0b11'1111'1111});
  EXPECT_FALSE(Data().GetCurDrawIndex());
  EXPECT_FALSE(Data().IsShow());
  EXPECT_EQ(Data().GetRewardRemind(), 0);
  Wait(1);
  EXPECT_FALSE(GameCondMgr::Instance().GetValue("WelfareTurnbelShown"));
}

TEST_F(WelfareTurnbel, APrizeSpinsThePointerAndAnEmptyAnswerFreesTheDraw) {
  Gm("@turnbel score 100");
  Wait(0.5);
  ViewDef("Investment#WelfareRotary").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("Investment#WelfareRotary").IsOpen());
  TestNet net;
  Tap("img_pointer");
  EXPECT_EQ(net.TakeOne<CSWelfareTurnbelReq>().idx, 1);
  Wait(0.5);
  ASSERT_TRUE(Data().LastAward());
  Tap("img_pointer");
  EXPECT_TRUE(net.Take<CSWelfareTurnbelReq>().empty()) << "the wheel still turns";
  EXPECT_TRUE(Shows(Language::WelfareTurnbel::Tip_1));
  Wait(5);
  Shot("welfare_rotary");
  EXPECT_TRUE(Data().IsWon(*Data().LastAward()));

  // Another player's name is shown as it stands, never read as markup.
  Deliver(net, {.score = Data().GetScore(),
                .flag = 1u << (*Data().LastAward() - 1),
                .records = TurnbelRecords{{{"{color;ff0000;坏}", 351}}}});
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("[{color;ff0000;坏}]"));

  // An answer without a prize leaves the page taking draws at once, not after the hold.
  server().SetSilent(true);
  Tap("img_pointer");
  EXPECT_EQ(net.Take<CSWelfareTurnbelReq>().size(), 1u);
  Deliver(net, {.score = 50, .flag = 0b1});
  server().SetSilent(false);
  Tap("img_pointer");
  EXPECT_EQ(net.Take<CSWelfareTurnbelReq>().size(), 1u) << "a draw answered without a prize ends its hold";
}

}  // namespace
}  // namespace tavo
