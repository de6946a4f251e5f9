/*
 * Tests the shared dialogs and screen helpers on their own: alerts, the keypad, description tips,
 * gathering and loading bars, the quick-time event, renaming, the player menu, countdowns and node
 * marks. Each test drives one of them by taps, events or elapsed time and checks what is shown and
 * which callbacks ran, often by appending to a string or counter so that order and number are
 * checked together. Some of these objects are singletons that keep state between openings, so the
 * order of steps within a test matters.
 */
#include "base/clock.h"
#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/common_strings.h"
#include "game/common/loading_strings.h"
#include "game/dialogs/loading_panel.h"
#include "game/dialogs/map_loading.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/other/change_name_view.h"
#include "game/other/other_ctrl.h"
#include "game/role/role_data.h"
#include "game/sysmsg/qte_view.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/view/gather_bar.h"
#include "gameui/view/num_keypad.h"
#include "gameui/xui.h"
#include "host/host_adapter.h"
#include "platform/main_prober.h"
#include "platform/platform.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using Dialogs = PlayingTest;

// A point beside the dialogs, used to tap outside them.
constexpr Vec2 kOutside = {20, 400};

TEST_F(Dialogs, AnAlertEndsInOneWayAndSwallowsWhatIsBehindIt) {
  std::string calls;
  // Lies exactly where the outside tap lands, so a tap that passes through the alert would add
  // "behind " to the log.
  const auto behind = HandleRenderUnit().AddUi(XUI::CreateLayout(kOutside, {100, 100}), 20);
  XUI::AddClickEventListener(behind, [&] { calls += "behind "; });
  bool may_close = false;
  // The OK function's result decides whether the alert may close. It returns false here, so OK is
  // logged but the alert stays.
  Alert alert(
      "离开吗", [&] { return calls += "ok ", may_close; }, [&] { calls += "cancel "; }, [&] { calls += "close "; });
  // OK comes last because it leaves the alert open for the checks that follow; the other two
  // buttons close it.
  for (const char* button : {"btn_cancel", "btn_close_window", "btn_OK"}) {
    alert.Open();
    Wait(1);
    Tap(button);
  }
  EXPECT_TRUE(alert.IsOpen());
  // The outside tap closes the alert without calling cancel or close, so the log gains nothing
  // from it.
  Tap(kOutside);
  EXPECT_FALSE(alert.IsOpen());
  EXPECT_EQ(calls, "cancel close ok ");

  // With a closing time set, the outside tap is ignored and only the time ends the alert.
  alert.SetAutoCloseTime(3);
  // Assigns instead of appending, which clears the earlier log. The expected text therefore holds
  // just this closing, with the before function ahead of the close function.
  alert.SetCloseBeforeFunc([&] { calls = "before "; });
  alert.Open();
  Tap(kOutside);
  EXPECT_TRUE(alert.IsOpen());
  Wait(3);
  EXPECT_EQ(calls, "before close ");

  auto doomed = std::make_unique<Alert>("删除吗");
  // The alert is destroyed by its own OK function while the tap is still being handled. Alert must
  // not touch its members after that call.
  doomed->SetOkFunc([&] { doomed.reset(); });
  doomed->Open();
  Wait(1);
  Tap("btn_OK");
  EXPECT_FALSE(Shows("删除吗"));
}

TEST_F(Dialogs, TheTickThatSilencesAnAlertIsTheOneThatShows) {
  std::vector<bool> answers;
  Alert alert(
      "花费吗", [&](bool ticked) { answers.push_back(ticked); }, {}, {}, true);
  alert.Open();
  Wait(1);
  // The tick is set and the alert cancelled. Neither that nor the release of its nodes may forget
  // the tick, but cancelling is no answer either, so the function has not run yet.
  Tap("btn_nohint_checkbox");
  Tap("btn_cancel");
  alert.Release();
  alert.Open();
  Wait(1);
  EXPECT_TRUE(Find("img_nohint_hook"));
  Tap("btn_OK");

  // Ticked and confirmed once, the alert now answers true at once without showing. With
  // SetAutoDoFunc(false) the next opening neither shows nor answers, which is why there are two
  // answers and not three.
  alert.Open();
  alert.SetAutoDoFunc(false);
  alert.Open();
  EXPECT_FALSE(alert.IsOpen());
  EXPECT_THAT(answers, ElementsAre(true, true));
  // Clearing the tick is what lets the alert show again.
  alert.ClearCheckHook();
  alert.Open();
  EXPECT_TRUE(alert.IsOpen());
}

