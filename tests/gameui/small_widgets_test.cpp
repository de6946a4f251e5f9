/*
 * Exercises the kit's smaller widgets on a running screen: buttons and their layouts, pictures,
 * row renders, tabs, badges, number bars and the fight power display. Each test puts its nodes on
 * a fresh top layer, drives them by taps or by setting data, and lets frames pass where the widget
 * works over time. The waits are therefore part of the checks and depend on the widgets' own
 * timing. Some tests also change shared game state, such as the main role's level, because red
 * dots depend on it.
 */
#include <filesystem>
#include <functional>

#include "base/text.h"
#include "core/render_unit.h"
#include "engine/texture_cache.h"
#include "engine/widgets/x_image.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "gameui/layout_record.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "tests/gallery/gallery.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SmallWidgetsTest : public GameTest {
 protected:
  // A new layer above the others at each call, so that nothing laid down earlier covers the widget
  // or takes its taps.
  static NodePtr Top() { return HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX); }
};

TEST_F(SmallWidgetsTest, ASpriteAndAFrameComeFromTheFrameCache) {
  const std::string path = ResPath::GetCommon("btn_small");
  const SpriteFrame frame = XUI::GetSpriteFrame(path);
  ASSERT_TRUE(frame);
  const auto sprite = XUI::CreateSprite(path);
  EXPECT_EQ(sprite->getTexturePath(), path);
  EXPECT_EQ(sprite->getContentSize(), frame.size());
  EXPECT_EQ(sprite->getSpriteFrame().texture, frame.texture);
  // An empty path is no error: there is no frame for it, yet a sprite is still made, with a size
  // of zero.
  EXPECT_FALSE(XUI::GetSpriteFrame(""));
  EXPECT_EQ(XUI::CreateSprite("")->getContentSize(), Size());
}

// A record's button is a plain one, at its picture's own size, whatever size the record gives.
TEST_F(SmallWidgetsTest, ARecordsButtonTakesItsPicturesOwnSize) {
  const std::string path = ResPath::GetCommon("btn_103");
  LayoutRecord record{.type = LayoutType::Button, .x = 300, .y = 200, .w = 300, .h = 90};
  record.pictures = {path, "", ""};
  record.text = "刷新";
  // CreateControl answers the base type for whatever the record describes, so the cast also checks
  // that a button was made.
  const auto button = std::dynamic_pointer_cast<XButton>(XUI::CreateControl(record));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->getContentSize(), XUI::GetSpriteFrame(path).size());
  EXPECT_NE(button->getContentSize(), Size(300, 90));
  EXPECT_EQ(button->getPosition(), Vec2(300, 200));
}

// Since a record's button takes its picture's size, a layout that titles a button names a picture that holds the
// title: a narrow button with a caption in a column, such as the face panel's page buttons, needs a tall picture.
TEST_F(SmallWidgetsTest, EveryShippedLayoutsButtonHoldsItsTitle) {
  // Finds the data beside the executable through its link in /proc, so the test does not depend on
  // the directory that it is started from. A missing folder throws here.
  const auto folder =
      std::filesystem::canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data") / "ui";
  int titled = 0;
  // A std::function, because the lambda has to call itself by name to go down into the children.
  std::function<void(const std::string&, const LayoutRecord&)> walk = [&](const std::string& where,
                                                                          const LayoutRecord& record) {
    if ((record.type == LayoutType::Button || record.type == LayoutType::Toggle) && !record.text.empty()) {
      const auto button = std::dynamic_pointer_cast<XButton>(XUI::CreateControl(record));
      // Leaves this one call of walk when it fails; the caller's loop goes on with the next child.
      ASSERT_TRUE(button) << where << " " << record.name;
      ++titled;
      const Size title = button->getTitleLabel()->getTextSize();
      const Size own = button->getContentSize();
      EXPECT_TRUE(title.width <= own.width && title.height <= own.height)
          << where << " " << record.name << ": a title of " << title.width << " × " << title.height << " on "
          << record.pictures[0] << " of " << own.width << " × " << own.height;
    }
    for (const LayoutPtr& child : record.children) walk(where, *child);
  };
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().stem().string();
    // Each file's name without its extension is the key of its layouts, so a file that does not
    // load as a layout fails the test.
    const auto layouts = ConfigManager::Instance().GetUiConfig<LayoutFile>(name, Lookup::Quiet);
    ASSERT_TRUE(layouts) << name;
    for (const auto& [key, root] : layouts->records) walk(name + " " + std::to_string(key), *root);
  }
  // Guards against passing on nothing, for instance if the folder were empty or the titles were no
  // longer read.
  EXPECT_GT(titled, 500);
}

