#include "core/render_unit.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/frame/common_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "tests/support/test_views.h"

namespace tavo {
namespace {

using testing::Not;

class FrameTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Declare(R"({
      "views": {
        "Win": {}, "Win#A": {"name": "甲"}, "Win#Group": {"name": "组", "remind_name": "Dot"},
        "Win#Group#Y": {"name": "后", "order": 2}, "Win#Group#X": {"name": "先", "order": 1},
        "Win#Locked": {"name": "锁", "v_open_cond": "Never", "v_show_cond": "Always"},
        "Win#Unwritten": {"name": "无"}, "Win#Hidden": {"name": "隐", "v_show_cond": "Never"},
        "Win#Later": {"name": "后开", "v_open_cond": "Grown"},
        "Other": {}, "Other#Only": {"name": "独", "v_open_cond": "Never"}, "Dialog": {}},
      "conditions": {"Never": {"ForceValue": false}, "Always": {"ForceValue": true}, "Grown": {"RoleLevel": 60}}})");
    SetLevel(50);
  }
};

TEST_F(FrameTest, DressesItselfForTheWindowAndSwitchesItsPages) {
  Probe<BaseView> window({}, ViewDef("Win"));
  window.Frame({"A", "Group", "Locked", "Unwritten"});
  Probe<SubView> a({{"probe", 1}}, ViewDef("Win#A"));
  a.hook = [&](const std::string& what) {
    if (what != "show0") return;
    CommonCtrl::Instance().ShowPower(a, true);
    CommonCtrl::Instance().FlushPower(4321);
  };
  CommonCtrl::Instance().AddSubViewDef(ViewDef("Win#Group"));
  Probe<SubView> x({{"probe", 2}}, ViewDef("Win#Group#X"));
  Probe<SubView> y({{"probe", 3}}, ViewDef("Win#Group#Y"));
  Probe<SubView> locked({{"probe", 3}}, ViewDef("Win#Locked"));

  ViewDef("Win").Open();
  Wait(1);
  EXPECT_TRUE(a.IsOpen());
  EXPECT_FALSE(Find("无"));
  EXPECT_EQ(CommonCtrl::Instance().GetPower(), 4321);
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_GOLD, 25000);
  EXPECT_THAT(Texts(), Has("2.50万"));

  const Handle dot = RemindManager::Instance().RegisterCheckRemind("Dot", [] { return 1; });
  RemindManager::Instance().DoRemind("Dot");
  EXPECT_TRUE(Find("tab_Group/remind_img"));
  Shot("frame_page");

  Tap("组");
  EXPECT_THAT(Texts(), Has("甲页"));
  Tap("后");
  EXPECT_THAT(Texts(), AllOf(Has("乙页"), Not(Has("甲页"))));
  Shot("frame_sub_page");

  Tap("锁");
  EXPECT_TRUE(y.IsOpen());
  EXPECT_TRUE(std::static_pointer_cast<XButton>(Find("tab_Group"))->isTogglePressed());

  Tap("btn_close_window");
  EXPECT_FALSE(window.IsOpen() || Find("layout_common"));
}

// A page whose tab is hidden, opened by a task, shows without the row of tabs, in which none would be selected.
TEST_F(FrameTest, APageWhoseTabIsHiddenShowsWithoutTheRow) {
  Probe<BaseView> window({}, ViewDef("Win"));
  window.Frame({"A", "Hidden"});
  Probe<SubView> a({{"probe", 1}}, ViewDef("Win#A"));
  Probe<SubView> hidden({{"probe", 2}}, ViewDef("Win#Hidden"));
  ViewDef("Win#Hidden").Open();
  Wait(1);
  EXPECT_TRUE(hidden.IsOpen());
  EXPECT_FALSE(Find("甲"));
  EXPECT_FALSE(Find("隐"));
  ViewDef("Win#A").Open();
  Wait(1);
  EXPECT_TRUE(a.IsOpen());
  EXPECT_TRUE(Find("甲")) << "the row is back with the page of a tab";
}