TEST_F(Dialogs, TheKeypadStaysWithinItsLimits) {
  NumKeypad pad;
  std::vector<int64_t> typed;
  pad.SetOkCallBack([&](int64_t number) { typed.push_back(number); });
  // A one-character key is a digit and is turned into its node's name; longer keys are node names
  // already.
  const auto type = [&](int64_t most, std::vector<std::string> keys) {
    pad.OpenWith(0, most);
    Wait(0.3);
    for (const std::string& key : keys) Tap(key.size() == 1 ? "layout_num_" + key : key);
    Tap("btn_num_ok");
  };
  // 250 equals the limit and is accepted without the tip.
  type(250, {"2", "5", "0"});
  EXPECT_FALSE(Shows("最大数量"));
  // 251 is over the limit, so the number is set to 250 with a tip. Deleting the last digit then
  // leaves 25.
  type(250, {"2", "5", "1", "btn_num_del"});
  EXPECT_TRUE(Shows("最大数量"));
  // Even with a limit of 0 the pad hands over 1, its least number.
  type(0, {"7"});
  EXPECT_THAT(typed, ElementsAre(250, 25, 1));

  pad.SetNum(30);
  pad.Open();
  EXPECT_EQ(pad.GetText(), "1") << "opening starts from nothing, which reads as 1";
  pad.SetText("42");
  EXPECT_EQ(pad.GetNum(), 42);
  pad.Open();
  EXPECT_EQ(pad.GetNum(), 42) << "opening an open pad resets nothing";
  // Text that is not a number reads as 1, not as the 42 set before.
  pad.SetText("四十");
  EXPECT_EQ(pad.GetNum(), 1);
}

TEST_F(Dialogs, ADescriptionFitsItsTextAndScrollsWhenLong) {
  DescTip& tip = DescTip::Instance();
  tip.SetContent("一行", "标题");
  Wait(1);
  EXPECT_FALSE(Shows("标题")) << "the title is not shown";
  // The background shrinks to the single line instead of keeping a fixed height.
  EXPECT_LT(tip.Get("img9_bg")->getContentSize().height, 100);
  // A short text has nothing to scroll, so a tap on the text itself closes the tip.
  Tap("ph_1");
  EXPECT_FALSE(tip.IsOpen());

  // Forty line breaks push the last line below the visible area, which makes the tip scroll.
  tip.SetContent(std::string(40, '\n') + "末行");
  Wait(1);
  const auto area = tip.GetRootNode()->findByName<XScrollView>("ph_1");
  const float top = area->getInnerPosition().y;
  // The drag starts on the text, where a tap would close the tip. It has to scroll the content and
  // not count as a tap.
  Drag({690, 250}, {690, 500});
  EXPECT_TRUE(tip.IsOpen());
  EXPECT_GT(area->getInnerPosition().y, top);
  ViewDef("DescTip").Close();
  Wait(0.5);
  ViewDef("DescTip").Open();
  Wait(0.5);
  EXPECT_FALSE(Shows("末行")) << "closing forgets the text";
}

