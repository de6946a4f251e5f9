/*
 * Checks the life of a view: it is opened, built over frames or at once, shown at an index,
 * flushed with data, closed and, after a cache time, released. Probes note their callbacks as
 * words in a journal, a number being the index concerned, and TakeJournal hands over the words
 * since the last call, so an expected string fixes both which callbacks came and their order. The
 * calls to Frame, Wait and RunUntil between the steps are part of what is tested. Later tests
 * declare a tree of links such as Win#A, tie views to its nodes and open them through ViewDef.
 */
#include <type_traits>

#include "base/clock.h"
#include "core/render_unit.h"
#include "game/common/view_manager.h"
#include "gameui/layout_generator.h"
#include "gameui/layout_record.h"
#include "gameui/xui.h"
#include "host/resource_mgr.h"
#include "platform/platform.h"
#include "tests/support/core_services.h"
#include "tests/support/log_check.h"
#include "tests/support/test_views.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::Not;

// The first entry names no index and is built whichever index is shown. The second belongs to
// index 1 and brings the text 甲页, the third to index 2 and brings 乙页, so the texts on screen tell
// which page is up.
const std::vector<LayoutEntry> kTwoPages = {{"probe", 1}, {"probe", 2, {1}}, {"probe", 3, {2}}};

// The settings that a window's constructor may change.
class Window : public Probe<BaseView> {
 public:
  using BaseView::can_penetrate_;
  using BaseView::close_mode_;
  using BaseView::not_action_;
  using BaseView::root_node_off_pos_;
  using Probe::Probe;
};

TEST_F(ViewTest, LivesThroughOpenCloseAndRelease) {
  Probe<BaseView> view(kTwoPages);
  view.texture_path_list_ = {"res/xui/login.png"};
  // Taken before the view opens, so the later comparison holds even if something else keeps the
  // atlas: the release has to give back just what the load took.
  const int atlas_holds = ResourceMgr::getInstance().getPlistRefCount("res/xui/login.png");
  constexpr Event<> kChange{"change", {&kTwoPages, 0}};
  EventProtocol data;

  view.Open(1);
  EXPECT_EQ(view.TakeJournal(), "open");
  Wait(1);
  EXPECT_EQ(view.TakeJournal(), "load built1 show1");
  view.AddEvent(data, kChange);
  data.DispatchEvent(kChange);
  Frame();
  EXPECT_EQ(view.TakeJournal(), "flush0");

  Tap("btn_close_window");
  view.Open(2);
  Wait(1);
  // There is no load here: the closed view still has its tree, so index 2 needs just its own entry
  // built, and the page of index 1 is no longer seen.
  EXPECT_EQ(view.TakeJournal(), "close open built2 show2");
  EXPECT_THAT(Texts(), AllOf(Has("乙页"), Not(Has("甲页"))));

  view.Close();
  Wait(ViewCacheTime::DEV + 0.1);
  EXPECT_EQ(view.TakeJournal(), "close release");
  EXPECT_EQ(ResourceMgr::getInstance().getPlistRefCount("res/xui/login.png"), atlas_holds);
  view.Open();
  Wait(1);
  // The same event is sent again and the journal below has no flush0: the release ended the
  // subscription, so a view that is reopened after it has to add its events again.
  data.DispatchEvent(kChange);
  Frame();
  EXPECT_EQ(view.TakeJournal(), "open load built0 show0");
}

// A window's tree leaves the scene at its release and is freed by the node cleaner on a later frame, so that a large
// window's nodes are not all destroyed in the frame that releases it.
TEST_F(ViewTest, AReleasedWindowLeavesAtOnceAndIsFreedAFrameLater) {
  Probe<BaseView> view(kTwoPages);
  view.is_async_load_ = false;
  view.Open(1);
  Frame();
  // A weak pointer, since a shared one would itself keep the node alive and the last check could
  // not tell whether the cleaner had let go.
  const std::weak_ptr<Node> outermost = view.GetRealRootNode();
  ASSERT_TRUE(outermost.lock() && outermost.lock()->getParent());
  view.Close();
  view.Release();
  EXPECT_FALSE(view.GetRealRootNode());
  ASSERT_FALSE(outermost.expired()) << "the cleaner holds it until its turn";
  EXPECT_FALSE(outermost.lock()->getParent());
  Frame();
  Frame();
  EXPECT_TRUE(outermost.expired());
}

// Indexes asked for while the build runs are not queued; the last one wins. With 1, 2, 2 the build
// of 1 is finished, then 2 is built and shown, and show1 is skipped. With 1, 2, 1 the detour
// leaves no trace, not even built2.
TEST_F(ViewTest, TheLastIndexAskedForDuringABuildIsTheOneShown) {
  for (const auto& [last, journal] : {std::pair(2, "open load built1 built2 show2"), {1, "open load built1 show1"}}) {
    Probe<BaseView> view(kTwoPages);
    view.Open(1);
    view.ChangeToIndex(2);
    view.ChangeToIndex(last);
    Wait(1);
    EXPECT_EQ(view.TakeJournal(), journal);
  }
}