TEST_F(SmallWidgetsTest, ClicksAreDebouncedAndUntakenTouchesReachTheBus) {
  int clicks = 0;
  int bus_touches = 0;
  // The handle has to be held for as long as the touches are counted.
  const Handle listening = GlobalEventSystem().Bind(LayerEventType::TOUCH_BEGAN, [&] { ++bus_touches; });
  const auto button = Top()->addChild(XUI::CreateLayout({100, 100}, {50, 50}));
  XUI::AddClickEventListener(button, [&] { ++clicks; });
  // The clicks come at about 0, 0.1, 0.2 and 0.5 seconds. Three are taken because the wait runs
  // from the last click that was taken: the one at 0.1 is refused and the one at 0.2 is not. If a
  // refused click started the wait again, two would be left.
  for (const double pause : {0.0, 0.1, 0.1, 0.3}) {
    Wait(pause);
    button->performClick();
  }
  EXPECT_EQ(clicks, 3);

  // Lets the debounce run out first, so that the tap is an ordinary one. The button takes it, and
  // the bus must not hear of it.
  Wait(1);
  Tap(*button);
  EXPECT_EQ(bus_touches, 0);
  // With the layers hidden nothing is left to take the touch, and it falls through to the bus.
  for (const NodePtr& layer : HandleRenderUnit().GetUiNode()->getChildren()) layer->setVisible(false);
  Tap(Vec2(100, 100));
  EXPECT_EQ(bus_touches, 1);
}

// A row of pictures keeps the pictures that it still shows, drops the rest from its end, and starts afresh when
// something else has been put in the rich text.
TEST_F(SmallWidgetsTest, ARowOfPicturesKeepsThePicturesThatItStillShows) {
  const auto rich = Top()->addChild(XUI::CreateRichText({300, 300}));
  // The children are made up when the view is refreshed, so that has to happen before they are
  // read.
  const auto pictures = [&rich] {
    rich->refreshView();
    return rich->getInnerContainer()->getChildren();
  };
  XUI::RichTextFlushImage(rich, {ResPath::GetCommon("num_1"), ResPath::GetCommon("num_2"), ResPath::GetCommon("num_3")});
  const std::vector<NodePtr> three = pictures();
  ASSERT_EQ(three.size(), 3u);
  XUI::RichTextFlushImage(rich, {ResPath::GetCommon("num_1")});
  // Compares the node itself and not its picture: the first one must be the very same node as
  // before.
  EXPECT_THAT(pictures(), ElementsAre(three[0]));
  XUI::RichTextFlushImage(rich, {ResPath::GetCommon("num_5"), ResPath::GetCommon("num_6")});
  ASSERT_EQ(pictures().size(), 2u);
  // The node stays even though its picture changes from num_1 to num_5.
  EXPECT_EQ(pictures()[0], three[0]);

  // The added text breaks the row, so the next flush clears both and leaves its single picture.
  XUI::RichTextAddText(rich, "万");
  XUI::RichTextFlushImage(rich, {ResPath::GetCommon("num_7")});
  EXPECT_EQ(rich->getElementCount(), 1);
  XUI::RichTextFlushImage(rich, {});
  EXPECT_EQ(rich->getElementCount(), 0);

  const auto node = Top()->addChild(Node::create());
  XUI::Align(node, 4, Vec2(10, 20));
  EXPECT_EQ(node->getAnchorPoint(), XUI::TOP_RIGHT);
  EXPECT_EQ(node->getPosition(), Vec2(10, 20));
  XUI::Align(node, 12);
  EXPECT_EQ(node->getAnchorPoint(), XUI::CENTER);
}