TEST_F(Dialogs, AGatherCompletesOnceAndAStepCancelsIt) {
  GatherBar bar;
  int ends = 0;
  // Sets a fresh end function before each gather. The parts below that open the bar directly rely
  // on the one left over, or on there being none.
  const auto gather = [&](double seconds) {
    bar.SetEndCallback([&] { ++ends; });
    bar.SetGatherTime(seconds);
    bar.Open();
  };
  gather(5);
  // The bar is full at 5 - 0.2 = 4.8 s, so it is still running at 4.6 s and done by 5 s.
  Wait(4.6);
  EXPECT_EQ(ends, 0);
  Wait(0.4);
  EXPECT_EQ(std::pair(ends, bar.IsOpen()), std::pair(1, false)) << "full 0.2 s before its time, then closed";

  gather(0.2);
  Wait(1);
  EXPECT_EQ(std::pair(ends, bar.IsOpen()), std::pair(1, true)) << "a time of 0.2 s fills at once and never completes";
  // Fires the event directly, so the role does not have to walk.
  Listener::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, 1, 1);
  Wait(0.1);
  EXPECT_FALSE(bar.IsOpen());
  EXPECT_EQ(ends, 1) << "a step cancels without the end";

  bar.Open();
  // Here the time is set after opening, the other way round from the helper, and the bar runs all
  // the same.
  bar.SetGatherTime(1);
  Wait(2);
  EXPECT_EQ(std::pair(ends, bar.IsOpen()), std::pair(2, false))
      << "the cancelled gather's end runs at the next completion";
  bar.Open();
  bar.SetGatherTime(1);
  Wait(2);
  EXPECT_EQ(ends, 2) << "and only once";

  std::vector<bool> told;
  // The reward bar reports once, with false, when its single second has run out.
  UiInstanceMgr::Instance().OpenRewardBar(1, [&](bool shown) { told.push_back(shown); });
  Wait(1.1);
  EXPECT_THAT(told, ElementsAre(false));
}

TEST_F(GameTest, TheLoadingScreenWaitsForEveryByteOfEveryChange) {
  MapLoading& loading = MapLoading::Instance();
  std::vector<int> entered;
  int quits = 0;
  loading.SetLoadCompleteCallBack([&](int scene_id) { entered.push_back(scene_id); });
  const Handle listening = GlobalEventSystem().Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [&] { ++quits; });
  // Two changes with nothing to download are handled together: both scenes are entered, in order,
  // but the screen quits once.
  loading.StartLoad(1);
  loading.StartLoad(2);
  Frame();
  EXPECT_EQ(std::pair(quits, loading.IsOpen()), std::pair(1, false));

  loading.WaitFor(3, 200);
  loading.WaitFor(4, 100);
  // The sizes of both changes add up: 200 of 300 bytes are in, which is 66.666...%, cut to two
  // digits and not rounded up to 66.67.
  loading.LoadResCallback(100);
  loading.LoadResCallback(100);
  Wait(2);
  EXPECT_THAT(Texts(), Has("66.66%"));
  Shot("map_loading");
  EXPECT_TRUE(loading.GetIsLoading());
  // The last 100 bytes complete the total. Only now does the screen close and both waiting scenes
  // are entered, in the order in which they were asked for.
  loading.LoadResCallback(100);
  EXPECT_TRUE(RunUntil([&] { return !loading.IsOpen(); }));
  Frame();
  EXPECT_THAT(entered, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(quits, 3);

  loading.WaitFor(5, 100);
  // A callback with 0 bytes reports a failed download.
  loading.LoadResCallback(0);
  Wait(1);
  Shot("map_loading_failed");
  // The failure dialog has no close button, and leaving the game is offered as a button of its
  // own. The test checks the request to end, not an actual exit.
  Tap(kOutside);
  EXPECT_FALSE(Find("btn_close_window"));
  Tap("退出游戏");
  EXPECT_TRUE(HostAdapter::getInstance().isEndRequested());
}

TEST_F(GameTest, AnUncaughtErrorCanBeIgnoredOnWindows) {
  MainProber::Instance().Error("it broke");
  Wait(1);
  Shot("error_alert");
  EXPECT_THAT(Texts(), Has("游戏出现错误"));
  const Rect frame = Find("layout_confirm_dialog")->getWorldBoundingBox();
  const Rect screen(0, 0, HandleRenderUnit().GetWidth(), HandleRenderUnit().GetHeight());
  // The overlap of dialog and screen equals the dialog only if the whole of it lies on the screen.
  EXPECT_EQ(screen.Intersection(frame), frame);
  EXPECT_NEAR(frame.Center().x, screen.Center().x, 1);
  Tap("忽略");
  EXPECT_FALSE(Shows("it broke") || Shows("游戏出现错误"));
}