TEST_F(ViewTest, FlushesMergeAndWaitForAnOpenView) {
  Probe<BaseView> view(kTwoPages);
  view.is_async_load_ = false;
  view.Flush(1, "row", Value::Object({{"a", 1}}));
  view.Open(1);
  Frame();
  EXPECT_EQ(view.TakeJournal(), "open load built1 show1");

  view.Flush(1, "row", Value::Object({{"a", 2}, {"b", 3}}));
  view.Flush();
  // Index 2 is not on show, so this flush is held back: asked for in the order 1, 0, 2, they
  // arrive as flush0 flush1. Objects under one key merge field by field, so a ends at 2 and b
  // joins it as 3.
  view.Flush(2);
  Wait(0.1);
  EXPECT_EQ(view.TakeJournal(), "flush0 flush1");
  EXPECT_EQ(view.flushed["row"].ToJson(), R"({"a":2,"b":3})");
}

// A refresh goes to the index that was shown when it was asked for; one asked for a page shown later in the frame
// waits for a refresh asked for while that page is up.
TEST_F(ViewTest, ARefreshIsForTheIndexShownWhenItWasAskedFor) {
  Probe<BaseView> view(kTwoPages);
  view.is_async_load_ = false;
  view.Open(2);
  view.Open(1);
  Frame();
  view.TakeJournal();
  view.Flush(1, "row");
  // Asked for while index 1 is up, so it is held back although index 2 comes up in the same frame.
  // The later flush of 2 then brings both keys, the waiting row and the new other.
  view.Flush(2, "row");
  view.ChangeToIndex(2);
  Wait(0.1);
  EXPECT_EQ(view.TakeJournal(), "show2 flush1");
  view.Flush(2, "other");
  Wait(0.1);
  EXPECT_EQ(view.TakeJournal(), "flush2");
  EXPECT_TRUE(view.flushed.Has("row") && view.flushed.Has("other"));
}

// Refreshes that name their own target stay apart, in order, while the merged form still sees the last.
TEST_F(ViewTest, QueuedFlushesOfOneFrameArriveEachApart) {
  Probe<BaseView> view(kTwoPages);
  view.is_async_load_ = false;
  view.Open(1);
  Frame();
  view.TakeJournal();
  view.FlushEach(0, "page", Value::Object({{"act", 14}}));
  view.FlushEach(0, "page", Value::Object({{"act", 107}, {"result", 3}}));
  // Three requests for index 0 make a single flush0. The two FlushEach values are read from Queued
  // in the order asked for, act 14 and then 107, while the plain subscript gives the last one. A
  // key sent by plain Flush has an empty queue.
  view.Flush(0, "other");
  Wait(0.1);
  EXPECT_EQ(view.TakeJournal(), "flush0");
  const std::vector<Value>& each = view.flushed.Queued("page");
  ASSERT_EQ(each.size(), 2u);
  EXPECT_EQ(each[0].ToJson(), R"({"act":14})");
  EXPECT_EQ(each[1].ToJson(), R"({"act":107,"result":3})");
  EXPECT_EQ(view.flushed["page"].ToJson(), R"({"act":107,"result":3})");
  EXPECT_TRUE(view.flushed.Queued("other").empty());

  view.FlushEach(0, "page", Value::Object({{"act", 3}}));
  Wait(0.1);
  EXPECT_EQ(view.flushed.Queued("page").size(), 1u) << "what was delivered is not delivered again";
}

// Flushes asked for before and during a build come as one, once the page can be seen, merged with any that
// ShowIndexCallBack asks for. So they do when the frame that ends the build is spent and the callbacks wait for the
// next.
TEST_F(ViewTest, ALateBuildDeliversWhatWaitedForItOnceItsNodesExist) {
  // One body serves both view classes: the type travels in an empty std::type_identity argument,
  // because a lambda's template argument cannot be given in a plain call. A failed ASSERT_TRUE
  // leaves just this lambda, and the other combinations still run.
  const auto check = [this]<class Kind>(std::type_identity<Kind>, bool slow_frames, bool flush_on_show) {
    double now = 0;
    Handle slow_clock;
    // Each reading moves this clock on by 3 ms, so the time a frame may spend on building is used
    // up after a few readings. now is declared before the handle so that it outlives the callback
    // that refers to it.
    if (slow_frames) slow_clock = Clock::OverrideHighPrecision([&now] { return now += 0.003; });
    // Record 4 takes several frames.
    Probe<Kind> view({{"probe", 4}, {"probe", 2, {1}}});
    std::vector<std::string> seen_at_flush;
    view.hook = [&](const std::string& what) {
      // Asks from inside the show callback, before the waiting flush has gone out, so c has to
      // join a and b in the same flush1 instead of causing a second one.
      if (what == "show1" && flush_on_show) view.Flush(1, "row", Value::Object({{"c", 3}}));
      if (what == "flush1") seen_at_flush = Texts();
    };
    view.Flush(1, "row", Value::Object({{"a", 1}}));
    view.Open(1);
    view.Flush(1, "row", Value::Object({{"b", 2}}));
    Frame();
    ASSERT_TRUE(view.IsLoading());
    Wait(1);
    EXPECT_EQ(view.TakeJournal(), "open load built1 show1 flush1");
    EXPECT_EQ(view.flushed["row"].ToJson(), flush_on_show ? R"({"a":1,"b":2,"c":3})" : R"({"a":1,"b":2})");
    EXPECT_THAT(seen_at_flush, Has("甲页"));
  };
  for (const bool slow_frames : {false, true}) {
    for (const bool flush_on_show : {false, true}) {
      SCOPED_TRACE(testing::Message() << "slow frames " << slow_frames << ", flush on show " << flush_on_show);
      check(std::type_identity<BaseView>(), slow_frames, flush_on_show);
      check(std::type_identity<XuiBaseView>(), slow_frames, flush_on_show);
    }
  }
}

