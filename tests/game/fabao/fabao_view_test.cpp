#include <gmock/gmock.h>

#include "config/activity_points_cfg.h"
#include "config/fabao_cfg.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/fabao/fabao_ctrl.h"
#include "game/fabao/fabao_views.h"
#include "game/shending/shending_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_7_fabao.h"
#include "tests/support/known_tables.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const KnownTables kTables{ArtifactConfig, ActivityAllConfig};

constexpr int kBook1 = 6796, kBook2 = 6797;
constexpr int kTopLevel = 32;

class MagicTreasurePage : public RecordedPlayTest {
 protected:
  void SetUp() override {
    RecordedPlayTest::SetUp();
    Gm("@level 60");
    Wait(0.3);
  }
  void OpenPage() {
    ASSERT_TRUE(ViewDef("Activity#Fabao").Open());
    Wait(1);
  }
  void Reopen() {
    ViewDef("Activity").Close();
    Wait(0.3);
    OpenPage();
  }
  void SetLevel(int level) {
    Gm("@fabao " + std::to_string(level));
    Wait(0.3);
  }
  // Points from the sign-in (10) and the feather dungeon (10 a time).
  void Points(int sign_in, int feather) {
    Gm("@activetask 1 " + std::to_string(sign_in));
    Gm("@activetask 2 " + std::to_string(feather));
    Wait(0.3);
  }
  std::string Title(std::string_view button) {
    const auto found = std::dynamic_pointer_cast<XButton>(Find(button));
    return found ? found->getTitleText() : "(no button)";
  }
  std::vector<std::string> Pictures(std::string_view name) { return ShownPictures(*Find(name)); }
  bool Dot(std::string_view name) {
    const NodePtr dot = Find(std::string(name) + "/remind_img");
    return dot && dot->isVisible();
  }
};

TEST_F(MagicTreasurePage, TheChestBarRunsBetweenTheChestsPlaces) {
  // The chests need 20, 40, 60, 90, 120, 160 and 200.
  for (const auto& [points, percent] :
       std::vector<std::pair<int64_t, double>>{{0, 0}, {10, 2}, {20, 4}, {30, 11.5}, {90, 50}, {200, 100}}) {
    EXPECT_NEAR(FabaoView::ChestProgress(points), percent, 1e-9) << points;
  }
  EXPECT_GT(FabaoView::ChestProgress(300), 100) << "past the seventh chest the bar is full";
}

TEST_F(MagicTreasurePage, TheDailyWindowHostsItAndLevelZeroReadsAsActivation) {
  OpenPage();
  EXPECT_TRUE(ViewDef("Activity").IsOpen());
  EXPECT_TRUE(Visible("tab_Fabao"));
  EXPECT_TRUE(Visible("tab_Activity")) << "the list page stands beside it";
  EXPECT_EQ(Title("btn_upgrade"), "激 活");
  EXPECT_THAT(Pictures("rich_cur_level"), ElementsAre("level_lv", "level_0"));
  EXPECT_THAT(Pictures("rich_next_level"), ElementsAre("level_lv", "level_1"));
  EXPECT_TRUE(Find("fabao_effect")->isGrey());
  EXPECT_THAT(ShownTexts(*Find("rich_cur_attr")), testing::IsEmpty()) << "no attributes before the first level";
  EXPECT_TRUE(Shows("当前活跃度： 0"));
  EXPECT_THAT(Pictures("rich_cost"), ElementsAre("num_1_0", "num_1_10", "num_1_5", "num_1_0"));
  // The summary of the god equipment shows the treasure's sums while the page is open.
  Tap("btn_attr");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("RexueSteelGrainAttr").IsOpen());
  EXPECT_TRUE(Shows("法宝总属性"));
  ViewDef("RexueSteelGrainAttr").Close();
  Wait(0.3);

  // The server's state message flushes nothing; the next showing does.
  for (const auto& [level, title] : std::vector<std::pair<int, std::string>>{{16, "激 活"}, {17, "升 级"}}) {
    SetLevel(level);
    Reopen();
    EXPECT_EQ(Title("btn_upgrade"), title) << level;
  }
  SetLevel(kTopLevel);
  Reopen();
  EXPECT_FALSE(Find("fabao_effect")->isGrey());
  // At the top the button gives way to its text, the bar is full and nothing comes next.
  EXPECT_FALSE(Visible("btn_upgrade"));
  EXPECT_TRUE(Visible("lbl_top_note"));
  EXPECT_THAT(Pictures("rich_next_level"), IsEmpty());
  EXPECT_THAT(ShownTexts(*Find("rich_next_attr")), IsEmpty());
  EXPECT_THAT(Pictures("rich_cost"), IsEmpty());
  EXPECT_EQ(kTopLevel, std::ssize(Config(ArtifactConfig).job.at(1).soulcfg));
}