TEST_F(Dialogs, AQuickTimeEventEndsWithTheThirdCircleOrTheDeadline) {
  QteView view;
  // The view is opened before it gets its data, because the deadline in the data can close it at
  // once, as the first case with a deadline already past shows.
  const auto start = [&](double seconds) {
    view.Open();
    view.SetQteData({QteType::QTE_TYPE_JILIAN, TimeCtrl::GetServerTime() + seconds});
  };
  start(-1);
  EXPECT_FALSE(view.IsOpen());
  start(2);
  std::set<std::pair<float, float>> places;
  for (const char* circle : {"btn_qte_1", "btn_qte_2", "btn_qte_3"}) {
    const Vec2 at = Find(circle)->getPosition();
    // The circles stand on a grid of 208. With x within 416 and y within 208 of the centre, that
    // gives five columns and three rows, or 15 places for three circles.
    EXPECT_EQ(std::fmod(at.x, 208.f), 0) << circle;
    EXPECT_EQ(std::fmod(at.y, 208.f), 0) << circle;
    EXPECT_LE(std::abs(at.x), 416) << circle;
    EXPECT_LE(std::abs(at.y), 208) << circle;
    places.emplace(at.x, at.y);
  }
  EXPECT_EQ(places.size(), 3u) << "no two circles share a place";
  // Tapped out of order on purpose: the circles may go in any order, and the view must stay until
  // the third.
  for (const char* circle : {"btn_qte_1", "btn_qte_3", "btn_qte_2"}) {
    EXPECT_TRUE(view.IsOpen());
    Tap(circle);
  }
  EXPECT_FALSE(view.IsOpen());
  // No circle is tapped this time: open at 2.5 s and closed at 3.5 s, on either side of the 3 s
  // deadline.
  start(3);
  Wait(2.5);
  EXPECT_TRUE(view.IsOpen());
  Wait(1);
  EXPECT_FALSE(view.IsOpen());
}

TEST_F(Dialogs, ANewNameIsCheckedAndGetsItsServerPrefix) {
  TestNet net;
  OtherCtrl::Instance().OpenChangeName({.series = {77}});
  Wait(1);
  const auto field = std::static_pointer_cast<XEditBox>(Find("edit_player_name"));
  // One example of each refusal: no text, seven letters, a forbidden sign and a space. setText
  // puts the text in as it stands, so it is OK that has to refuse it.
  for (const char* name : {"", "abcdefg", "a*b", "a b"}) {
    field->setText(name);
    Tap("btn_OK");
    EXPECT_TRUE(net.Take<CSRenameReq>().empty()) << name;
  }
  field->setText("");
  Tap("edit_player_name");
  // Typed text passes through the field, which drops both the plain and the wide space and keeps
  // the first six characters. The name then passes OK and gets the prefix "s1.".
  Type("一二 三　四五六七");
  Key(KeyCode::Enter);
  std::string announced;
  const Handle listening = GlobalEventSystem().Bind(OtherEventType::MAIN_ROLE_CHANGE_NAME,
                                                    [&](const std::string& name) { announced = name; });
  Tap("btn_OK");
  const auto request = net.TakeOne<CSRenameReq>();
  EXPECT_EQ(request.rename_name, "s1.一二三四五六");
  EXPECT_EQ(request.item_series.value, 77u);
  // The new name is announced as soon as the request is sent, in the same form, prefix included.
  EXPECT_EQ(announced, request.rename_name);
  EXPECT_FALSE(Find("edit_player_name"));

  // Without a card the text is the guild's new name, as it stands, and the dialog stays.
  ChangeNameView guild;
  guild.Open();
  Wait(1);
  std::static_pointer_cast<XEditBox>(Find("edit_player_name"))->setText("a b*");
  Tap("btn_OK");
  // The rules for a role's name do not apply here: the space and the sign are sent, and no prefix
  // is added.
  EXPECT_EQ(net.TakeOne<CSRenameGuild>().new_guild_name, "a b*");
  EXPECT_TRUE(guild.IsOpen());
}