// A large picture that code sets is read in the background, so that it holds up no frame: the image keeps its old
// picture meanwhile, one that is loaded already shows at once, and the last call wins.
TEST_F(SmallWidgetsTest, LargePicturesSetFromCodeLoadInTheBackground) {
  TextureCache& cache = TextureCache::getInstance();
  const std::string plain = ResPath::GetCommon("img9_window");
  const std::string painting = ResPath::GetBigPainting("diamond_back_bg1", true);
  const std::string other = ResPath::GetBigPainting("infinite_2", true);
  const auto image = XUI::CreateImageView({100, 100}, plain);
  Top()->addChild(image);
  // The test means nothing if the painting is loaded already, so no test that runs earlier in the
  // process may leave it in the cache.
  ASSERT_FALSE(cache.hasFrame(painting));

  XUI::LoadTextureLater(image, painting);
  // Nothing has changed within the call itself; the new picture appears in a later frame.
  EXPECT_EQ(image->getTexturePath(), plain);
  EXPECT_FALSE(cache.hasFrame(painting));
  Wait(0.3);
  EXPECT_EQ(image->getTexturePath(), painting);
  EXPECT_TRUE(image->hasTexture());

  // The second call finds its picture loaded and shows it at once while the first is still being
  // read. The wait below gives the late one time to arrive, and it must not replace the newer
  // choice.
  XUI::LoadTextureLater(image, other);
  XUI::LoadTextureLater(image, plain);
  EXPECT_EQ(image->getTexturePath(), plain);
  Wait(0.3);
  EXPECT_EQ(image->getTexturePath(), plain);
}

TEST_F(SmallWidgetsTest, SteppedRendersDrawTheirLatestDataTwentyAFrame) {
  // Static, because a member of a local struct cannot use the automatic variables of the function
  // around it.
  static std::vector<int> drawn;
  struct Row : Render<int> {
    void OnFlush(const int& number) override { drawn.push_back(number); }
  };
  Wait(1);
  std::vector<std::unique_ptr<Row>> rows;
  for (int i = 0; i < 31; ++i) {
    rows.push_back(std::make_unique<Row>());
    rows[i]->SetIsUseStepCalc(true);
    // Replaced before a frame has passed, so -1 is never to be drawn and each row counts once.
    rows[i]->SetData(-1);
    rows[i]->SetData(i);
  }
  // Goes while it is still waiting for its turn. Of 31 rows 30 remain, which makes 20 in the first
  // frame and 10 in the second, and the first one drawn is row 1.
  rows[0].reset();
  Frame();
  EXPECT_EQ(drawn.size(), 20u);
  Frame();
  EXPECT_EQ(drawn.size(), 30u);
  EXPECT_EQ(drawn.front(), 1);
}