TEST_F(MagicTreasurePage, TheUpgradePaysInCrystalsAndItsDotFollowsThem) {
  OpenPage();
  EXPECT_FALSE(Dot("btn_upgrade"));
  Tap("btn_upgrade");
  EXPECT_THAT(net().Take<CSFabaoUpgradeReq>(), IsEmpty()) << "short of crystals, the ways to get them open instead";
  ViewManager::Instance().CloseAllView();
  Wait(0.3);

  Gm("@attr 105 60");
  Wait(0.3);
  OpenPage();
  EXPECT_THAT(Pictures("rich_cost"), ElementsAre("num_1_6", "num_1_0", "num_1_10", "num_1_5", "num_1_0"));
  EXPECT_TRUE(Dot("btn_upgrade"));
  Tap("btn_upgrade");
  Wait(0.5);
  EXPECT_EQ(net().Take<CSFabaoUpgradeReq>().size(), 1u);
  // The result flushes the open page.
  EXPECT_EQ(Title("btn_upgrade"), "升 级");
  EXPECT_THAT(Pictures("rich_cur_level"), ElementsAre("level_lv", "level_1"));
  EXPECT_THAT(ShownTexts(*Find("rich_cur_attr")), testing::Contains(testing::HasSubstr("300")));
  EXPECT_FALSE(Dot("btn_upgrade")) << "10 crystals left of the 100 that level 2 costs";
}

TEST_F(MagicTreasurePage, BooksWaitForTheirLevelAndTheBookWindowLevelsThem) {
  // Before the treasure's first level even book 1, which waits for level 1, is hidden and does not open.
  Give(kBook1, 1);
  DismissItemOffers();
  OpenPage();
  EXPECT_FALSE(Visible("book_1"));
  EXPECT_EQ(FabaoData::Instance().GetBookRemindNum(), 0);
  EXPECT_FALSE(FabaoView::ClickBook(1));
  Wait(0.2);
  EXPECT_TRUE(Shows("1级开放"));
  EXPECT_FALSE(ViewDef("FabaoBook").IsOpen());

  SetLevel(1);
  Reopen();
  EXPECT_TRUE(Visible("book_1"));
  EXPECT_FALSE(Visible("book_2")) << "book 2 waits for level 4";
  EXPECT_FALSE(FabaoView::ClickBook(2));
  Wait(0.2);
  EXPECT_TRUE(Shows("4级开放"));

  SetLevel(4);
  Give(kBook2, 1);
  DismissItemOffers();
  Reopen();
  ASSERT_TRUE(Visible("book_2"));
  EXPECT_TRUE(Visible("book_2/img_remind"));
  Tap("book_2");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("FabaoBook").IsOpen());
  EXPECT_TRUE(Shows("白虎兵髓 Lv.0"));
  EXPECT_EQ(Title("btn_up"), "激 活");
  EXPECT_FALSE(Visible("img_arrow"));
  EXPECT_TRUE(Dot("btn_up"));
  Tap("btn_up");
  Wait(0.5);
  EXPECT_EQ(net().TakeOne<CSFabaoBookUpgradeReq>().type, 2);
  EXPECT_TRUE(Shows("白虎兵髓 Lv.1"));
  EXPECT_EQ(Title("btn_up"), "升 级");
  EXPECT_TRUE(Visible("img_arrow"));
  EXPECT_FALSE(Dot("btn_up")) << "the next level asks for 2";
  EXPECT_TRUE(Visible("rich_cost"));

  // At its top level the next column repeats the current one, and the cost and button are gone.
  FabaoData::Instance().SetBookUpResult(SCFabaoBookUpResult{.type = 2, .level = 10});
  Wait(0.3);
  EXPECT_FALSE(Visible("btn_up"));
  EXPECT_FALSE(Visible("layout_book/rich_cost"));
  EXPECT_TRUE(Visible("img_max"));
  EXPECT_EQ(ShownTexts(*Find("rich_cur")), ShownTexts(*Find("rich_next")));
}

TEST_F(MagicTreasurePage, ChestsClaimWhenReachedAndElsePreviewTheirRewards) {
  Points(1, 0);  // 10: one short of the first chest
  OpenPage();
  Tap("ph_chest_list/item_1");
  Wait(0.5);
  EXPECT_THAT(net().Take<CSReciverRewardReq>(), IsEmpty());
  ASSERT_TRUE(ViewDef("FabaoTips").IsOpen());
  EXPECT_TRUE(Shows("今日活跃累计达到20点，可领取"));
  Tap("btn_ok");
  Wait(0.3);
  EXPECT_FALSE(ViewDef("FabaoTips").IsOpen());

  Points(1, 1);  // 20: exactly the first chest
  EXPECT_TRUE(Visible("ph_chest_list/item_1/img_remind"));
  EXPECT_NEAR(std::dynamic_pointer_cast<XLoadingBar>(Find("prog_chest"))->getPercent(), 4, 0.5);
  Tap("ph_chest_list/item_1");
  Wait(0.5);
  EXPECT_EQ(net().TakeOne<CSReciverRewardReq>().rew_index, 1);
  EXPECT_TRUE(ShenDingData::Instance().IsTierClaimed(1));
  EXPECT_TRUE(Visible("ph_chest_list/item_1/img_flag"));
  EXPECT_FALSE(Visible("ph_chest_list/item_1/img_remind"));
  EXPECT_TRUE(Find("ph_chest_list/item_1/img_chest")->isGrey());
  Tap("ph_chest_list/item_1");
  Wait(0.5);
  EXPECT_THAT(net().Take<CSReciverRewardReq>(), IsEmpty()) << "a claimed chest does nothing";
  EXPECT_FALSE(ViewDef("FabaoTips").IsOpen());
}