TEST_F(Dialogs, TheRenameCardUsedFromItsTipOpensTheRenameDialogAndUsesNothing) {
  const ItemDataWrapper card = Give(6098);
  TipCtrl::OpenItem(card, EquipTip::FROM_BAG);
  Wait(0.5);
  // Watches from here on, so that giving the card does not count and only the tap on the use
  // button does.
  TestNet net;
  Tap("使用");
  Wait(0.5);
  EXPECT_TRUE(Find("edit_player_name"));
  EXPECT_TRUE(net.Take<CSUseItemReq>().empty());
}

// A failed download of the loading screens asks once whether to log in again or leave the game.
TEST_F(Dialogs, AFailedDownloadAsksOnceToLogInAgainOrLeave) {
  std::unique_ptr<Alert> alert;
  // The caller owns the alert. The function fills the pointer when it is empty and leaves it alone
  // otherwise, which is how many failures lead to one question.
  LoadingPanel::FailDownloads(alert);
  ASSERT_TRUE(alert);
  const Alert* first = alert.get();
  LoadingPanel::FailDownloads(alert);
  EXPECT_EQ(alert.get(), first) << "a later failure shows nothing more";
  Wait(0.5);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_THAT(Texts(), AllOf(Has(Language::Common::ResLoadingFail), Has(Language::Common::ReLogin),
                             Has(Language::Common::EndGame)));
}

TEST_F(Dialogs, ThePlayerMenuClosesAfterAnEntryUnlessItLeadsOn) {
  using enum MenuIndex;
  UiInstanceMgr& manager = UiInstanceMgr::Instance();
  const ViewNode& menu = ViewDef("CustomMenu");
  manager.OpenCustomMenu({}, {"甲"});
  // A menu without entries has nothing to offer and does not open.
  EXPECT_FALSE(menu.IsOpen());

  std::string calls;
  // Offers one built-in entry that leads on to a second menu and one entry with its own function.
  // Both append to the log, so it also shows that the entry runs before the menu reports its
  // closing.
  const auto open = [&] {
    manager.OpenCustomMenu({GuildPosts, {MenuIndex{50}, "自定", [&] { calls += "own "; }}},
                           {.name = "甲", .society_name = ""}, Vec2(1300, 100), [&] { calls += "closed "; });
    Wait(1);
  };
  open();
  // An empty guild name is shown as this word instead of a blank.
  EXPECT_TRUE(Shows("无"));
  Tap("自定");
  EXPECT_EQ(calls, "own closed ");
  open();
  Tap("职位任免");
  // The posts entry replaces the list with the posts instead of closing. Choosing one of them is a
  // final step and closes the menu.
  EXPECT_TRUE(Shows("副会长") && !Shows("禅让会长"));
  Tap("普通成员");
  EXPECT_FALSE(menu.IsOpen());

  // After the trace's question, an entry does its work and the menu stays until it is drawn again.
  manager.OpenCustomMenu({MenuIndex::Trace, {MenuIndex{50}, "自定", [&] { calls += "own "; }}}, {.name = "甲"});
  Wait(1);
  Tap("追踪");
  EXPECT_TRUE(Shows("确定要追踪这名仇人的位置吗？"));
  Tap("btn_cancel");
  // Clears what the earlier parts logged, so that only the entry after the question is counted.
  calls.clear();
  Tap("自定");
  EXPECT_EQ(calls, "own ");
  EXPECT_TRUE(menu.IsOpen());
  ViewDef("CustomMenu").Flush(0, "tarce_txt", {});
  Wait(0.1);
  Tap("自定");
  EXPECT_FALSE(menu.IsOpen());

  // On a cross server the entries passed in are not used, and the menu shows its own choice
  // instead. This is done last, since the flag is global.
  IS_ON_CROSSSERVER = true;
  open();
  EXPECT_TRUE(Shows("申请入队") && !Shows("自定"));
}