// Each deed comes one frame into the build, with a flush waiting. Closing lets the build go on, so
// load and built1 still come but nothing is shown. Releasing ends it, so neither comes. The
// destroyed view leaves no journal to compare.
TEST_F(ViewTest, AViewClosedReleasedOrDestroyedBeforeItsBuildEndsGetsNoFlush) {
  using Owner = std::unique_ptr<Probe<BaseView>>;
  const std::pair<const char*, std::function<void(Owner&)>> kDeeds[] = {
      {"open close load built1", [](Owner& view) { view->Close(); }},
      {"open release", [](Owner& view) { view->Release(); }},
      {"", [](Owner& view) { view.reset(); }},
  };
  for (const auto& [journal, deed] : kDeeds) {
    SCOPED_TRACE(journal);
    Owner view = std::make_unique<Probe<BaseView>>(kTwoPages);
    view->Flush(1);
    view->Open(1);
    Frame();
    ASSERT_TRUE(view->IsLoading());
    deed(view);
    Wait(1);
    if (view) {
      EXPECT_EQ(view->TakeJournal(), journal);
    }
  }
}

// Runs 2 loading modes, 7 moments and 4 deeds, 56 views in all. At "open" the view may even be
// destroyed inside its own Open call. What is checked at the end is that the UI node has as many
// children as before the first run.
TEST_F(ViewTest, AnyCallbackMayCloseReleaseOrDestroyTheView) {
  using Owner = std::unique_ptr<Probe<BaseView>>;
  const std::function<void(Owner&)> kDeeds[] = {
      [](Owner& view) { view->Close(); },
      [](Owner& view) { view->Release(); },
      [](Owner& view) { view->Release(), view->Open(2); },
      [](Owner& view) { view.reset(); },
  };
  const size_t layers = HandleRenderUnit().GetUiNode()->getChildrenCount();
  for (const bool async : {false, true}) {
    for (const char* moment : {"open", "load", "built1", "show1", "flush0", "close", "release"}) {
      for (const auto& deed : kDeeds) {
        Owner view = std::make_unique<Probe<BaseView>>(kTwoPages);
        view->is_async_load_ = async;
        view->hook = [&](const std::string& what) {
          if (what != moment) return;
          view->hook = nullptr;
          deed(view);
        };
        view->Open(1);
        Wait(0.1);
        // The deed may have destroyed the view through its owner, so the pointer is tested again
        // before each further step. The steps exist to reach the later moments: flush0, close and
        // release.
        if (view) view->Flush();
        Frame();
        if (view) view->Close();
        if (view) view->Release();
        Frame();
      }
    }
  }
  EXPECT_EQ(HandleRenderUnit().GetUiNode()->getChildrenCount(), layers);
}

// One frame is not enough for this record, so the release falls into the first build and the
// journal has no load for it. The second build starts over and ends in its third frame, where
// load, built0 and show0 come together.
TEST_F(ViewTest, ALargeLayoutIsSpreadOverFramesAndMayBeReleasedMidway) {
  Probe<BaseView> view({{"probe", 4}});
  view.Open();
  Frame();
  view.Release();
  view.Open();
  Frame();
  Frame();
  EXPECT_TRUE(view.IsLoading());
  Frame();
  EXPECT_EQ(view.TakeJournal(), "open release open load built0 show0");
}

// While a large layout is still being built over frames, what is built of it is seen; an entry built hidden is not.
TEST_F(ViewTest, AnEntryShowsAsItIsBuiltUnlessItIsBuiltHidden) {
  Probe<BaseView> view({{"probe", 2, {0}, false}, {"probe", 4}});
  view.Open();
  Frame();
  Frame();
  ASSERT_TRUE(view.IsLoading());
  std::vector<std::pair<std::string, bool>> built;
  for (const NodePtr& child : view.GetRootNode()->getChildren()) {
    // The entry of record 2 has a text as its root and the other entry has not, so the cast tells
    // them apart without names.
    const auto* text = dynamic_cast<const XText*>(child.get());
    built.emplace_back(text ? text->getString() : "layout", child->isVisible());
  }
  EXPECT_THAT(built, ElementsAre(std::pair("甲页", false), std::pair("layout", true)));
  Wait(1);
  ASSERT_FALSE(view.IsLoading());
  EXPECT_FALSE(view.GetRootNode()->getChildren().front()->isVisible()) << "it stays hidden once all are built";
}