TEST_F(SmallWidgetsTest, ARenderBuildsItsLayoutOnceAndThenLetsItGo) {
  struct Row : Render<int> {
    int built = 0;
    void CreateChildCallBack() override { ++built; }
    void OnFlush(const int& /*number*/) override {}
  };
  // Builds a row of 200 by 50 with one named child, whose name later tells which record the view
  // was built from.
  auto layout = [](const std::string& child) {
    auto root =
        std::make_shared<LayoutRecord>(LayoutRecord{.type = LayoutType::Layout, .name = "row", .w = 200, .h = 50});
    root->children.push_back(std::make_shared<LayoutRecord>(
        LayoutRecord{.type = LayoutType::Layout, .name = child, .x = 10, .y = 10, .w = 20, .h = 20}));
    return LayoutPtr(root);
  };
  Row row;
  const LayoutPtr first = layout("first");
  row.SetUiConfig(first);
  EXPECT_EQ(row.GetUiConfig(), first);
  // The record sizes the view as soon as it is set, while its children wait for the first flush.
  EXPECT_EQ(row.GetView()->getContentSize(), Size(200, 50));
  EXPECT_FALSE(row.IsUiCreated());

  row.SetData(1);
  EXPECT_TRUE(row.IsUiCreated());
  // The record is let go once it is built, so the row does not keep the layout alive.
  EXPECT_EQ(row.GetUiConfig(), nullptr);
  EXPECT_NE(row.GetView()->findByName("first"), nullptr);

  // A record that comes after the build only sizes the view; no later flush builds it.
  auto late = std::make_shared<LayoutRecord>(*layout("late"));
  late->w = 300;
  row.SetUiConfig(late);
  row.SetData(2);
  EXPECT_EQ(row.GetView()->getContentSize(), Size(300, 50));
  EXPECT_EQ(row.GetUiConfig(), nullptr);
  EXPECT_EQ(row.GetView()->findByName("late"), nullptr);
  EXPECT_EQ(row.built, 1);

  // Without a record the build hook still runs once, at the first flush.
  Row bare;
  EXPECT_EQ(bare.built, 0);
  // Clearing and then setting data are two chances to build, and together they may run the hook
  // once.
  bare.ClearData();
  bare.SetData(3);
  EXPECT_EQ(bare.built, 1);
}

TEST_F(SmallWidgetsTest, TabsSelectOnceRefuseLockAndCloseGaps) {
  Tabbar tabs;
  std::vector<int> selected;
  tabs.CreateWithNameList(Top(), {300, 400}, {"一", "VIP2特权", "三", "四"}, [&](int tab) { selected.push_back(tab); },
                          {.is_vertical = true, .vertical_text = true, .alignment = TabbarAlignment::Center});
  // Vertical text puts each character on a line of its own and leaves a line break at the end. The
  // split goes by characters and not bytes, or the Chinese ones would fall apart.
  EXPECT_EQ(tabs.GetToggle(1)->getTitleText(), "V\nI\nP\n2\n特\n权\n");
  tabs.SetClickItemValidFunc([](int tab) { return tab != 2; });
  // A tab locked in this way calls the handler given here instead of being selected; -3 tells the
  // two apart in the list.
  tabs.SetBtnModalEnabled(3, true, [&] { selected.push_back(-3); });
  // Tab 0 is selected from the start and stays silent, tab 1 reports once for its two taps, tab 2
  // is refused by the function above, and tab 3 runs its lock handler. That leaves 1 and -3.
  for (const int tab : {0, 1, 1, 2, 3}) Tap(*tabs.GetToggle(tab));
  EXPECT_THAT(selected, ElementsAre(1, -3));
  EXPECT_TRUE(tabs.GetToggle(1)->isTogglePressed());
  EXPECT_FALSE(tabs.GetToggle(0)->isTogglePressed() || tabs.GetToggle(2)->isTogglePressed());

  tabs.SetToggleVisible(1, false);
  tabs.SetToggleVisible(2, false);
  // The two tabs that remain close up around the middle of the bar: the first stands at 11, and
  // the top of the last lies at -11.
  EXPECT_EQ(tabs.GetToggle(0)->getPositionY(), 11);
  EXPECT_EQ(tabs.GetToggle(3)->getBoundingBox().Top(), -11);

  // An empty list takes the selection away too, so no index to a tab that is gone remains.
  tabs.SetNameList({});
  EXPECT_EQ(tabs.GetCurSelectIndex(), RadioButton::kNone);
  EXPECT_TRUE(tabs.IsAllInvisible());

  // A bar's delete handlers run when it goes, but not one that was taken back.
  int deleted = 0;
  auto bar = std::make_unique<Tabbar>();
  bar->CreateWithNameList(Top(), {300, 100}, {"一"}, {});
  bar->RegisterDeleteHandler([&] { ++deleted; });
  // Registered and taken back in one line. Its 10 would show in the count as 11 if it still ran.
  bar->UnRegisterDeleteHandler(bar->RegisterDeleteHandler([&] { deleted += 10; }));
  bar.reset();
  EXPECT_EQ(deleted, 1);
}