TEST_F(Dialogs, CountdownsTickEverySecondAndGoAtZero) {
  UiInstanceMgr& manager = UiInstanceMgr::Instance();
  int ticks = 0;
  const auto count = [&](double, double) { ++ticks; };
  // Each countdown ticks once when it is created and then every second. The first gives 1 + 5
  // ticks and the second only its first one before it is deleted, which makes 7.
  const auto whole = manager.CreateOneCountdownView(5, {.on_tick = count});
  const auto stopped = manager.CreateOneCountdownView(5, {.on_tick = count});
  manager.DelOneCountDownView(stopped);
  Wait(6);
  EXPECT_EQ(ticks, 7);
  // The countdown object is still held here, but its nodes are gone once it has reached zero.
  EXPECT_FALSE(whole->layout);

  ticks = 0;
  const auto stop_at_second = [&](double, double, TimeLeaveView& view) {
    // Stops the view from inside its own tick, so the view has to cope with being stopped while it
    // calls out. Had it gone on, 4 s would have given more than two ticks.
    ++ticks == 2 ? view.StopTimeDowner() : void();
  };
  // With no time left, no view is made and the result is empty.
  EXPECT_FALSE(UiInstanceMgr::AddTimeLeaveView(0, stop_at_second, "exp"));
  UiInstanceMgr::AddTimeLeaveView(9, stop_at_second, "exp");
  Wait(4);
  EXPECT_EQ(ticks, 2);
  const auto panel = UiInstanceMgr::AddTimeLeaveView(
      9, [](auto&&...) {}, "exp");
  const auto other = HandleRenderUnit().GetUiNode()->addChild(XUI::CreateLayout({}, {10, 10}));
  // The view takes over the node it is given: hiding applies to that node, and stopping removes it
  // from its parent.
  panel->SetContentLayout(other);
  panel->SetLayoutVisible(false);
  EXPECT_FALSE(other->isVisible());
  panel->StopTimeDowner();
  EXPECT_FALSE(other->getParent());

  const auto label = UiInstanceMgr::CreateDierrfreshcdView({600, 300}, {300, 30}, HandleRenderUnit().GetUiNode());
  // Two seconds more than a day. The label stays hidden while more than a day is left, and after 4
  // s there are 86398 s to go, 23:59:58. The check leaves out the last digit, so a small delay
  // does not matter.
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_DIERRFRESHCD, TimeCtrl::GetServerTime() + 86402);
  EXPECT_FALSE(label->isVisible());
  Wait(4);
  EXPECT_THAT(Texts(), Has("复活冷却：23:59:5"));
  // The label reacts to the attribute at once. It is still there after 1.2 of the 2.5 s and gone
  // after 3.2 s.
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_DIERRFRESHCD, TimeCtrl::GetServerTime() + 2.5);
  EXPECT_TRUE(label->isVisible());
  Wait(1.2);
  EXPECT_TRUE(label->isVisible()) << "it looks again each second while the cool-down runs";
  Wait(2);
  EXPECT_FALSE(label->isVisible()) << "and hides when it has run out";
}

// The attribute text of a growth page: the rows of a list, the words of the top level without one, nothing in the
// style that shows no rows, and markup as it comes.
TEST_F(Dialogs, AnAttributeTextShowsItsRowsOrTheTop) {
  const auto rich = XUI::CreateRichText({}, {400, 100});
  const AttrList hp{{GAME_ATTRIBUTE_TYPE::MAX_HP_ADD, 7}};
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { UiInstanceMgr::FlushAttr(rich, nullptr); }, "已经是最高级了"},
      {[&] { UiInstanceMgr::FlushAttr(rich, &hp); }, "生命上限：7"},
      {[&] { UiInstanceMgr::FlushAttr(rich, &hp, UiInstanceMgr::ATTR_STYLE::ATTR_ADD_SHOW); }, ""},
      {[&] { UiInstanceMgr::FlushAttr(rich, "{color;ff0000;满级}"); }, "满级"},
  };
  for (const auto& [flush, shown] : cases) {
    flush();
    rich->refreshView();
    EXPECT_EQ(rich->getShownText(), shown);
  }
}

