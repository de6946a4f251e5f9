/*
 * Checks the reincarnation record and the figures derived from it. Most tests push a server answer
 * into the client and read the shared LunHuiData back, so the numbers come from the push and the
 * tables. The last test goes through the sandbox instead: a request without karma, a pill, then a
 * request that succeeds. LunHuiData keeps the last accepted record, so the order of pushes within
 * a test matters.
 */
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/lunhui/lunhui_ctrl.h"
#include "game/lunhui/lunhui_data.h"
#include "game/role/role_data.h"
#include "sandbox/inventory.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{LunHui, LunHuiAddProp};

class Reincarnation : public PlayingTest {
 protected:
  // Type 3 is an answer that the client takes as its record; a nonzero result marks it as refused
  // and leaves the earlier record standing.
  void Record(int grade, int level, int64_t karma, int left = 0, int result = 0) {
    Push(SCLunHuiResult{
        .protocol_result = result,
        .type = 3,
        .lunhui_info = {.lh_grade = grade, .lh_level = level, .lh_consume = karma, .lh_left_exchange_num = left}});
  }
  static LunHuiData& Data() { return LunHuiData::Instance(); }
};

TEST_F(Reincarnation, StepsCountSevenToAGradeAndTheNextRowFollowsTheLast) {
  Record(2, 3, 0);
  EXPECT_EQ(Data().GetSeverLevelByGradeAndLevel(), 17);
  // This direction counts grades from 1: 17 = 2 * 7 + 3 gives (3, 3) and 13 = 1 * 7 + 6 gives (2,
  // 6), so the grade is one above the record's.
  EXPECT_EQ(LunHuiData::GetGradeAndLevelBySeverLevel(17), std::pair(3, 3));
  EXPECT_EQ(LunHuiData::GetGradeAndLevelBySeverLevel(13), std::pair(2, 6));

  // Grade 0, level 6: the present row is the grade's seventh, the next is the next grade's first.
  const LunHuiAttrRows rows = Data().GetRoleLunHuiAttrCfg(0, 6, 1);
  const LunHuiAttrRows first_of_next = Data().GetRoleLunHuiAttrCfg(1, 0, 1);
  ASSERT_FALSE(rows.current.empty());
  EXPECT_EQ(rows.next.front().value, first_of_next.current.front().value);
  EXPECT_TRUE(Data().GetRoleLunHuiAttrCfg(2, 6, 1).next.empty()) << "beyond the table";
}

TEST_F(Reincarnation, TheNeedFallsBackToTheNextGradeAndTheTopStopsBothReminders) {
  // At 60 the client asks for the record a second later; its answer must come before the records below.
  Gm("@level 70");
  Wait(2);
  Record(0, 2, 0);
  EXPECT_EQ(Data().GetNextLevelConsumeNum(), 3000);
  Record(0, 7, 0);  // a level the table has no row for: the next grade's first step
  EXPECT_EQ(Data().GetNextLevelConsumeNum(), 1);
  Record(2, 5, 0);
  EXPECT_FALSE(Data().IsLunHuiMax());
  // Karma and exchanges are both plentiful here, so it is the top, not a shortage, that holds the
  // two reminders at 0.
  Record(2, 6, 999999999, 3);
  EXPECT_TRUE(Data().IsLunHuiMax());
  EXPECT_EQ(Data().GetLunHuiRemind(RemindName::CanLunHui), 0);
  EXPECT_EQ(Data().GetLunHuiRemind(RemindName::CanExchangeLunHui), 0);
}

TEST_F(Reincarnation, TheExchangeRowFollowsTheRoleLevel) {
  // Three exchanges are left throughout, so the role's level alone decides CanExchange. Below the
  // first row's minimum, as at 50, the row for 60 is still returned but cannot be used.
  Record(0, 0, 0, 3);
  for (const auto& [level, minlv, can] :
       std::vector<std::tuple<int, int, bool>>{{50, 60, false}, {65, 60, true}, {75, 70, true}}) {
    Gm("@level " + std::to_string(level));
    Wait(0.3);
    const LunHuiExchangeRow* row = LunHuiData::GetExchangeCfg();
    ASSERT_TRUE(row) << level;
    EXPECT_EQ(row->minlv, minlv) << level;
    EXPECT_EQ(Data().CanExchange(), can) << level;
  }
}

TEST_F(Reincarnation, ARefusedAnswerChangesNothing) {
  Record(1, 2, 500);
  Record(0, 0, 0, 0, 1);
  EXPECT_EQ(Data().GetLunGrade(), 1);
  EXPECT_EQ(Data().GetConsumeNum(), 500);
  Push(SCLunHuiResult{.type = 4, .lunhui_info = {.lh_grade = 2}});
  EXPECT_EQ(Data().GetLunGrade(), 1) << "answers of types 4 and 5 are not this client's";
}

TEST_F(Reincarnation, TheSandboxTakesTheKarmaAndRaisesTheStep) {
  Gm("@level 60");
  Wait(1.5);
  TestNet net;
  LunHuiCtrl::SendLunHuiReq(1);
  Wait(0.5);
  EXPECT_EQ(Data().GetLunLevel(), 0) << "no karma yet";

  sandbox::GiveItem(server(), role(), 6324, 1);
  Wait(0.5);
  const auto series = BagData::Instance().GetItemSeriesInBagById(6324);
  ASSERT_TRUE(series);
  BagCtrl::Instance().SendUseItem(*series);
  Wait(0.5);
  EXPECT_EQ(Data().GetConsumeNum(), 50000);
  // Read after the pill and before the step, so that the rise below can be put down to the step.
  const int64_t power = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER);
  LunHuiCtrl::SendLunHuiReq(1);
  Wait(0.5);
  EXPECT_EQ(Data().GetLunLevel(), 1);
  EXPECT_EQ(Data().GetConsumeNum(), 50000 - 1000);
  EXPECT_GT(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER), power) << "the step's attributes count";
}

}  // namespace
}  // namespace tavo