TEST_F(MagicTreasurePage, ARowScrolledToTheListsEdgeStaysClearOfTheColumnHeads) {
  OpenPage();
  const Node* list = Find("ph_task_list/item_1").get();
  while (list && !dynamic_cast<const XScrollView*>(list)) list = list->getParent();
  ASSERT_TRUE(list);
  auto& view = const_cast<XScrollView&>(static_cast<const XScrollView&>(*list));
  ASSERT_TRUE(view.isClippingEnabled());
  // Half a row up, so that a row is cut by the list's top edge.
  view.jumpToPosition(view.getInnerPosition() + Vec2(0, 34));
  Wait(0.2);
  const float list_top = view.convertToWorldSpace({0, view.getContentSize().height}).y;

  std::vector<Rect> bands;
  for (const auto& [name, box] : ShownPictureBoxes(*Find("layout_fabao"))) {
    if (name == "img9_row" && box.y > list_top) bands.push_back(box);
  }
  const auto on_a_band = [&](const Rect& box) {
    return std::ranges::any_of(bands, [&](const Rect& band) {
      return band.x <= box.x && box.Right() <= band.Right() && band.y <= box.y && box.Top() <= band.Top();
    });
  };
  for (const auto& [text, box] : ShownTextBoxes(*Find("layout_fabao"))) {
    if (text != "次数" && text != "活跃度" && text != "法宝结晶") continue;
    EXPECT_TRUE(on_a_band(box)) << text << " stands on a band of its own above the list";
  }
  EXPECT_FALSE(bands.empty());
}

TEST_F(MagicTreasurePage, TasksShowTheirCountsAndGoWhereTheirRowSays) {
  Points(1, 0);  // the sign-in is done and sinks below the open tasks
  OpenPage();
  ASSERT_EQ(ShenDingData::Instance().GetTaskList().back().index, 1);
  EXPECT_TRUE(Visible("ph_task_list/item_1/btn_go"));
  EXPECT_FALSE(Visible("ph_task_list/item_1/img_done"));
  EXPECT_THAT(ShownTexts(*Find("ph_task_list/item_1/rich_count")), ElementsAre("0/2"));

  // With every task done, the first row shows its count in green and the done mark in place of its button.
  for (int index = 1; index <= std::ssize(Config(ActivityAllConfig).tasklist); ++index) {
    Gm("@activetask " + std::to_string(index) + " " +
       std::to_string(Config(ActivityAllConfig).tasklist[static_cast<size_t>(index - 1)].daylimit));
  }
  Wait(0.5);
  EXPECT_FALSE(Visible("ph_task_list/item_1/btn_go"));
  EXPECT_TRUE(Visible("ph_task_list/item_1/img_done"));

  // The feather dungeon's row teleports and closes the window.
  FabaoView::GoToTask(2);
  Wait(0.3);
  EXPECT_FALSE(ViewDef("Activity").IsOpen());
  // The recharge row opens its window instead.
  OpenPage();
  FabaoView::GoToTask(6);
  Wait(0.5);
  EXPECT_FALSE(ViewDef("Activity").IsOpen());
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
}

// The done tasks sink below the open ones, past the list's end: the list shows only whole rows, and a bar at its edge
// says that more follow, where the points of the sign-in are found.
TEST_F(MagicTreasurePage, TheTaskListShowsWholeRowsAndABarSaysTheDoneTasksFollow) {
  Points(1, 0);
  OpenPage();
  EXPECT_EQ(FabaoData::GetScore(), 10);
  const auto list = std::dynamic_pointer_cast<XScrollView>(Find("ph_task_list"));
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->getScrollBarThumb().IsEmpty()) << "a bar says the list goes on";
  const Rect clip = list->getWorldBoundingBox();
  int whole = 0;
  for (int i = 1; i <= 19; ++i) {
    const NodePtr row = Find("ph_task_list/item_" + std::to_string(i));
    if (!row) continue;
    const Rect box = row->getWorldBoundingBox();
    if (!box.Intersects(clip)) continue;  // scrolled out whole
    EXPECT_TRUE(box.y >= clip.y - 0.5f && box.Top() <= clip.Top() + 0.5f)
        << "row " << i << " is cut by the list's edge";
    ++whole;
  }
  EXPECT_GE(whole, 5);
}

}  // namespace
}  // namespace tavo