// The icon's pictures stand on the lower left corner of its box, and a tap on the picture opens its view.
TEST_F(Dialogs, AShortcutIconOpensItsView) {
  ViewNode& bag = ViewDef("MainBagView");
  const NodePtr icon = UiInstanceMgr::AddIconToOpenView({600, 300}, "bag", bag);
  HandleRenderUnit().GetUiNode()->addChild(icon, 1000);
  // The box is 100 wide and centred on x = 600, so its left edge is at 550. The first tap below
  // falls inside the box near its upper right corner, the second on the lower left corner where
  // the picture is.
  EXPECT_EQ(icon->getBoundingBox().x, 550);
  Tap(Vec2(645, 345));
  EXPECT_FALSE(bag.IsOpen()) << "only the picture answers";
  Tap(Vec2(550, 250));
  EXPECT_TRUE(bag.IsOpen());
}

// The scene's digit set is set 8 closer than its pictures' width in number bars (the dungeon's experience): a
// countdown's seconds stand as close, so that 29 reads as one number, not "2 9".
TEST_F(Dialogs, ACountdownsDigitsStandAsCloseAsTheirSetsNumberBars) {
  // Two kinds of countdown are placed on the screen, 29 and 12, since each lays out its digits
  // itself.
  UiInstanceMgr::AddTimeLeaveView(
      29, [](double, double, TimeLeaveView&) {}, "exp");
  UiInstanceMgr::Instance().CreateOneCountdownView(12, {.position = {690, 285}});
  std::vector<Rect> digits;
  HandleRenderUnit().GetUiNode()->walk([&](Node& node) {
    const auto* image = dynamic_cast<XImage*>(&node);
    // The digits are recognised by the name of their picture, which keeps other images on the
    // screen out of the count.
    if (image && image->getTexturePath().find("zdl_y_") != std::string::npos) {
      const Rect box = node.getBoundingBox();
      // The digits of the two countdowns hang under different parents, so their places are
      // compared in world space.
      const Vec2 origin = node.getParent()->convertToWorldSpace({box.x, box.y});
      digits.push_back({origin.x, origin.y, box.width, box.height});
    }
    return true;
  });
  ASSERT_EQ(digits.size(), 4u) << "2 and 9, 1 and 2";
  // Sorting by height first keeps each countdown's digits together, and then by x puts the left
  // digit first. Entries 0 and 1 are one number, 2 and 3 the other.
  std::ranges::sort(digits, {}, [](const Rect& box) { return std::pair(box.y, box.x); });
  for (size_t first : {0u, 2u}) {
    // The left digit's right edge must pass the right digit's left edge by 8. A picture 40 wide at
    // x = 100 would need its neighbour at 132.
    EXPECT_NEAR(digits[first].x + digits[first].width - digits[first + 1].x, 8, 0.5) << "pair " << first / 2;
  }
}

TEST_F(GameTest, ANodeCarriesOneMarkOfEachKind) {
  const auto node = XUI::CreateLayout({}, {80, 80});
  // Each mark is added twice. The second circle and rectangle must not pile up, and the second
  // arrow has another direction, to show which of the two is kept.
  for (int i = 0; i < 2; ++i) {
    UiInstanceMgr::AddCircleEffect(node);
    UiInstanceMgr::AddRectEffect(node);
    UiInstanceMgr::ShowGuideArrow(node, {.dir = i == 0 ? ArrowDir::Up : ArrowDir::Left});
  }
  EXPECT_EQ(node->getChildrenCount(), 3u);
  // The caption stands where the second arrow, the one pointing left, puts it, so a new arrow
  // replaces the old one.
  EXPECT_EQ(node->findByName("arrow_caption")->getPosition(), Vec2(37, 0));
  UiInstanceMgr::DelCircleEffect(node);
  UiInstanceMgr::ShowGuideArrow(node, {.is_remove = true});
  // After its removal a circle can be added again. With the arrow gone, the rectangle and the new
  // circle remain.
  UiInstanceMgr::AddCircleEffect(node);
  EXPECT_EQ(node->getChildrenCount(), 2u);
  // Ten stars have nine gaps of 3 between them, 27 in all, which leaves 320 or 32 for each star.
  // No gap is added after the last one.
  EXPECT_EQ(UiInstanceMgr::CreateStarsUi({.interval_x = 3, .star_num = 10})->GetView()->getContentSize().width, 347);
}

}  // namespace
}  // namespace tavo