TEST_F(SmallWidgetsTest, ALongCaptionIsSetSmallerToKeepClearOfItsTabsEdges) {
  Tabbar tabs;
  tabs.CreateWithNameList(Top(), {1195, 628}, {"角色", "材料副本", "对方左手特戒"}, {},
                          {.is_vertical = true, .path = ResPath::GetCommon("toggle_110"), .font_size = 25});
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const XButton& tab = *tabs.GetToggle(i);
    // At least 36 of the tab's width has to stay free beside the caption.
    EXPECT_LE(tab.getTitleLabel()->getTextSize().width, tab.getContentSize().width - 36);
  }
  EXPECT_EQ(tabs.GetToggle(0)->getTitleLabel()->getFontSize(), 25) << "a short caption keeps its size";
  EXPECT_LT(tabs.GetToggle(1)->getTitleLabel()->getFontSize(), 25);
  // A short caption has to return to 25, so the fitting must start from the size asked for and not
  // from the reduced one.
  tabs.SetNameByIndex(1, "角色");
  EXPECT_EQ(tabs.GetToggle(1)->getTitleLabel()->getFontSize(), 25) << "a caption set anew starts from the size again";
}

TEST_F(SmallWidgetsTest, AGroupEndsAtItsFirstGapAndIsFilledOnce) {
  const NodePtr top = Top();
  const auto toggle = [&](float x) {
    const auto [normal, selected] = Tabbar::GetPath(ResPath::GetCommon("toggle_100"));
    const auto button = top->addChild(XButton::create(normal, selected));
    button->setPosition(x, 300);
    return button;
  };
  const auto first = toggle(100), second = toggle(300), after_gap = toggle(500);
  RadioButton group;
  std::vector<int> selected;
  group.SetSelectCallback([&](int position) { selected.push_back(position); });
  // The group ends at the null, so the toggle after it is left out although it is on the screen.
  group.SetToggleList({first, second, nullptr, after_gap});
  // Ignored, because the group has its toggles already. Adding a null toggle changes nothing
  // either, which leaves the count at 2.
  group.SetToggleList({after_gap});
  group.AddToggle(nullptr);
  EXPECT_EQ(group.GetCount(), 2);
  EXPECT_EQ(group.GetSelectIndex(), 0);

  // The toggle outside the group reports nothing, and the second tap on the same toggle is silent.
  // The first toggle was selected when the group was filled, and that made no callback either.
  for (const auto& button : {after_gap, second, second}) Tap(*button);
  EXPECT_THAT(selected, ElementsAre(1));
  EXPECT_TRUE(second->isTogglePressed());
  EXPECT_FALSE(first->isTogglePressed() || after_gap->isTogglePressed());
}

