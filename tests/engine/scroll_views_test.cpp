/*
 * Drives scroll views, lists and page views with simulated touches, wheel turns and passing time,
 * then reads back where their content came to rest. The inner position is the offset of the
 * content's lower left corner: y is 0 at the bottom and view height minus content height at the
 * top, so a 2000 tall content starts at -1800. The fixture is itself the test engine, so tests
 * call its input and waiting methods directly. Lists are given a frame to stack their items before
 * touches are aimed at them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_page_view.h"
#include "engine/widgets/x_slider.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Every view here is 200 by 200, in the corner of the screen.
class ScrollViews : public testing::Test, protected TestEngine {
 protected:
  template <class T>
  static std::shared_ptr<T> Sized(std::shared_ptr<T> view) {
    view->setContentWH(200, 200);
    return view;
  }

  // Rows are 100 by 50, narrower than the view, which leaves room beside them to tap. More than
  // four rows are needed before the list can scroll.
  static std::shared_ptr<XListView> ListOf(int rows) {
    auto list = Sized(XListView::create());
    for (int i = 0; i < rows; ++i) list->pushBackItem(XLayout::create(100, 50));
    return list;
  }

  std::shared_ptr<XScrollView> AddTallView() {
    auto view = Add(Sized(XScrollView::create()));
    view->setInnerContainerSize({200, 2000});
    return view;
  }

  // Rests before it lets go, so that nothing glides on.
  void DragSlowly(Vec2 from, Vec2 to) {
    input().touchBegan(7, from);
    // The last step lands exactly on the end point, so the content is dragged the full distance.
    for (int i = 1; i <= 10; ++i) input().touchMoved(7, from + (to - from) * (i / 10.0));
    Wait(0.5);
    input().touchEnded(7, to);
    // Gives a page view time to finish snapping before its position is checked.
    Wait(1);
  }

  int clicks = 0;
};

TEST_F(ScrollViews, ADragCancelsTheClickAndEveryMoveIsReported) {
  const auto view = AddTallView();
  EXPECT_EQ(view->getInnerPosition(), Vec2(0, -1800));
  const auto button = view->addChild(XButton::create("b.png"));
  // Inner y 1900 with the content at -1800 is screen y 100, right under the touches that follow.
  button->setPosition(100, 1900);
  button->addClickEventListener([&] { ++clicks; });
  float moved = 0;
  view->addScrollEventListener([&](XScrollView&, ScrollEventType, float, float dy) { moved += dy; });

  // A move of (3, 4) is 5 long and still counts as a click.
  DragSlowly({100, 100}, {103, 104});
  EXPECT_EQ(clicks, 1);
  DragSlowly({100, 100}, {120, 160});
  EXPECT_EQ(clicks, 1);
  // The sideways 20 is dropped because the content is no wider than the view, while the full 60
  // upwards counts, including the part before the drag was recognised.
  EXPECT_EQ(view->getInnerPosition().x, 0);
  EXPECT_NEAR(view->getInnerPosition().y, -1740, 0.01);

  // One wheel step of -1 moves the content by 60, from -1740 to -1680.
  input().wheel({100, 100}, {0, -1});
  EXPECT_NEAR(view->getInnerPosition().y, -1680, 0.01);
  // 500 lies past the bottom, so the scroll ends at 0.
  view->scrollToPositionY(500, 0.3f, true);
  Wait(0.4);
  EXPECT_EQ(view->getInnerPosition(), Vec2(0, 0));
  // Drag, wheel and animated scroll together cover 60 + 60 + 1680, and the listener must have
  // heard all of it.
  EXPECT_NEAR(moved, 1800, 0.1);
}

TEST_F(ScrollViews, AFlickGlidesOnUntilItIsCaught) {
  const auto view = AddTallView();
  // The cover fills the whole content, so each touch lands on something clickable and a stray
  // click would be counted.
  const auto cover = view->addChild(XLayout::create(200, 2000));
  cover->setTouchEnabled(true);
  cover->addClickEventListener([&] { ++clicks; });
  Drag({100, 20}, {100, 180}, 6);
  Wait(0.2);
  const float caught = view->getInnerPosition().y;
  // The finger carried the content 160; the remaining 100 must come from gliding.
  EXPECT_GT(caught, -1800 + 160 + 100);
  // A touch that stops a glide only catches it: the content stays put and the cover gets no click.
  Tap({100, 100});
  Wait(1);
  EXPECT_EQ(view->getInnerPosition().y, caught);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(view->isScrolling());
}

// The view starts at its top, so pulling down by 100 would take it to -1900. Without bounce it
// stays at -1800; with bounce it gives way by part of the pull and then springs back.
TEST_F(ScrollViews, OnlyABouncingViewGoesPastItsEnd) {
  const auto view = AddTallView();
  Drag({100, 180}, {100, 80}, 5, false);
  EXPECT_EQ(view->getInnerPosition().y, -1800);
  input().cancelAllTouches();

  view->setBounceEnabled(true);
  Drag({100, 180}, {100, 80}, 5);
  EXPECT_THAT(view->getInnerPosition().y, testing::AllOf(testing::Lt(-1820), testing::Gt(-1900)));
  Wait(1);
  EXPECT_EQ(view->getInnerPosition().y, -1800);
}

// A view at its top stays there, so growing to 3000 moves it to 200 - 3000 = -2800. Elsewhere the
// position is kept as long as it is in range, as -500 is for a height of 1000. Content is never
// made smaller than the view, which is why a width of 0 becomes 200.
TEST_F(ScrollViews, ResizingKeepsTheTopOrElseThePosition) {
  const auto view = AddTallView();
  view->setInnerContainerSize({0, 3000});
  EXPECT_EQ(view->getInnerPosition().y, -2800);
  view->jumpToPosition({-50, -500});
  view->setInnerContainerSize({0, 1000});
  EXPECT_EQ(view->getInnerPosition(), Vec2(0, -500));
  view->setInnerContainerSize({0, 100});
  EXPECT_EQ(view->getInnerPosition(), Vec2(0, 0));
  EXPECT_EQ(view->getInnerContainerSize(), Size(200, 200));
}

TEST_F(ScrollViews, TheScrollBarsThumbShowsHowMuchShowsAndWhere) {
  const auto view = AddTallView();
  view->setInnerContainerSize({0, 800});
  EXPECT_TRUE(view->getScrollBarThumb().IsEmpty()) << "off at first";

  view->setScrollBarEnabled(true);
  // The thumb is 200 * 200 / 800 = 50 tall and can travel 150. Half way through the scroll range
  // of 600, at -300, it stands at 75.
  EXPECT_EQ(view->getScrollBarThumb(), Rect(194, 150, 4, 50)) << "a quarter shows, from the top";
  view->jumpToPosition({0, -300});
  EXPECT_EQ(view->getScrollBarThumb(), Rect(194, 75, 4, 50));
  view->jumpToBottom();
  EXPECT_EQ(view->getScrollBarThumb(), Rect(194, 0, 4, 50));

  view->setBounceEnabled(true);
  Drag({100, 80}, {100, 180}, 5);
  EXPECT_GT(view->getInnerPosition().y, 0) << "pulled past the bottom";
  EXPECT_EQ(view->getScrollBarThumb().y, 0) << "the thumb stays at its end";
  input().cancelAllTouches();
  Wait(1);

  view->setInnerContainerSize({0, 20000});
  // The proportion alone would give a thumb only 2 tall.
  EXPECT_EQ(view->getScrollBarThumb().height, 20) << "never too short to see";
  view->setInnerContainerSize({0, 150});
  EXPECT_TRUE(view->getScrollBarThumb().IsEmpty()) << "content that fits needs no bar";
  view->setInnerContainerSize({0, 800});
  view->setScrollBarEnabled(false);
  EXPECT_TRUE(view->getScrollBarThumb().IsEmpty());
}

TEST_F(ScrollViews, AListStacksItsItemsOnceAFrame) {
  const auto list = Add(ListOf(5));
  int refreshes = 0;
  list->addListEventListener([&](XListView& sender, XuiListEventType, int) {
    // Jumping from inside the refresh must not set off another one.
    ++refreshes;
    sender.jumpToBottom();
  });
  list->setMargin(5);
  list->setItemsInterval(10);
  list->insertItem(XLayout::create(60, 20), 0);
  list->setGravity(ListViewGravity::Right);
  StepFrames(3);
  EXPECT_EQ(refreshes, 1);
  // Two margins of 5, one item of 20, five of 50 and five gaps of 10 make 330. The margin applies
  // along the scrolling direction only: the 60 wide item has its middle at x 170, so it touches
  // the right edge.
  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 330));
  EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(170, 315));
  EXPECT_EQ(list->getItem(5)->getWorldBoundingBox(), Rect(100, 5, 100, 50));

  list->getItem(0)->removeFromParent();
  // There is no item 9, so this changes nothing and five items remain.
  list->removeItemByIndex(9);
  list->setDirection(ScrollDir::Horizontal);
  list->setGravity(ListViewGravity::Top);
  // Width is 5 + 5 * 100 + 4 * 10 + 5 = 550, and item 1 starts at 5 + 100 + 10 = 115. No frame is
  // stepped first, so the new layout has to be ready when it is asked for.
  EXPECT_EQ(list->getInnerContainerSize(), Size(550, 200));
  EXPECT_EQ(list->getItem(1)->getBoundingBox(), Rect(115, 150, 100, 50));
}

TEST_F(ScrollViews, AListTellsTapsFromDrags) {
  const auto list = Add(ListOf(10));
  StepFrames();
  std::vector<std::pair<XuiListEventType, int>> events;
  list->addListEventListener([&](XListView&, XuiListEventType type, int index) { events.emplace_back(type, index); });
  // Screen y 120 is 80 below the top, which is row 1. The next tap, at x 10, is beside the centred
  // rows and reports index -1.
  Tap({100, 120});
  Tap({10, 120});
  // Begins on row 2 and moves the content up by 50, so the row is cancelled and the next tap at y
  // 120 hits row 2 instead of row 1.
  DragSlowly({100, 70}, {100, 120});
  Tap({100, 120});
  using enum XuiListEventType;
  EXPECT_THAT(events, ElementsAre(Pair(Began, 1), Pair(Ended, 1), Pair(Began, -1), Pair(Canceled, -1), Pair(Began, 2),
                                  Pair(Canceled, 2), Pair(Began, 2), Pair(Ended, 2)));
  list->removeItemByIndex(0);
  // The current index follows its item, from 2 to 1, when an earlier item goes.
  EXPECT_EQ(list->getCurIndex(), 1);
}

TEST_F(ScrollViews, AButtonMayEmptyItsOwnList) {
  // The button's callback holds the list weakly, since the list owns the button and a strong
  // pointer would keep both alive in a circle.
  const WeakNode<XListView> list = Add(ListOf(0));
  auto button = XButton::create("b.png");
  button->addClickEventListener([list] { list->removeAllItems(); });
  list->pushBackItem(std::move(button));
  StepFrames();
  list->addListEventListener(
      [&](XListView&, XuiListEventType type, int) { clicks += type == XuiListEventType::Ended; });
  Tap({100, 180});
  EXPECT_EQ(list->getItemCount(), 0);
  // Here clicks counts Ended events: the item is gone by the time the list would report it.
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViews, PagesTurnAndSnap) {
  for (ScrollDir direction : {ScrollDir::Horizontal, ScrollDir::Vertical}) {
    const auto pages = Add(Sized(XPageView::create(direction)));
    for (int i = 0; i < 4; ++i) pages->pushBackPage(XLayout::create());
    std::vector<int> heard;
    pages->addPageEventListener([&](XPageView&, int page) { heard.push_back(page); });
    const auto shows = [&](int page) { return pages->getPage(page)->getWorldBoundingBox() == Rect(0, 0, 200, 200); };
    const Vec2 middle(100, 100);
    // The finger's direction that leads to the next page: left for horizontal pages, up for
    // vertical ones.
    const Vec2 forward = direction == ScrollDir::Horizontal ? Vec2(-1, 0) : Vec2(0, 1);

    // There is no page before the first, and a slow pull of 30 out of 200 is too short to turn; 60
    // is enough.
    DragSlowly(middle, middle - forward * 90);
    DragSlowly(middle, middle + forward * 30);
    EXPECT_TRUE(shows(0));
    DragSlowly(middle, middle + forward * 60);
    EXPECT_TRUE(shows(1));
    Drag(middle, middle + forward * 30, 2);
    Wait(1);
    EXPECT_TRUE(shows(2)) << "a flick";
    // There is no page 4, and the two jumps are heard as a single 3. Removing the page on show
    // falls back to page 2, which is reported as well.
    pages->jumpToPage(4);
    pages->jumpToPage(3);
    pages->removeLastPage();
    EXPECT_TRUE(shows(2));
    input().wheel(middle, {0, 1});
    Wait(1);
    EXPECT_TRUE(shows(1));
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 2, 1));
    pages->removeFromParent();
  }
}

TEST_F(ScrollViews, ADragGoesToTheInnermostViewThatScrollsItsWay) {
  const auto pages = Add(Sized(XPageView::create()));
  const auto list = ListOf(10);
  const auto outer = ListOf(10);
  // One row of 50 in a view of 200 leaves this list nothing to scroll, so a vertical drag on it
  // must pass to the outer list.
  const auto short_list = ListOf(1);
  const auto slider = short_list->addChild(XSlider::create("b.png", "b.png", "b.png"));
  slider->setPosition(100, 180);
  outer->insertItem(short_list, 0);
  pages->pushBackPage(list);
  pages->pushBackPage(outer);
  StepFrames();

  // Mostly vertical, so the list takes it, from -300 to -200; the next drag is mostly sideways and
  // turns the page without moving the list.
  DragSlowly({100, 50}, {80, 150});
  EXPECT_NEAR(list->getInnerPosition().y, -200, 0.01);
  EXPECT_EQ(pages->getCurPageIndex(), 0);
  DragSlowly({180, 100}, {80, 120});
  EXPECT_NEAR(list->getInnerPosition().y, -200, 0.01);
  EXPECT_EQ(pages->getCurPageIndex(), 1);

  // A drag to the right would turn back to page 0 if the slider did not keep it.
  DragSlowly({90, 180}, {190, 180});
  EXPECT_EQ(slider->getPercent(), 100);
  EXPECT_EQ(pages->getCurPageIndex(), 1);
  DragSlowly({100, 50}, {100, 100});
  // The outer list is 200 + 10 * 50 = 700 tall, so its top is at -500 and the drag of 50 brings it
  // to -450.
  EXPECT_NEAR(outer->getInnerPosition().y, -450, 0.01);
}

}  // namespace
}  // namespace tavo
