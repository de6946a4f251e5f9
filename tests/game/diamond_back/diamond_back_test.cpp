/*
 * Checks the recycling window and the hand-back pages twice over: in the model's static lists and
 * in the text, colours and buttons that the pages show. A message reaches the model through Push,
 * or a Gm command or a tapped button changes the state; a wait lets the change arrive before lists
 * and pages are read. TestNet collects the client's requests, so it is declared before the step
 * whose request is checked. The last test uses the gallery's dressed role, because it compares the
 * one-equipment list with worn pieces.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/format.h"
#include "config/diamond_back_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/feature_tables.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/diamond_back/diamond_back_ctrl.h"
#include "game/diamond_back/diamond_back_data.h"
#include "game/diamond_back/diamond_back_views.h"
#include "game/equip/equip_data.h"
#include "game/time/time_ctrl.h"
#include "sandbox/inventory.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

// The expected ids, row counts, limits and opening days below rest on these tables, so a changed
// row there can change an expectation here.
const KnownTables kTables{OneEquipLimitTimeGetCfg, BossFirstKillCfg, SuitLimitTimeBackCfg, EquipForeverBackCfg};

class DiamondRecycling : public PlayingTest {
 protected:
  // The wait covers the window's opening and the answer to the page's request; checks made
  // straight after Open could read a page without its data.
  void OpenTab(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
};

// A window that mounts the pages that the recycling window leaves out.
class HandBackWindow : public BaseView {
 public:
  // The three names match the parts after the # in the pages' definitions below.
  HandBackWindow() : BaseView(ViewDef("DiamondHandBack")) {
    UseCommonFrame(ResPath::GetWord("word_diamond"), {"Suit", "Single", "Record"});
  }
  // The pages are members, so they are built after the window's base and go when the test's local
  // window goes.
  SuitLimitBackView suit{ViewDef("DiamondHandBack#Suit")};
  OneForeverBackView single{ViewDef("DiamondHandBack#Single")};
  BackRecordView record{ViewDef("DiamondHandBack#Record")};
};

// Bosses with fewer names come first, and equal ones stand by id: 103 and 104 have none, 102 has
// one, 101 has three.
TEST_F(DiamondRecycling, PlacesSortByNamesTakenAndRowsWaitForTheirDay) {
  Push(SCBossFirstKillData{.boss_list = {{101, {"甲", "乙", "丙"}}, {102, {"甲"}}}});
  std::vector<int> order;
  for (const BossKillRow& row : DiamondData::GetBossKillList()) order.push_back(row.bossId);
  EXPECT_EQ(order, (std::vector<int>{103, 104, 102, 101})) << "boss 105 opens on day 5";
  // The list names boss 103 alone. A null answer for 101 means that it has no names left, so
  // callers must test the pointer.
  Push(SCBossFirstKillData{.boss_list = {{103, {"丁"}}}});
  EXPECT_EQ(DiamondData::GetBossKillPlayName(101), nullptr) << "a new list replaces every boss's names";
  ASSERT_TRUE(DiamondData::GetBossKillPlayName(103));

  Gm("@openday 3");
  Wait(0.3);
  EXPECT_EQ(DiamondData::SetOneEquipList().size(), 4u);
  Gm("@openday 0");
  Wait(0.3);
  EXPECT_EQ(DiamondData::SetOneEquipList().size(), 3u) << "day 0 counts as the first";
}

TEST_F(DiamondRecycling, ASecondModelIsReportedAndTakesOver) {
  // The expected error is set up before the second model is built, since the constructor is what
  // reports it.
  const ExpectedError twice("[DiamondData]:Attempt to create singleton twice!");
  // The reference is taken now because Instance() answers with the newer model while that one
  // lives.
  DiamondData& first = DiamondData::Instance();
  {
    DiamondData again;
    EXPECT_EQ(&DiamondData::Instance(), &again);
    EXPECT_NE(&first, &again);
    EXPECT_EQ(DiamondData::GetSuitNum(1), 0) << "the new model starts with nothing handed back";
  }
}

TEST_F(DiamondRecycling, SinglesUsedUpGoLastAndThoseInTheBagFirst) {
  Give(3);  // the second row's piece
  DismissItemOffers();
  // Used counts by position: row 1 has used its 3 and drops to the end with 0 left, while rows 2
  // and 3 keep their full 2 and 1. Row 2 leads because its piece is in the bag.
  Push(SCOneForeverBackData{.one_list = {{3}, {0}, {0}}});
  std::vector<std::pair<int, int>> rows;  // position, hand-backs left
  for (const OneForeverRow& row : DiamondData::GetOneForeverList()) rows.emplace_back(row.onef_index, row.onef_num);
  EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{2, 2}, {3, 1}, {1, 0}}));
  EXPECT_EQ(DiamondData::GetSuitList().front().suit_num, 2) << "no counts yet: every suit row has its limit";
}

TEST_F(DiamondRecycling, EachTabAsksForItsPageAndShowsWhoTookThePlaces) {
  TestNet net;
  EXPECT_EQ(DiamondData::GetDiamondRemind(), 1) << "until the window is first built";
  OpenTab("Diamond");
  // The boss page asks with type 4, the one-equipment page below with type 1; taking the first
  // request here leaves the second to be taken alone.
  EXPECT_EQ(net.TakeOne<CSDiamondBackDataReq>().dia_type, 4);
  EXPECT_TRUE(Shows("BOSS名称"));
  EXPECT_TRUE(Shows("3名")) << "a boss nobody has killed has all its places";
  EXPECT_TRUE(Shows("2名")) << "boss 102 has one killer of three";
  EXPECT_TRUE(Shows("已击杀")) << "boss 101's three places are taken";
  EXPECT_TRUE(Shows("s1.玄机"));
  Shot("diamond_back_boss");
  EXPECT_EQ(DiamondData::GetDiamondRemind(), 0);
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::Diamond), 0);

  // The name is written as colour markup on purpose: if the page parsed it, the braces would
  // vanish from the text and the check below would fail.
  Gm("@firstkill 103 {color;ff0000;假}");
  Wait(0.5);
  EXPECT_TRUE(Shows("{color;ff0000;假}")) << "a name stays plain text";

  OpenTab("Diamond#OneEquipLimit");
  EXPECT_EQ(net.TakeOne<CSDiamondBackDataReq>().dia_type, 1);
  EXPECT_TRUE(Shows("装备名称"));
  EXPECT_TRUE(Shows("未获得"));
  EXPECT_TRUE(Shows("s1.紫烟"));
}

TEST_F(DiamondRecycling, ThePagesHandBackWhatTheBagHoldsAndKeepTheRecords) {
  // The definitions are added before the window is built, since its constructor and its pages look
  // themselves up by these names.
  FeatureTables::Instance().Add(Value::ParseJson(R"({"views": {
      "DiamondHandBack": {"name": "回收", "default_child": "Suit"},
      "DiamondHandBack#Suit": {"name": "套装回收"}, "DiamondHandBack#Single": {"name": "永久回收"},
      "DiamondHandBack#Record": {"name": "回收记录"}}})")
                                    .value(),
                                "test");
  HandBackWindow window;
  TestNet net;
  Give(2);
  Give(7001);
  DismissItemOffers();  // so that nothing is worn
  OpenTab("DiamondHandBack#Suit");
  EXPECT_TRUE(Shows("剩余回收次数：2"));
  EXPECT_FALSE(dynamic_cast<XButton&>(*Find("ph_suit_list/item_1/btn_suit_back")).isEnabled()) << "a helmet short";
  // Item 7011 is the missing helmet. The button must turn on without the page being opened again,
  // which shows that the row follows the bag.
  Give(7011);
  DismissItemOffers();
  Wait(0.3);
  EXPECT_TRUE(dynamic_cast<XButton&>(*Find("ph_suit_list/item_1/btn_suit_back")).isEnabled());
  Shot("diamond_back_suits");
  Tap("ph_suit_list/item_1/btn_suit_back");
  Wait(0.5);
  // Type 1 hands back a suit; the remaining count then falls from 2 to 1.
  EXPECT_EQ(net.TakeOne<CSDiamondBackReq>().back_type, 1);
  EXPECT_TRUE(Shows("剩余回收次数：1"));

  OpenTab("DiamondHandBack#Single");
  EXPECT_TRUE(Shows("今日剩余时间："));
  // Handing back a piece that the bag does not hold is refused: nothing is counted, recorded or taken.
  const int bag_before = BagData::Instance().GetBagItemCount();
  const size_t records_before = DiamondData::GetBackRecordList().size();
  // The controller is called directly, past the page's button, so the refusal does not hang on a
  // disabled button.
  DiamondCtrl::SendDiamondBackReq(2, 2);
  Wait(0.5);
  EXPECT_EQ(DiamondData::GetOneforeverNum(2), 0);
  EXPECT_EQ(BagData::Instance().GetBagItemCount(), bag_before);
  EXPECT_EQ(DiamondData::GetBackRecordList().size(), records_before);
  EXPECT_TRUE(Shows("今日剩余时间：")) << "the page goes on";
  OpenTab("DiamondHandBack#Record");
  EXPECT_TRUE(Shows("s1.云游"));
  // The day is taken from the server's clock, as a record made in this test must match it whatever
  // the machine's date is.
  const Date today = ToDate(static_cast<int64_t>(TimeCtrl::GetServerTime()));
  EXPECT_TRUE(Shows(Format("%d-%d-%d", today.year, today.month, today.day))) << "a date without leading zeros";
  EXPECT_EQ(Find("ph_record_list/item_1/img9_bg")->getColor(), COLOR3B::GRAY) << "the first row is odd";
  // One record is enough for this test, so the even row's colour is checked only if there is such
  // a row.
  if (const NodePtr second = Find("ph_record_list/item_2/img9_bg")) {
    EXPECT_EQ(second->getColor(), COLOR3B::WHITE);
  }
}

// The gallery's role wears the dark-iron set and the first handed-down pieces: the one-equipment list names no piece
// that it wears as got by nobody, on the open-server days that show every row.
class DiamondRecyclingOfTheDressedRole : public Gallery {};

TEST_F(DiamondRecyclingOfTheDressedRole, ListsNoPieceThatTheRoleWearsAsNotObtained) {
  Gm("@openday 3");
  ViewDef("Diamond#OneEquipLimit").Open();
  Wait(1.5);
  std::set<int> worn;
  // A slot may be empty, so its piece is tested before its id is read.
  for (const auto& [slot, piece] : EquipData::Instance().GetEquipData()) {
    if (piece) worn.insert(piece->item_id);
  }
  // A role that wore nothing would skip the loop's check for every row, and the test would pass
  // without testing anything.
  ASSERT_TRUE(worn.contains(7005)) << "the dark-iron armour";
  const std::vector<OneEquipRow> rows = DiamondData::SetOneEquipList();
  ASSERT_EQ(rows.size(), 4u);
  for (const OneEquipRow& row : rows) {
    if (worn.contains(row.cfg.ItemId)) {
      EXPECT_THAT(row.name_list, testing::Contains("s1.云游")) << row.cfg.name;
    }
  }
}

}  // namespace
}  // namespace tavo