// A red dot or a count overhangs its tab's top right corner: it is drawn over the next tab of a row and over the tab
// above in a column, whichever of them is marked too, and no plain tab is drawn over a marked one.
TEST_F(SmallWidgetsTest, ATabsMarkIsDrawnOverTheTabsThatItOverhangs) {
  // One above the limit, since at the limit itself red dots are still held back.
  GameVoManager::Instance().GetMainRoleVo().attr.Set(OBJ_ATTR::CREATURE_LEVEL, RemindLimitAll + 1);
  const auto drawn_after = [](const Tabbar& tabs, int one, int other) {
    // Later children are drawn over earlier ones, so the place in the parent's list tells which of
    // two tabs lies on top.
    const std::vector<NodePtr> order = tabs.GetToggle(0)->getParent()->getChildren();
    const auto place = [&](int tab) { return std::ranges::find(order, tabs.GetToggle(tab)) - order.begin(); };
    return place(one) > place(other);
  };
  Tabbar row;
  // No space between the tabs, so a mark that overhangs its corner really reaches the next one.
  row.CreateWithNameList(Top(), {100, 600}, {"一", "二", "三", "四"}, {}, {.space_interval = 0});
  row.SetRemindByIndex(1, true, Vec2{110, 35});
  EXPECT_TRUE(drawn_after(row, 1, 2)) << "the dot lies on the next tab";
  EXPECT_TRUE(drawn_after(row, 1, 0) && drawn_after(row, 1, 3)) << "over the plain tabs";
  // Now both neighbours are marked, and the left one has to win because its mark reaches to the
  // right.
  row.SetRemindByIndex(0, true);
  EXPECT_TRUE(drawn_after(row, 0, 1)) << "the first dot lies on the marked second tab";
  EXPECT_TRUE(drawn_after(row, 1, 2));
  // A count lifts its tab just as a dot does: the order from the top is now 0, 1, 2, 3.
  row.SetRemindNumByIndex(2, 3);
  EXPECT_TRUE(drawn_after(row, 1, 2) && drawn_after(row, 2, 3));
  row.SetRemindByIndex(1, false);
  // A count of zero takes the mark away, and with it the raised place.
  row.SetRemindNumByIndex(2, 0);
  EXPECT_TRUE(drawn_after(row, 0, 1) && drawn_after(row, 0, 2));
  EXPECT_TRUE(drawn_after(row, 2, 1) && drawn_after(row, 3, 2)) << "unmarked tabs are drawn in their order again";

  Tabbar column;
  column.CreateWithNameList(Top(), {400, 600}, {"一", "二", "三"}, {}, {.is_vertical = true});
  // With the first two marked the order is the reverse of a row's: the lower tab covers the upper
  // one, and both cover the plain third.
  column.SetRemindByIndex(0, true);
  column.SetRemindByIndex(1, true);
  EXPECT_TRUE(drawn_after(column, 1, 0)) << "a column's dot lies on the tab above";
  EXPECT_TRUE(drawn_after(column, 0, 2));
}

TEST_F(SmallWidgetsTest, BadgesCapAtNinetyNineAndDotsWaitForTheRemindLevel) {
  Tabbar tabs;
  tabs.CreateWithNameList(Top(), {100, 600}, {"一", "二", "三"}, {});
  // Gathers the marks on a tab: pictures whose names start with "remind", then texts other than
  // the tab's title. Pictures come before texts, which fixes the order expected below.
  const auto badges = [&](int tab) {
    std::vector<std::string> shown;
    for (std::string& picture : ShownPictures(*tabs.GetToggle(tab)))
      if (picture.starts_with("remind")) shown.push_back(std::move(picture));
    for (std::string& text : ShownTexts(*tabs.GetToggle(tab)))
      if (text != tabs.GetToggle(tab)->getTitleText()) shown.push_back(std::move(text));
    return shown;
  };
  AttrSet& attr = GameVoManager::Instance().GetMainRoleVo().attr;
  // Exactly at the limit no dot shows; the level has to be above it.
  attr.Set(OBJ_ATTR::CREATURE_LEVEL, RemindLimitAll);
  tabs.SetRemindByIndex(0, true);
  EXPECT_THAT(badges(0), IsEmpty()) << "too young for red dots";
  attr.Set(OBJ_ATTR::CREATURE_LEVEL, RemindLimitAll + 1);
  tabs.SetRemindByIndex(0, true);
  EXPECT_THAT(badges(0), ElementsAre("remind_flag"));
  tabs.SetRemindByIndex(0, false);
  EXPECT_THAT(badges(0), IsEmpty());

  // Counts above 99 are shown as 99, with no sign that there are more.
  tabs.SetRemindNumByIndex(1, 150);
  EXPECT_THAT(badges(1), ElementsAre("remind_bg_1", "99"));
  tabs.SetRemindNumByIndex(1, 0);
  EXPECT_THAT(badges(1), IsEmpty());

  const auto [normal, selected] = Tabbar::GetPath(ResPath::GetCommon("toggle_100"));
  const auto toggle = Top()->addChild(XButton::create(normal, selected));
  RadioButton group;
  group.SetToggleList({toggle});
  // The plate depends on the number of digits: 9 has the plain one, while 10 needs the second.
  for (const auto& [count, plate] : {std::pair(9, "remind_bg"), std::pair(10, "remind_bg2")}) {
    group.SetRemindNum(0, count);
    EXPECT_THAT(ShownPictures(*toggle), testing::Contains(plate).Times(1));
    EXPECT_THAT(ShownTexts(*toggle), testing::Contains(std::to_string(count)));
  }
  group.SetRemindNum(0, 0);
  EXPECT_THAT(ShownTexts(*toggle), IsEmpty());
}

