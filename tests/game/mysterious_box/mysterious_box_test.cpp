// The mysterious box: its kinds, the window's slots, stamps and buttons, and openings against the sandbox, which rolls
// the slots and wins one a time.
#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_data.h"
#include "game/common/tip_def.h"
#include "game/common/tip_hub.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/mysterious_box/mysterious_box_ctrl.h"
#include "game/mysterious_box/mysterious_box_data.h"
#include "game/mysterious_box/mysterious_box_view.h"
#include "game/tip/tip_ctrl.h"
#include "protocolcommon/protocol/protocol_139_mysterious_box.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{MysteriousBoxTable};

constexpr int kBox = 8161;       // kind 1: eight openings, no noble level
constexpr int kNobleBox = 8162;  // kind 2: noble level 3
constexpr int kKey = 2353;

class MysteriousBox : public PlayingTest {
 protected:
  static MysteriousBoxView& Window() { return MysteriousBoxCtrl::Instance().View(); }

  void Show(const ItemDataWrapper& box, EquipTip from = EquipTip::FROM_BAG) {
    TipHub::OpenBox(box, from);
    Wait(1);
  }
  // The box as the bag has it now.
  static ItemDataWrapper Now(const ItemDataWrapper& box) {
    const ItemRef stack = BagData::Instance().GetOneItemBySeries(box.series);
    return stack ? *stack : box;
  }
  bool OpenTakes() const {
    const auto open = Find("layout_open");
    const auto widget = std::dynamic_pointer_cast<Widget>(open);
    return widget && widget->isVisible() && widget->isTouchEnabled();
  }
  int Stamps() const {
    int shown = 0;
    for (const NodePtr& stamp : FindAll("img_stamp")) shown += stamp->isVisible() ? 1 : 0;
    return shown;
  }
  // A box of this client alone, with its state in `index_list`.
  static ItemDataWrapper Staged(std::vector<int> state, int item_id = kBox) {
    state.resize(20, 0);
    return {.item_id = item_id,
            .num = 1,
            .type = ItemType::itItemMysteriousBox,
            .series = ItemSeries{77},
            .index_list = state};
  }
};

TEST_F(MysteriousBox, ASecondModelOrControllerIsReportedAndTakesOver) {
  {
    const ExpectedError twice("[MysteriousBoxData]:Attempt to create singleton twice!");
    MysteriousBoxData again;
    EXPECT_EQ(&MysteriousBoxData::Instance(), &again);
  }
  // The model that took over is gone, so the new controller's own model is the only one.
  const ExpectedError twice("[MysteriousBoxCtrl]:Attempt to create singleton twice!");
  const ExpectedError its_window("[ViewManager]:Attempt to create");
  MysteriousBoxCtrl ctrl;
  EXPECT_EQ(&MysteriousBoxCtrl::Instance(), &ctrl);
}

TEST_F(MysteriousBox, KindsAreReadUntilTheFirstMissingFile) {
  const MysteriousBoxData& data = MysteriousBoxData::Instance();
  ASSERT_EQ(data.GetCfg().size(), 2u);
  EXPECT_EQ(data.GetCfg(1).maxOpenCount, 8);
  EXPECT_EQ(data.GetCfg(2).szlv, 3);
  EXPECT_EQ(data.GetCfg(3).box_name, "《进阶材料宝箱》") << "a kind without a file has the defaults";
  EXPECT_TRUE(data.GetCfg(3).awardpool.empty());
  EXPECT_EQ(MysteriousBoxData::KindOf({.item_id = kNobleBox}), 2);
  EXPECT_EQ(MysteriousBoxData::KindOf({.item_id = 1}), 1);
}