TEST_F(ViewTest, AClickOutsideClosesAndOneInsideDoesNot) {
  Probe<BaseView> view(kTwoPages);
  view.SetIsAnyClickClose(true);
  view.Open();
  Wait(1);
  Tap("panel");
  EXPECT_TRUE(view.IsOpen());
  Tap(Vec2(20, 20));
  EXPECT_FALSE(view.IsOpen());
}

// A tap on the view's panel away from its widgets, and one far outside it, with a layer below that counts taps.
TEST_F(ViewTest, TheLayersOfAViewTakeTheTouchesThatItsSettingsSay) {
  struct Case {
    const char* name;
    bool modal, closes, penetrates;
    std::optional<int> opacity;
    bool layer;                // a full-screen layer behind the view
    std::optional<int> shade;  // its darkness, if it is dark
    bool inside_passes, outside_passes, outside_closes;
  };
  // A plain view lets through taps beside it, and a penetrable one those on its panel too. Being
  // modal, or closing on an outside click, puts a full-screen layer behind the view that stops
  // both. The modal layer's opacity is 100 unless SetBgOpacity gives another, as with 40.
  const Case kCases[] = {
      {"plain", false, false, false, {}, false, {}, false, true, false},
      {"penetrable", false, false, true, {}, false, {}, true, true, false},
      {"modal", true, false, false, {}, true, 100, false, false, false},
      {"modal and lighter", true, false, false, 40, true, 40, false, false, false},
      {"closes on a click outside", false, true, false, {}, true, {}, false, false, true},
  };
  const Size screen = HandleRenderUnit().GetSize();
  int taps_below = 0;
  const auto below = XUI::CreateLayout(screen.Center(), screen);
  below->setTouchEnabled(true);
  XUI::AddClickEventListener(below, [&] { ++taps_below; });
  HandleRenderUnit().AddUi(below, 1, 1);

  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Window view(kTwoPages);
    view.SetModal(c.modal);
    view.SetIsAnyClickClose(c.closes);
    view.can_penetrate_ = c.penetrates;
    if (c.opacity) view.SetBgOpacity(*c.opacity);
    view.Open();
    Wait(1);
    // Where there is a full-screen layer it is the outermost node and the window's root lies
    // inside it; without one, both calls return the same node.
    const auto outermost = view.GetRealRootNode();
    EXPECT_EQ(outermost != view.GetRootNode(), c.layer);
    if (c.shade) {
      EXPECT_EQ(outermost->getBackGroundColorOpacity(), *c.shade);
    }

    taps_below = 0;
    Tap(view.GetRootNode()->convertToWorldSpace({70, 226}));
    EXPECT_EQ(taps_below, c.inside_passes ? 1 : 0);
    EXPECT_TRUE(view.IsOpen());
    Wait(1);
    taps_below = 0;
    Tap(Vec2(20, 20));
    EXPECT_EQ(taps_below, c.outside_passes ? 1 : 0);
    EXPECT_EQ(view.IsOpen(), !c.outside_closes);
    Wait(1);
  }
  // The scene holds this layer, and its listener refers to the local taps_below, so it has to
  // leave before the counter goes out of scope.
  below->removeFromParent();
}

// Only CloseDestroy releases, after the cache time; the manager releases one view a frame.
TEST_F(ViewTest, AClosedViewIsReleasedByItsModeAfterItsCacheTime) {
  Window kept(kTwoPages);
  kept.close_mode_ = CloseMode::CloseVisible;
  Window first(kTwoPages), second(kTwoPages);
  for (Window* view : {&kept, &first, &second}) {
    // With the same cache time and the same closing frame, first and second fall due together,
    // which is what makes the limit of one release a frame visible. kept differs from them in its
    // close mode alone.
    view->view_cache_time_ = ViewCacheTime::LEAST;
    view->Open();
  }
  Wait(1);
  for (Window* view : {&kept, &first, &second}) view->Close();
  Wait(ViewCacheTime::LEAST - 0.1);
  EXPECT_TRUE(first.IsLoaded() && second.IsLoaded());
  ASSERT_TRUE(RunUntil([&] { return !first.IsLoaded() || !second.IsLoaded(); }, 1));
  EXPECT_NE(first.IsLoaded(), second.IsLoaded()) << "one a frame";
  Frame();
  EXPECT_FALSE(first.IsLoaded() || second.IsLoaded());
  EXPECT_EQ(first.TakeJournal(), "open load built0 show0 close release");

  Wait(ViewCacheTime::MOST);
  EXPECT_TRUE(kept.IsLoaded());
  EXPECT_EQ(kept.TakeJournal(), "open load built0 show0 close");
}