TEST_F(SmallWidgetsTest, FightPowerCountsUpAndEndsOnTheLastValueGiven) {
  FightPowerView power;
  power.Create(Top(), {300, 300});
  const auto shown = [&] { return power.GetNumBar().GetNumber(); };
  // The first number has nothing to count up from, so it shows at once even though a rise is asked
  // for.
  power.SetNumber(10, true);
  EXPECT_EQ(shown(), 10);

  struct Case {
    int64_t meanwhile;
    bool animate;
  };
  // The value given during the rise may be set without animation, may lie below the rise's goal or
  // may lie above it. In each case the running rise goes on undisturbed.
  for (const auto [meanwhile, animate] : {Case{500, false}, Case{20, true}, Case{900, true}}) {
    // Set without animation, which puts the display back to 10 at once for the next case.
    power.SetNumber(10);
    power.SetNumber(110, true);
    power.SetNumber(meanwhile, animate);
    Wait(2);
    // The total holds still for the first two seconds. A second later it is halfway, 10 + 100 / 2
    // = 60, and it ends on the value given last and not on 110.
    EXPECT_EQ(shown(), 10);
    Wait(1);
    EXPECT_EQ(shown(), 60);
    Wait(6.1);
    EXPECT_EQ(shown(), meanwhile);
  }
}

TEST_F(SmallWidgetsTest, ARiseThatWouldPassItsHoldersRightEdgeStandsOverTheTotal) {
  // The total stands at 300 in both holders, so the wide one leaves 600 to its right and the
  // narrow one 100, which is too little for the gain.
  for (const float width : {900.f, 400.f}) {
    SCOPED_TRACE(width);
    const auto holder = Top()->addChild(XUI::CreateLayout({width / 2, 300}, {width, 100}));
    FightPowerView power;
    power.Create(holder, {300, 50});
    power.SetNumber(123456);
    power.SetNumber(130000, true);
    Wait(0.5);
    const Rect total = power.GetNumBar().GetNumberBar()->getWorldBoundingBox();
    const Rect gain = power.GetGainBar().GetNumberBar()->getWorldBoundingBox();
    // Without this a gain that is not drawn yet would pass the check of the right edge.
    ASSERT_GT(gain.width, 0);
    EXPECT_LE(gain.Right(), holder->getWorldBoundingBox().Right());
    if (width > 800) {
      EXPECT_NEAR(gain.y, total.y, 1) << "beside the total where there is room";
      // The row of digits ends short of its last digit by the space between digits, which is negative.
      const float last_digit = power.GetView()->convertToWorldSpace({power.GetNumBar().GetDrawnRight(), 0}).x;
      EXPECT_GE(power.GetUpArrow()->getWorldBoundingBox().x, last_digit + 3) << "the arrow stands clear of the total";
    } else {
      EXPECT_GT(gain.y, total.Top() - 1) << "over the total where there is none";
    }
    power.StopAnimation();
  }
}

