/*
 * Checks the treasure's model without its pages: how a level splits into phase and child level,
 * and how upgrades, books and book tasks move the data. The play tests change the role through Gm
 * commands or FabaoCtrl requests, wait for the answer, then read FabaoData and RoleData. State
 * carries over from step to step within a test, so the order of its steps matters.
 */
#include <gmock/gmock.h>

#include "config/fabao_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/fabao/fabao_ctrl.h"
#include "game/role/role_data.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::Field;

const KnownTables kTables{ArtifactConfig, TaskHaoLiConfig};

constexpr int kBook1 = 6796, kBook2 = 6797;

TEST(FabaoLevels, PhasesOfSixteen) {
  // A phase holds sixteen levels counted from 1: level 17 gives phase (17 - 1) / 16 + 1 = 2 and
  // child (17 - 1) % 16 = 0. By that sum level 0 would get child -1, so its row pins it to 0.
  for (const auto& [level, phase, child] : std::vector<std::tuple<int, int, int>>{
           {0, 1, 0}, {1, 1, 0}, {15, 1, 14}, {16, 1, 15}, {17, 2, 0}, {32, 2, 15}, {33, 3, 0}}) {
    EXPECT_EQ(FabaoData::GetPhaseByLevel(level), phase) << level;
    EXPECT_EQ(FabaoData::GetChildLevelByLevel(level), child) << level;
  }
}

class MagicTreasure : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 60");
    Wait(0.3);
  }
  static FabaoData& Data() { return FabaoData::Instance(); }
  static int Remind(const char* name) {
    RemindManager::Instance().DoRemind(name);
    return RemindManager::Instance().GetRemind(name);
  }
};

TEST_F(MagicTreasure, AtLevelZeroTheSummaryNamesTheFirstLevelsAttributesAtZero) {
  const FabaoAttrShow show = FabaoData::GetFabaoAttrShow();
  EXPECT_EQ(show.title, "{color;ffff00;法宝总属性}");
  ASSERT_EQ(show.cur.size(), 3u);
  // all_of also holds for an empty list, so the size has to be asserted first.
  EXPECT_TRUE(std::ranges::all_of(show.cur, [](const TypedAttr& a) { return a.value == 0; }));
  EXPECT_EQ(show.total, show.cur);
  EXPECT_EQ(RoleData::Instance().GetAttr(RoleField::fabao_level), 0);
}

TEST_F(MagicTreasure, LevelsAndBooksRiseOnPaymentAndBooksWaitForTheirLevel) {
  EXPECT_EQ(Remind(RemindName::Fabao), 0);
  Gm("@attr 105 100");  // crystals
  Wait(0.3);
  EXPECT_EQ(Data().GetFabaoRemindNum(), 1);
  FabaoCtrl::SendFabaoUpgrade();
  Wait(0.3);
  EXPECT_EQ(Data().GetData(), (FabaoLevel{.level = 1, .phase = 1, .child_level = 0}));
  EXPECT_EQ(RoleData::Instance().GetAttr(RoleField::fabao_level), 1);

  // Book 2 waits for level 4, book 1 for level 1.
  Give(kBook2, 5);
  DismissItemOffers();
  // Five of book 2's item are in the bag, so this zero comes from the treasure standing at level
  // 1, not from a lack of items.
  EXPECT_EQ(Data().GetBookRemindNum(), 0);
  Give(kBook1, 1);
  DismissItemOffers();
  EXPECT_EQ(Remind(RemindName::FabaoBook), 1);
  EXPECT_THAT(Data().GetConsumesList(), ElementsAre(std::pair(kBook1, 1))) << "the later books are not watched";
  FabaoCtrl::SendFabaoBookUpgrade(2);  // refused
  FabaoCtrl::SendFabaoBookUpgrade(1);
  Wait(0.3);
  EXPECT_EQ(Data().GetBookLevel(1), 1);
  EXPECT_EQ(Data().GetBookLevel(2), 0);

  // The summary adds the book to the level's attributes.
  const FabaoAttrShow show = FabaoData::GetFabaoAttrShow();
  EXPECT_EQ(show.cur.size(), 3u);
  // Book 1 brings two attributes that the level lacks: 3 + 2 = 5.
  EXPECT_EQ(show.total.size(), 5u);

  // At the top level nothing counts.
  Gm("@fabao 32");
  // Plenty of crystals, so that the cost cannot be what keeps the count at zero.
  Gm("@attr 105 100000");
  Wait(0.3);
  EXPECT_EQ(Data().GetFabaoRemindNum(), 0);
}

TEST_F(MagicTreasure, BookTasksSortOpenClaimableFirstAndAMissingRecordNeverCounts) {
  EXPECT_EQ(Data().GetTaskRemindNum(), 0);
  Gm("@booktask 1 3 5");    // the third task reaches its 5
  Gm("@booktask 1 1 1 1");  // the first is claimed
  Wait(0.3);
  EXPECT_EQ(Remind(RemindName::FabaoTask), 1);
  // Claimable task 3 leads, the open 2 and 4 follow in index order, and claimed 1 comes last.
  EXPECT_THAT(Data().GetTaskData(1), ElementsAre(Field(&FabaoTaskRow::index, 3), Field(&FabaoTaskRow::index, 2),
                                                 Field(&FabaoTaskRow::index, 4), Field(&FabaoTaskRow::index, 1)));
  // The reward of the third task is taken; asking again for the tasks keeps it taken.
  FabaoCtrl::SendFabaoBookTask(3);
  Wait(0.3);
  FabaoCtrl::SendFabaoBookTask2();
  Wait(0.3);
  EXPECT_EQ(Data().GetTaskRemindNum(), 0) << "the fourth task has no target, whatever its count";
  ASSERT_GE(Data().GetTaskList(1).size(), 3u);
  // This list stays in index order, unlike the sorted rows above, so task 3 is element 2.
  EXPECT_EQ(Data().GetTaskList(1)[2].count, 5);
  EXPECT_EQ(Data().GetTaskList(1)[2].state, 1);
  EXPECT_TRUE(Data().GetTaskList(2).empty()) << "a group the server has not sent";
}

}  // namespace
}  // namespace tavo