// A page with a currency row of its own would show the amounts twice.
TEST_F(FrameTest, HidesItsCurrenciesWhileThePageShowsItsOwn) {
  Probe<BaseView> window({}, ViewDef("Win"));
  window.Frame({"A", "Group"});
  Probe<SubView> a({{"probe", 1}}, ViewDef("Win#A"));
  a.shows_currencies = true;
  CommonCtrl::Instance().AddSubViewDef(ViewDef("Win#Group"));
  Probe<SubView> x({{"probe", 2}}, ViewDef("Win#Group#X"));
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_GOLD, 25000);

  ViewDef("Win").Open();
  Wait(1);
  ASSERT_TRUE(a.IsOpen());
  EXPECT_FALSE(Find("layout_common_money"));
  EXPECT_THAT(Texts(), Not(Has("2.50万")));

  Tap("组");
  EXPECT_TRUE(x.IsOpen());
  EXPECT_TRUE(Find("layout_common_money"));
  EXPECT_THAT(Texts(), Has("2.50万"));

  Tap("甲");
  EXPECT_FALSE(Find("layout_common_money"));
}

TEST_F(FrameTest, AModelAskedForBeforeTheFrameIsBuiltIsShown) {
  Probe<BaseView> window({}, ViewDef("Win"));
  window.Frame({});
  window.is_async_load_ = false;
  NodePtr model;
  window.hook = [&](const std::string& what) {
    if (what == "load") model = CommonCtrl::Instance().CreateRoleDisplay(window, {300, 300}).GetRootNode();
  };
  ViewDef("Win").Open();
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->getParent());
}

TEST_F(FrameTest, OnlyTheTopWindowShowsAndOneWithNoOpenPageCloses) {
  Probe<BaseView> window({}, ViewDef("Win"));
  window.Frame({"A"});
  Probe<SubView> a({{"probe", 2}}, ViewDef("Win#A"));
  Probe<BaseView> other({}, ViewDef("Other"));
  other.Frame({"Only"});
  Probe<SubView> only({{"probe", 3}}, ViewDef("Other#Only"));

  ViewDef("Win").Open();
  Wait(1);
  ViewDef("Other").Open();
  EXPECT_THAT(Texts(), Not(Has("甲页")));
  Wait(1);
  EXPECT_FALSE(other.IsOpen());
  EXPECT_THAT(Texts(), Has("甲页"));
  EXPECT_TRUE(Find("tab_A"));

  EXPECT_TRUE(ViewManager::Instance().IsBackRenderHeld());
  ViewDef("Win").Close();
  EXPECT_FALSE(ViewManager::Instance().IsBackRenderHeld());
}

// The place of a view's outermost node among the nodes of the UI root, in drawing order.
size_t DrawnAt(const NodePtr& node) {
  const NodePtr ui = HandleRenderUnit().GetUiNode();
  const Node* outermost = node.get();
  while (outermost->getParent() && outermost->getParent() != ui.get()) outermost = outermost->getParent();
  const std::vector<NodePtr> siblings = ui->getChildren();
  return static_cast<size_t>(std::ranges::find(siblings, outermost, &NodePtr::get) - siblings.begin());
}

// A dialog that a framed window's button opens stands over the frame, whose title and close button would otherwise
// lie across its top edge, also when the frame refreshes under it: on a condition that one of its tabs waits for, or
// when its window is opened again.
TEST_F(FrameTest, ADialogOpenedOverAFramedWindowStaysOverTheFrameWhenTheFrameRefreshes) {
  Probe<BaseView> window({}, ViewDef("Win"));
  window.Frame({"A", "Later"});
  Probe<SubView> a({{"probe", 2}}, ViewDef("Win#A"));
  Probe<SubView> later({{"probe", 3}}, ViewDef("Win#Later"));
  Probe<BaseView> dialog({{"probe", 1}}, ViewDef("Dialog"));

  ViewDef("Win").Open();
  Wait(1);
  ViewDef("Dialog").Open();
  Wait(1);
  const NodePtr frame = Find("layout_common_money");
  ASSERT_TRUE(frame && dialog.GetRealRootNode());
  ASSERT_GT(DrawnAt(dialog.GetRealRootNode()), DrawnAt(frame));

  // As the conditions' manager tells of the level that opens the later tab.
  SetLevel(60);
  GlobalEventSystem().Fire(OtherEventType::GAME_COND_CHANGE, std::string("Grown"), true);
  Wait(1);
  EXPECT_GT(DrawnAt(dialog.GetRealRootNode()), DrawnAt(frame)) << "the frame came over the dialog on a condition";
  EXPECT_GT(DrawnAt(frame), DrawnAt(window.GetRealRootNode())) << "the frame went under its window";

  // Opened again, the window comes over the dialog, and its frame over it.
  ViewDef("Win").Open();
  Wait(1);
  EXPECT_GT(DrawnAt(window.GetRealRootNode()), DrawnAt(dialog.GetRealRootNode()));
  EXPECT_GT(DrawnAt(frame), DrawnAt(window.GetRealRootNode()));
}

}  // namespace
}  // namespace tavo