TEST_F(ViewTest, BrokenLayoutsAndMissingNodesAreReportedAndHarmless) {
  WriteLayout("broken", R"({"1": {"t": "layout", "children": [{"t": "text", "n": "lbl", "colour": "ffffff"}]}})");
  const ExpectedError bad_key("(node \"lbl\") has the unknown key \"colour\"");
  const ExpectedError no_file("LoadUiConfig fail 1:broken");
  const ExpectedError no_node("probe:1 broken:1 has no \"lbl\"");
  Probe<BaseView> view({{"probe", 1}, {"broken", 1}});
  // A name that is missing before the build is no error, so the count of 1 below belongs to the
  // SetText that comes after it.
  view.SetText("lbl", "not built yet, so not an error");
  view.Open();
  Wait(1);
  view.SetText("lbl", "x");
  EXPECT_EQ(no_node.count(), 1);
  EXPECT_TRUE(Find("btn_ok"));

  const ExpectedError no_tree("has no tabs");
  Probe<BaseView> loose({});
  loose.Frame({"A", "B"});
  EXPECT_EQ(no_tree.count(), 1);
}

// Built at once, a pop-up is loaded, shown and given its waiting flush1 before open is reported;
// built over frames, it reports open first. The second Open finds the page up and builds nothing
// again.
TEST_F(ViewTest, APopUpDeliversWaitingFlushesAndCoversAPageThatIsNotOpenYet) {
  Probe<XuiBaseView> view(kTwoPages);
  view.is_async_load_ = false;
  view.Flush(1);
  view.Open(1);
  view.Open(1);
  view.FlushNow();
  EXPECT_EQ(view.TakeJournal(), "load built1 show1 flush1 open flush0");

  // Set for index 2 while 1 is up, so no block exists until the page changes. The four numbers are
  // an offset from the window's centre and a size: (690 + 10, 384 - 20) is (700, 364), and taking
  // off half of 300 by 200 gives the corner (550, 264).
  view.SetFunOpenBlockLayer(2, true, {.other_param = "xywh=10,-20,300,200#", .circle = 2, .level = 80});
  EXPECT_FALSE(Find("layout_block"));
  view.ChangeToIndex(2);
  ASSERT_TRUE(Find("layout_block"));
  EXPECT_EQ(Find("layout_block")->getWorldBoundingBox(), Rect(550, 264, 300, 200));
  Shot("block_layer");

  view.Close();
  view.TakeJournal();
  view.Open(2);
  EXPECT_EQ(view.TakeJournal(), "show2 open");
}

// A placeholder makes no widget and its children are not built, but it counts in its siblings' order. The HUD's
// form builds at once into a part's layer; ParsePh only reads the placeholders.
TEST_F(ViewTest, APlaceholderBuildsNothingAndCountsInItsSiblingsOrder) {
  WriteLayout("gen", R"({"1": {"t": "layout", "n": "root", "x": 10, "y": 20, "w": 100, "h": 50, "children": [
    {"t": "ph", "n": "ph_a", "x": 1, "y": 2, "w": 3, "h": 4, "children": [{"t": "img", "n": "under_ph"}]},
    {"t": "img", "n": "pic", "p": "common/btn_103"},
    {"t": "text", "n": "lbl", "w": 50, "h": 20, "txt": "字"}]}})");
  const LayoutPtr record = LoadLayout("gen", 1);
  ASSERT_TRUE(record);
  UiNodes names;
  const NodePtr layer = HandleRenderUnit().AddUi(Node::create(), 100);
  // The root's position is its middle: x is 10 plus half of 100, which is 60, and y is 20 plus
  // half of 50, which is 45. Among its children ph_a takes place 1 without a node, so pic lies at
  // 2 and lbl at 3.
  const NodePtr root = XUI::AddPraseUiInMainuiMultiLayout(layer, record, names);
  EXPECT_EQ(root->getParent(), layer.get());
  EXPECT_EQ(root->getLocalZOrder(), 999);
  EXPECT_EQ(root->getPosition(), Vec2(60, 45));
  EXPECT_EQ(names.FindNode("pic")->getLocalZOrder(), 2);
  EXPECT_EQ(names.FindNode("lbl")->getLocalZOrder(), 3);
  EXPECT_FALSE(names.FindNode("under_ph"));
  ASSERT_TRUE(names.FindPh("ph_a"));
  EXPECT_EQ(names.FindPh("ph_a")->w, 3);

  UiNodes placeholders;
  XUI::ParsePh(*record, placeholders);
  EXPECT_TRUE(placeholders.FindPh("ph_a"));
  EXPECT_FALSE(placeholders.FindNode("pic"));
}

// Opens up the setting that decides what Open does to a view that is already open; with OpenToggle
// it closes it.
class Popup : public Probe<XuiBaseView> {
 public:
  using Probe::Probe;
  using XuiBaseView::open_mode_;
};