TEST_F(MysteriousBox, TheSlotsShowTheirAwardAndTheStampOfThoseTakenAndAUsedUpBoxOpensNoMore) {
  // Slot 1 holds award 3 taken (0x13), slot 2 award 3 not taken; eight openings made of eight.
  Show(Staged({0x13, 0x03, 1, 1, 1, 1, 1, 1, 1, 1, 8}));
  ASSERT_TRUE(ViewDef("MysteriousBox").IsOpen());
  EXPECT_EQ(Stamps(), 1);
  EXPECT_TRUE(Shows("《进阶材料宝箱》"));
  EXPECT_TRUE(Shows("可开启8次"));
  EXPECT_FALSE(OpenTakes()) << "used up";
  EXPECT_FALSE(Visible("btn_1"));
  ViewDef("MysteriousBox").Close();
  Wait(0.5);

  // From anywhere but the bag: no opening and no discard.
  Show(Staged({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}), EquipTip::FROM_NORMAL);
  EXPECT_FALSE(Visible("layout_open"));
  EXPECT_FALSE(Visible("btn_1"));
  ViewDef("MysteriousBox").Close();
  Wait(0.5);

  // Too low a noble level: a notice instead of the button.
  Show(Staged({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, kNobleBox));
  EXPECT_FALSE(Visible("layout_open"));
  EXPECT_TRUE(Visible("rich_1"));
  EXPECT_FALSE(Window().CanOpenBox());
}

TEST_F(MysteriousBox, AnOpeningRunsTheHighlightToTheSlotWonAndStampsIt) {
  TestNet net;
  const ItemDataWrapper given = Now(Give(kBox));
  ASSERT_TRUE(MysteriousBoxData::NotRolled(given));
  Show(given);
  EXPECT_EQ(net.Take<CSMysteriousBoxReq>().size(), 1u) << "a box not rolled asks for its slots once";
  ASSERT_TRUE(RunUntil([&] { return !MysteriousBoxData::NotRolled(Window().GetData()); }, 5));
  EXPECT_EQ(Stamps(), 0);

  // No key: the ways to get one, and no request.
  EXPECT_FALSE(Window().CanOpenBox());
  Window().OnOpen();
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSMysteriousBoxReq>().empty());
  EXPECT_TRUE(ViewDef("NewBuyTip").IsOpen());
  ViewDef("NewBuyTip").Close();

  Gm("@additem " + std::to_string(kKey) + " 3");
  ASSERT_TRUE(RunUntil([] { return MysteriousBox::Window().CanOpenBox(); }, 5));
  ASSERT_TRUE(OpenTakes());
  Window().OnOpen();
  const std::vector<CSMysteriousBoxReq> sent = net.Take<CSMysteriousBoxReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index, 2);
  EXPECT_TRUE(BagData::Instance().IsDaley());
  EXPECT_FALSE(OpenTakes());
  ASSERT_TRUE(RunUntil([] { return MysteriousBox::Window().IsRolling(); }, 5));
  const int won = Window().AwardIndex().value_or(0);
  ASSERT_GE(won, 1);
  EXPECT_TRUE(MysteriousBoxData::SlotTaken(MysteriousBoxData::SlotValue(Now(given), won)));
  Wait(4.5);
  EXPECT_TRUE(Window().IsRolling()) << "the stages last 4.9 s before the last one";
  ASSERT_TRUE(RunUntil([] { return !MysteriousBox::Window().IsRolling(); }, 5));
  Wait(0.1);
  EXPECT_EQ(Window().HighlightedSlot(), won);
  EXPECT_EQ(Window().SelectIndex(), won % 10 + 1);
  EXPECT_EQ(Stamps(), 1);
  EXPECT_FALSE(BagData::Instance().IsDaley());
  EXPECT_TRUE(OpenTakes());
  Shot("mysterious_box");

  // Skipped: the stamp at once, no highlight run.
  Tap("layout_checkbox");
  Window().OnOpen();
  ASSERT_TRUE(RunUntil([&] { return MysteriousBoxData::OpenCount(Window().GetData()) == 2; }, 5));
  Wait(0.1);
  EXPECT_FALSE(Window().IsRolling());
  EXPECT_EQ(Stamps(), 2);
  EXPECT_FALSE(BagData::Instance().IsDaley());
}