TEST_F(SmallWidgetsTest, ANumberBarTakesItsRootFromAPictureOrAsItStands) {
  NumberBar digits;
  // The root is a picture's path, and the digit goes in before its extension: "num_1_" gives
  // "num_1_0".
  digits.Create({200, 30}, {200, 40}, ResPath::GetCommon("num_1_"));
  Top()->addChild(digits.GetView());
  digits.SetHasPlus(true);
  digits.SetNumber(0);
  EXPECT_THAT(ShownPictures(*digits.GetView()), ElementsAre("num_1_plus", "num_1_0"));
  // This setter takes the root as it stands, so the extension has to be cut off beforehand.
  digits.SetRootPathEx(ReplaceAll(ResPath::GetCommon("num_3_"), ".png", ""));
  digits.SetHasMinus(false);
  // The plus is still switched on but does not go with a negative number, and with the minus off
  // the digits stand alone.
  digits.SetNumber(-58);
  EXPECT_THAT(ShownPictures(*digits.GetView()), ElementsAre("num_3_5", "num_3_8"));
}

// The words about a figure follow its digits, however many there are, in a scaled bar too: "仅需6元", "仅需648元".
TEST_F(SmallWidgetsTest, TheWordsAboutAFigureStandBesideItsDigits) {
  const auto holder = Top()->addChild(XUI::CreateLayout({400, 300}, {600, 100}));
  NumberBar digits;
  digits.Create({200, 30}, {200, 40}, ResPath::GetCommon("num_1_"));
  digits.SetGravity(NumberBarGravity::Center);
  holder->addChild(digits.GetView());
  // Its right alignment lets the words end at the right edge of their box, so that edge can be
  // checked against the digits. The text after them is aligned left for the same reason.
  const auto before = holder->addChild(XUI::CreateText({0, 70}, {160, 40}, TextHAlignment::Right, "仅需", 26));
  const auto after = holder->addChild(XUI::CreateText({450, 70}, {60, 40}, TextHAlignment::Left, "元", 26));
  // The gap of 5 is checked on the screen at both scales, so it must not grow with the bar's 1.6.
  for (const float scale : {1.f, 1.6f}) {
    digits.SetScale(scale);
    for (const int64_t price : {6, 648}) {
      SCOPED_TRACE(std::to_string(price) + " at " + std::to_string(scale));
      digits.SetNumber(price);
      PlaceBesideDigits(digits, before, after, 5);
      const Rect drawn = digits.GetNumberBar()->getWorldBoundingBox();
      EXPECT_NEAR(before->getWorldBoundingBox().Right(), drawn.x - 5, 0.5);
      EXPECT_NEAR(after->getWorldBoundingBox().x, drawn.Right() + 5, 0.5);
    }
  }
}

GALLERY(TabsAndNumbers) {
  Keep<Tabbar>().CreateWithNameList(Stage(), {60, 600}, {"常用", "装备", "道具"}, {});
  Keep<Tabbar>().SetRemindNumByIndex(1, 150);
  // Four whole tabs of 54 with gaps of 16: the least scroll that shows a tab then moves by whole tabs. The column's
  // tabs are those of the game's columns, whose chosen one is lit.
  const auto scroll = Stage()->addChild(XUI::CreateScrollView({130, 392}, {140, 264}));
  // 4 x 54 + 3 x 16 makes the 264 of the view's height, and six captions leave two tabs to scroll
  // to.
  Keep<ScrollTabbar>().CreateWithNameList(
      scroll, {}, {"每日", "每周", "限时", "节日", "开服", "合服"}, {},
      {.is_vertical = true, .path = ResPath::GetCommon("toggle_110"), .font_size = 23, .space_interval = 16});
  Keep<NumberBar>().Create({300, 480}, {}, ResPath::GetCommon("num_1_"));
  Keep<NumberBar>().SetNumber(-1234567890);
  Stage()->addChild(Keep<NumberBar>().GetView());
  Keep<FightPowerView>().Create(Stage(), {450, 350});
  // Sets the start without animation, so the next call has a rise of 3800 to show.
  Keep<FightPowerView>().SetNumber(12000);
  Keep<FightPowerView>().SetNumber(15800, true);
}

}  // namespace
}  // namespace tavo