// A pop-up built over frames gets the refresh that waited for its page in the call that ends the build. Its entries
// lie in the order of its list, whatever z-order they name.
TEST_F(ViewTest, APopUpKeepsItsNameTogglesAndGetsItsWaitingFlushAsItsBuildEnds) {
  std::string name = "NumKeypad";
  Popup view({{"probe", 1}, {"probe", 2, {1}, true, 99}}, name);
  EXPECT_EQ(view.GetViewName(), "NumKeypad");
  view.open_mode_ = OpenMode::OpenToggle;
  double shown_at = 0;
  double flushed_at = -1;
  view.hook = [&](const std::string& what) {
    if (what == "show1") shown_at = NOW_TIME;
    if (what == "flush1") flushed_at = NOW_TIME;
  };
  view.Open(1);
  view.Flush(1, "row");
  Wait(1);
  EXPECT_EQ(view.TakeJournal(), "open load built1 show1 flush1");
  EXPECT_EQ(flushed_at, shown_at);
  EXPECT_EQ(view.GetView(1)->getLocalZOrder(), 2);
  view.Open();
  EXPECT_EQ(view.TakeJournal(), "close");
  EXPECT_FALSE(view.IsOpen());
}

// Unlike most modules, a second view manager takes over from the first, and leaves none behind when it goes.
TEST(ViewManagerTest, ASecondManagerTakesOver) {
  const CoreServices core;
  const ViewManager first;
  {
    const ExpectedError twice("[ViewManager]:Attempt to create singleton twice!");
    const ViewManager second;
    EXPECT_EQ(&ViewManager::Instance(), &second);
  }
  // The first manager is still alive here, so a null result shows that the second one's end clears
  // the instance and does not hand it back.
  EXPECT_EQ(ViewManager::Find(), nullptr);
}

class ViewTreeTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Grown asks for role level 50 and carries its own tip. Win opens page A by default and closes
    // Side when it closes itself. While both windows are open, Win moves by -100 and Side by 100.
    // When Club#Hall is refused, Club's fallback leads to Club#Join.
    Declare(R"({
      "views": {
        "Win": {"default_child": "A", "offsets": [{"with": "Side", "by": [-100, 0]}],
                "relations": [{"when_open": false, "view": "Side", "open": false}]},
        "Win#A": {}, "Win#B": {"v_open_cond": "Grown"}, "Win#C": {}, "Win#Unwritten": {}, "Win#D": {}, "Win#D#E": {},
        "Side": {"offsets": [{"with": "Win", "by": [100, 0]}]},
        "Club": {"fallback": "Club#Join"}, "Club#Hall": {"v_open_cond": "Grown"}, "Club#Join": {}},
      "conditions": {"Grown": {"RoleLevel": 50, "Tip": "50级开启"}}})");
  }

  // Keeps the links of Win and Club, so that other open views, Side among them, do not disturb the
  // exact lists that the tests compare.
  static std::vector<std::string> OpenLinks() {
    std::vector<std::string> links = ViewManager::Instance().GetOpenLinks();
    std::erase_if(links, [](const std::string& link) { return !link.starts_with("Win") && !link.starts_with("Club"); });
    return links;
  }
};

TEST_F(ViewTreeTest, PagesFollowTheTreeAndAreReleasedWithTheirWindow) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Win"));
  Probe<SubView> a({{"probe", 2}}, ViewDef("Win#A"));
  Probe<SubView> c({{"probe", 3}}, ViewDef("Win#C"));

  EXPECT_TRUE(ViewDef("Win").Open());
  Wait(1);
  EXPECT_THAT(OpenLinks(), ElementsAre("Win", "Win#A"));
  // C was not opened, yet it is told to close: settling on one page closes its siblings, even
  // those that are not open.
  EXPECT_EQ(c.TakeJournal(), "close");
  EXPECT_EQ(a.GetView()->getLocalZOrder(), 21);
  EXPECT_EQ(ViewManager::Instance().GetUiNode("Win#A", "lbl_a").node, a.GetView());

  ViewDef("Win#C").Open();
  Wait(1);
  EXPECT_THAT(Texts(), AllOf(Has("乙页"), Not(Has("甲页"))));
  // No view is tied to this node, so the window goes to its default page A and does not stay on C.
  ViewDef("Win#Unwritten").Open();
  EXPECT_THAT(OpenLinks(), ElementsAre("Win", "Win#A"));

  ViewManager::Instance().CloseAllView();
  Wait(ViewCacheTime::DEV + 0.1);
  EXPECT_FALSE(window.IsLoaded() || a.IsLoaded() || c.IsLoaded());
  ViewDef("Win#C").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("乙页"));
}