TEST_F(MysteriousBox, AnOpeningThatTheServerRefusesOrCountsWithoutASlotLeavesTheButtonWorking) {
  // A box that the server does not know stands for one whose answers the test gives.
  TestNet net;
  Gm("@additem " + std::to_string(kKey) + " 5");
  Wait(0.5);
  const ItemDataWrapper rolled = Staged({2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
  net.Deliver(SCOneItemInfoChange{.equip = rolled});
  Show(rolled);
  ASSERT_TRUE(Window().CanOpenBox());
  Window().OnOpen();
  EXPECT_TRUE(Window().AwaitsOpening());
  // Another box's record is not this box.
  ItemDataWrapper other = rolled;
  other.series = ItemSeries{rolled.series.value + 1000};
  other.index_list[10] = 5;
  net.Deliver(SCOneItemInfoChange{.equip = other});
  Wait(0.2);
  EXPECT_EQ(Window().GetData().series, rolled.series);
  EXPECT_TRUE(Window().AwaitsOpening());
  EXPECT_FALSE(Window().IsRolling());

  // The count rises but no slot changed: an error, the hold ends and the window shows the record.
  ItemDataWrapper counted = rolled;
  const int before = MysteriousBoxData::OpenCount(counted);
  counted.index_list[10] = before + 1;
  net.Deliver(SCOneItemInfoChange{.equip = counted});
  Wait(0.3);
  EXPECT_FALSE(Window().AwaitsOpening());
  EXPECT_FALSE(Window().IsRolling());
  EXPECT_EQ(MysteriousBoxData::OpenCount(Window().GetData()), before + 1) << "the record is taken";
  EXPECT_FALSE(BagData::Instance().IsDaley());
  EXPECT_TRUE(OpenTakes());

  // A request that brings no answer at all: the button comes back once the hold lapses.
  Window().OnOpen();
  EXPECT_TRUE(Window().AwaitsOpening());
  EXPECT_FALSE(OpenTakes());
  Wait(MysteriousBoxView::kHoldSeconds + 0.5);
  EXPECT_FALSE(Window().AwaitsOpening());
  EXPECT_TRUE(OpenTakes());
  EXPECT_FALSE(BagData::Instance().IsDaley());
}

TEST_F(MysteriousBox, TheItemTipOfARolledBoxOpensTheWindowInsteadUnlessTheBoxIsHandedAround) {
  const ItemDataWrapper rolled = Staged({2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
  TipCtrl::OpenItem(rolled, EquipTip::FROM_CHAT_BAG);
  Wait(1);
  EXPECT_FALSE(ViewDef("MysteriousBox").IsOpen());
  TipCtrl::OpenItem(rolled, EquipTip::FROM_BAG);
  Wait(1);
  EXPECT_TRUE(ViewDef("MysteriousBox").IsOpen());
  EXPECT_EQ(Window().GetData().series, rolled.series);
}

TEST_F(MysteriousBox, DiscardingAsksFirstThenDeletesTheBoxAndCloses) {
  TestNet net;
  const ItemDataWrapper given = Now(Give(kBox));
  Show(given);
  ASSERT_TRUE(Visible("btn_1"));
  EXPECT_THAT(Texts(), testing::Contains("丢弃")) << "an unbound box is discarded, with the tip's own title";
  Window().OnDiscard();
  Wait(0.5);
  EXPECT_TRUE(Shows("确定要丢弃"));
  EXPECT_TRUE(net.Take<CSDeleteItemReq>().empty()) << "nothing before the confirm";
  Tap("btn_OK");
  Wait(0.5);
  const std::vector<CSDeleteItemReq> sent = net.Take<CSDeleteItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].series, given.series);
  EXPECT_FALSE(ViewDef("MysteriousBox").IsOpen());
}

}  // namespace
}  // namespace tavo

namespace tavo {

// A box of the bag, opened from its tip as the player does. The role holds the keys of every other page, none: the
// lucky boss's refresh and the bosses' halls that take a key read as many.
GALLERY(MysteriousBox) {
  if (!BagData::Instance().GetOneItem(kBox)) Give(kBox);
  if (const ItemRef box = BagData::Instance().GetOneItem(kBox)) TipHub::OpenBox(*box, EquipTip::FROM_BAG);
}

TEST_F(GalleryMysteriousBox, OpensTheBoxWithTheKeysOfTheSetUp) {
  const int64_t keys = BagData::GetConsumesCount(kKey);
  Open();
  Wait(0.5);
  ASSERT_TRUE(ViewDef("MysteriousBox").IsOpen());
  EXPECT_EQ(BagData::GetConsumesCount(kKey), keys);
}

}  // namespace tavo