TEST_F(ViewTreeTest, APageMayCloseItsWindowFromAnyCallback) {
  for (const std::string when : {"open", "load", "show0", "close"}) {
    SCOPED_TRACE(when);
    Probe<BaseView> window({{"probe", 1}}, ViewDef("Win"));
    Probe<SubView> page({{"probe", 2}}, ViewDef("Win#A"));
    page.hook = [&](const std::string& what) {
      if (what == when) ViewDef("Win").Close();
    };
    ViewDef("Win").Open();
    Wait(1);
    ViewDef("Win#A").Close();
    EXPECT_FALSE(window.IsOpen() || page.IsOpen());
  }
}

// A view on the tree that closes itself (a button of its own, a timer, a finished action) is closed on the tree: its
// node, the stack of full windows, the hold on the world and whoever asks the node see it closed, and it opens again.
TEST_F(ViewTreeTest, AViewThatClosesItselfIsClosedForEveryoneAndOpensAgain) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Win"));
  Probe<SubView2> page({{"probe", 2}}, ViewDef("Win#A"));
  page.AddViewDef(ViewDef("Win#C"));
  window.SetBackRenderTexture(true);
  // The journal has to end with close, and the first and last find of that word have to be the
  // same place, which means that it occurs once.
  const auto closed_once = [](const std::string& journal) {
    return journal.ends_with("close") && journal.find("close") == journal.rfind("close");
  };

  for (const char* link : {"Win#A", "Win#C"}) {
    SCOPED_TRACE(link);
    ViewDef(link).Open();
    Wait(1);
    page.TakeJournal();
    page.Close();
    EXPECT_FALSE(ViewDef(link).IsOpen());
    EXPECT_EQ(page.TakeJournal(), "close");
    EXPECT_THAT(OpenLinks(), ElementsAre("Win")) << "its window stays open";
    EXPECT_THAT(Texts(), Not(Has("甲页")));
  }

  // At once, while being shown, and again from its own close callback.
  for (const std::string when : {"now", "show0", "close"}) {
    SCOPED_TRACE(when);
    window.hook = [&](const std::string& what) {
      if (what == when) window.Close();
    };
    ViewDef("Win").Open();
    Wait(1);
    // In the show0 round the hook has already closed the window during the wait. In the now round
    // the hook matches no callback, so the close comes from here. In the close round this call
    // sets off the hook, which calls Close again from inside the closing.
    if (when != "show0") window.Close();
    EXPECT_FALSE(ViewDef("Win").IsOpen() || ViewDef("Win#A").IsOpen());
    EXPECT_FALSE(window.IsOpen() || page.IsOpen());
    EXPECT_THAT(OpenLinks(), ElementsAre());
    EXPECT_THAT(ViewManager::Instance().GetViewOpenList(), ElementsAre());
    EXPECT_FALSE(ViewManager::Instance().IsBackRenderHeld());
    const std::string journal = window.TakeJournal();
    EXPECT_TRUE(closed_once(journal)) << journal;
    window.hook = nullptr;

    EXPECT_TRUE(ViewDef("Win").Open());
    Wait(1);
    EXPECT_TRUE(window.IsOpen() && ViewDef("Win").IsOpen());
    EXPECT_THAT(OpenLinks(), ElementsAre("Win", "Win#A"));
    ViewDef("Win").Close();
    window.TakeJournal();
  }
  Wait(ViewCacheTime::DEV + 0.1);
  EXPECT_EQ(window.TakeJournal(), "release") << "its release follows as after any close";
}

TEST_F(ViewTreeTest, OnePageServesSeveralNodesInEitherOrder) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Win"));
  Probe<SubView2> page({{"probe", 2}}, ViewDef("Win#A"));
  page.AddViewDef(ViewDef("Win#C"));
  for (const char* link : {"Win#C", "Win#A", "Win#C"}) {
    ViewDef(link).Open();
    Wait(1);
    EXPECT_EQ(page.GetViewDef()->link, link);
    EXPECT_THAT(Texts(), Has("甲页"));
  }
  ViewDef("Win#C").Close();
  EXPECT_THAT(Texts(), Not(Has("甲页")));
}

TEST_F(ViewTreeTest, APageOfSeveralNodesLiesAtTheDepthOfItsFirstNode) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Win"));
  Probe<SubView> d({{"probe", 3}}, ViewDef("Win#D"));
  Probe<SubView2> page({{"probe", 2}}, ViewDef("Win#A"));
  page.AddViewDef(ViewDef("Win#D#E"));
  // Opening the deepest node opens the chain above it as well. The page serves a node two levels
  // below the window but was made for Win#A, and it gets z-order 21, the same as a page that
  // serves Win#A alone.
  ViewDef("Win#D#E").Open();
  Wait(1);
  EXPECT_THAT(OpenLinks(), ElementsAre("Win", "Win#D", "Win#D#E"));
  EXPECT_EQ(page.GetViewDef()->link, "Win#D#E");
  EXPECT_THAT(Texts(), Has("甲页"));
  EXPECT_EQ(page.GetView()->getLocalZOrder(), 21);
}

TEST_F(ViewTreeTest, AFailingConditionRefusesWithItsTipOrFallsBack) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Win"));
  Probe<BaseView> club({{"probe", 1}}, ViewDef("Club"));
  Probe<SubView> join({{"probe", 2}}, ViewDef("Club#Join"));
  std::vector<std::string> tips;
  const Handle listening = ViewManager::Instance().AddEventListener(
      ViewManager::OPEN_REFUSED, [&](const std::string& tip) { tips.push_back(tip); });
  EXPECT_FALSE(ViewDef("Win#B").Open());
  IS_ON_CROSSSERVER = true;
  EXPECT_FALSE(ViewDef("Win#B").Open());
  EXPECT_FALSE(ViewManager::Instance().OpenViewByStr("Win#Nowhere"));
  EXPECT_FALSE(ViewDef("Side").Open());
  // Four refusals bring two tips, first the text of the Grown condition and then the one for play
  // across servers, so a refusal may come without a tip.
  EXPECT_THAT(tips, ElementsAre("50级开启", "跨服中无法使用该功能"));

  // Hall's condition still fails, but Club names a fallback, so the call returns true and Join is
  // the page that opens.
  EXPECT_TRUE(ViewDef("Club#Hall").Open());
  EXPECT_THAT(OpenLinks(), ElementsAre("Club", "Club#Join"));
}

// A full-screen window hides the one below it while it is on top, and each that comes to the top drops into place.
TEST_F(ViewTreeTest, OnlyTheTopFullWindowIsSeenAndItDropsIntoPlace) {
  Declare(R"({"views": {"Full": {"name": "甲"}, "Other": {"name": "乙"}}})");
  Window full({{"probe", 1}}, ViewDef("Full"));
  Window other({{"probe", 1}}, ViewDef("Other"));
  full.SetBackRenderTexture(true);
  full.root_node_off_pos_ = {30, -20};
  other.SetBackRenderTexture(true);
  other.not_action_ = true;
  const auto dropping = [](Window& view) { return view.GetRootNode()->getNumberOfRunningActions() > 0; };

  ViewDef("Full").Open();
  Frame();
  EXPECT_TRUE(dropping(full));
  Wait(1);
  // A window without an offset rests at (690, 384), and root_node_off_pos_ adds (30, -20). The
  // drop has ended by now, so this is its final place.
  EXPECT_EQ(full.GetRootNode()->getPosition(), Vec2(720, 364));
  EXPECT_EQ(full.GetRootNode()->getOpacity(), 255);

  // The second round opens a window that is on top already, which has to change nothing. The
  // hidden window still counts as open, and not_action_ is why the other one has no running
  // action.
  for (int again = 0; again < 2; ++again) {
    ViewDef("Other").Open();
    Frame();
    EXPECT_FALSE(full.GetRealRootNode()->isVisible());
    EXPECT_TRUE(full.IsOpen());
    EXPECT_TRUE(other.GetRealRootNode()->isVisible());
    EXPECT_FALSE(dropping(other));
  }
  EXPECT_EQ(ViewManager::Instance().GetViewOpenList(), (std::vector<BaseView*>{&full, &other}));

  ViewDef("Full").Open();
  Frame();
  EXPECT_TRUE(full.GetRealRootNode()->isVisible() && !other.GetRealRootNode()->isVisible());
  // Lets the drop of the reopened window finish; an action still running would be taken for a new
  // one below.
  Wait(1);
  ViewDef("Full").Open();
  Frame();
  EXPECT_FALSE(dropping(full)) << "it is on top already";

  ViewDef("Full").Close();
  EXPECT_TRUE(other.GetRealRootNode()->isVisible());
  EXPECT_TRUE(ViewManager::Instance().IsBackRenderHeld());
  ViewDef("Other").Close();
  EXPECT_FALSE(ViewManager::Instance().IsBackRenderHeld());
}

TEST_F(ViewTreeTest, ANodeWithoutANameOrAViewLeavesATraceForDevelopers) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Win"));
  const LogCapture log;
  ViewDef("Win").Open();
  EXPECT_TRUE(log.Contains("屏蔽打印需ViewDef中的name不为空字符串: Win"));
  EXPECT_TRUE(log.Contains("[ViewManager]:not register view Win#Unwritten"));
}

TEST_F(ViewTreeTest, WindowsMakeRoomForEachOtherAndCloseTogether) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Win"));
  Probe<BaseView> side({{"probe", 1}}, ViewDef("Side"));
  ViewDef("Win").Open();
  ViewDef("Side").Open();
  Wait(1);
  // Both windows would rest at x 690, and each moves by the offset it declares for the other's
  // company: 690 - 100 is 590 and 690 + 100 is 790.
  EXPECT_EQ(window.GetRootNode()->getPosition(), Vec2(590, 384));
  EXPECT_EQ(side.GetRootNode()->getPosition(), Vec2(790, 384));
  ViewDef("Win").Close();
  EXPECT_FALSE(side.IsOpen());
}

}  // namespace
}  // namespace tavo
