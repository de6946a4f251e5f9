/*
 * Drives lists, grids, a carousel, scroll arrows and an accordion through taps, drags and direct
 * calls, then reads back positions, selections and callback results. A test typically creates a
 * container on the shared stage, gives it numbered texts, lets time pass so that delayed rows get
 * built, and taps rows by their text. The expected numbers follow from row size and view size: a
 * vertical inner position is view height minus content height at the top and 0 at the bottom, so
 * changing a row layout means working them out again.
 */
#include "engine/input.h"
#include "game/common/res_path.h"
#include "game/widgets/grid_cell.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/page_scroll_view.h"
#include "gameui/widgets/scroll_view.h"
#include "gameui/xui.h"
#include "tests/gameui/kit_test.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Tree = Accordion<SampleRow>;

// Read as x, y, width and height, the box spans 100 to 400 on both axes with its centre at 250;
// the drags and expected positions below rest on these edges.
constexpr Rect kBox = {100, 100, 300, 300};

// Notes the index of each render that a callback gets.
auto NoteIn(std::vector<int>& indexes) {
  // The vector is captured by reference, so it has to live for as long as the callback can still
  // run.
  return [&indexes](BaseRender& item) { indexes.push_back(item.GetIndex()); };
}

// For a vertical container this rises from a negative value at the top towards 0 at the bottom.
float InnerY(const auto& container) { return container.GetView()->getInnerPosition().y; }

// A child's text starts with its node's, which keeps texts unique across the tree: Branches(3, 4)
// gives node 类1 the children 类1项0 to 类1项3.
std::vector<Tree::Entry> Branches(int count, int children) {
  std::vector<Tree::Entry> entries;
  for (const std::string& name : Numbered(count, "类")) entries.push_back({name, Numbered(children, name + "项")});
  return entries;
}

TEST_F(KitTest, ListSelectsOnATapAndScrollsOnADrag) {
  ListView<SampleRow> list;
  std::vector<int> taps;
  list.SetSelectCallBack(NoteIn(taps));
  list.Create(Spot(kBox), {.row = SampleRowLayout({300, 60})});
  list.SetDataList(Numbered(20));
  Wait(0.1);

  Tap("行1");
  Tap("行2");
  // Node names count from one, so item_3 is the row with index 2. It is selected already, and
  // tapping it again still runs the callback.
  Tap("item_3");
  EXPECT_THAT(taps, ElementsAre(1, 2, 2));
  EXPECT_FALSE(list.GetItemAt(1)->IsSelect());

  Drag({250, 120}, {250, 380});
  // Twenty rows of 60 are 1200 tall, so the list starts at 300 - 1200 = -900. The drag covers 260,
  // and 10 of that is left as tolerance for the distance before scrolling starts.
  EXPECT_GT(InnerY(list), -900 + 250);
  EXPECT_EQ(taps.size(), 3);

  list.SetDataList(Numbered(2));
  EXPECT_EQ(list.GetSelectItem(), nullptr);
  Wait(0.1);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"行0", "行1"}));

  list.SetSelectCallBack([&](SampleRow* item, int index) { taps = {item ? 1 : 0, index}; });
  // With two rows, index 7 has no item; the callback still runs and gets a null item together with
  // the index asked for.
  list.SelectIndex(7);
  EXPECT_THAT(taps, ElementsAre(0, 7));
}

TEST_F(KitTest, ListBuildsInPassesTowardsTheLatestData) {
  ListView<SampleRow> list;
  list.Create(Spot(kBox), {.row = SampleRowLayout({300, 100}), .interval = 10});
  list.SetDelayCreateCount(10);
  list.SetDataList(Numbered(25));
  // Row 15 does not exist yet, as the first pass makes 10 rows. The request has to be kept until
  // the next pass brings the count to 20.
  list.SetSelectItemToTop(15);
  EXPECT_EQ(list.GetCount(), 10);
  Wait(0.15);
  EXPECT_EQ(list.GetCount(), 20);
  // A row of 100 with an interval of 10 takes 110, and half of the interval lies above it, hence
  // the 5 below the top edge.
  EXPECT_NEAR(list.GetItemAt(15)->GetView()->getWorldBoundingBox().Top(), kBox.Top() - 5, 0.1);

  list.SetDataList({"新"});
  EXPECT_EQ(list.GetItemAt(0)->GetData(), "新");
  // Rows that exist take the new data at once, while the 19 surplus ones stay until a later pass
  // removes them.
  EXPECT_EQ(list.GetCount(), 20);
  Wait(0.3);
  EXPECT_EQ(list.GetCount(), 1);

  list.SetAutoSupply(true);
  list.SetDataList({});
  // With auto supply an empty list is padded to cover its view: two rows of 110 reach 220 of the
  // 300, so it takes three, and these hold no data.
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_FALSE(list.GetItemAt(0)->GetData());

  // It is destroyed with a pass pending.
  auto doomed = std::make_unique<ListView<SampleRow>>();
  doomed->Create(Spot(kBox), {.row = SampleRowLayout({300, 100})});
  doomed->SetDelayCreateCount(2);
  doomed->SetDataList(Numbered(9));
  doomed.reset();
  Wait(0.3);
  // The one child left is the view of the first list. The wait before it gives the pending pass
  // time to come due after its list is gone.
  EXPECT_EQ(stage_->getChildrenCount(), 1);
}

TEST_F(KitTest, ListKeepsItsEdgeFitsItsRowsAndWorksItsButtons) {
  ListView<SampleRow> list;
  list.Create(Spot(kBox), {.row = SampleRowLayout({300, 60}), .jump = JumpDirection::Bottom});
  list.SetDataList(Numbered(8));
  Frame();
  EXPECT_EQ(InnerY(list), 0);

  const auto up = stage_->addChild(XUI::CreateButton({500, 380}, ResPath::GetCommon("btn_up")));
  const auto down = stage_->addChild(XUI::CreateButton({500, 120}, ResPath::GetCommon("btn_down")));
  list.ListMoveVertical(up, down, 200);
  EXPECT_FALSE(down->isVisible());
  Tap(*up);
  Wait(0.3);
  // Eight rows of 60 are 480 tall, so the top lies at 300 - 480 = -180. The step of 200 is cut to
  // that, and the up button hides because nothing is left above.
  EXPECT_EQ(InnerY(list), -180);
  EXPECT_FALSE(up->isVisible());
  EXPECT_TRUE(down->isVisible());

  list.MoveFrontToLast();
  list.GetItemAt(0)->SetContentSize({300, 100});
  Frame();
  EXPECT_EQ(list.GetView()->getItem(7), list.GetItemAt(7)->GetView());
  EXPECT_EQ(list.GetItemAt(7)->GetData(), "行0");
  list.GetItemAt(1)->SetContentSize({300, 100});
  // The rows made 480; two of them grew from 60 to 100, which adds 80. The size is read with no
  // frame in between, so it has to be current right after the second change.
  EXPECT_EQ(list.GetView()->getInnerContainerSize().height, 560);

  list.SetDataList({});
  list.SetDataList(Numbered(2));
  list.SetCenter();
  // Two rows of 60 need 120, so the view shrinks to that height around the old centre at 250, from
  // 190 to 310.
  EXPECT_EQ(list.GetView()->getWorldBoundingBox(), Rect(100, 190, 300, 120));

  // A row brought to the left edge of a row of three: the last ones stop at the right edge.
  ListView<SampleRow> across;
  across.Create(Spot(kBox), {.row = SampleRowLayout({100, 60}), .direction = ScrollDir::Horizontal});
  across.SetDataList(Numbered(10));
  Frame();
  across.SetSelectItemToLeft(2);
  EXPECT_EQ(across.GetView()->getInnerPosition().x, -200);
  across.SetSelectItemToLeft(9);
  // Ten rows of 100 in a view of 300 can travel 700. Row 9 would need -900 and is held at -700;
  // index 10, past the last row, leaves the position there too.
  EXPECT_EQ(across.GetView()->getInnerPosition().x, -700);
  across.SetSelectItemToLeft(10);
  EXPECT_EQ(across.GetView()->getInnerPosition().x, -700);
}

// The line stands over the middle of the container while it has no rows, and goes with it.
TEST_F(KitTest, AnEmptyListOrGridSaysWhyInItsMiddle) {
  // The box is passed in because the label has to stand at the centre of the container's own area,
  // which differs between the two callers.
  const auto check = [this](auto& container, Rect box) {
    container.Create(Spot(box), {.row = SampleRowLayout({90, 90})});
    container.SetEmptyText("暂无记录");
    EXPECT_THAT(Texts(), Has("暂无记录"));
    ASSERT_TRUE(Find("lbl_empty"));
    EXPECT_EQ(Find("lbl_empty")->getWorldBoundingBox().Center(), box.Center());
    container.SetDataList(Numbered(2));
    Wait(0.1);
    EXPECT_THAT(Texts(), Not(Has("暂无记录")));
    container.SetEmptyText("暂无商品");
    EXPECT_THAT(Texts(), Not(Has("暂无商品"))) << "a new line waits for the rows to go";
    container.SetDataList({});
    Wait(0.1);
    EXPECT_THAT(Texts(), Has("暂无商品"));
    EXPECT_EQ(FindAll("lbl_empty").size(), 1u);
  };
  {
    // The list gets a scope of its own because the check expects a single lbl_empty, so the first
    // label must be gone before the grid makes one.
    ListView<SampleRow> list;
    check(list, kBox);
  }
  EXPECT_FALSE(Find("lbl_empty")) << "it leaves with its list";
  GridScroll<SampleRow> grid;
  check(grid, {500, 100, 300, 250});
}

TEST_F(KitTest, AContainerMayBeDestroyedByItsOwnTap) {
  const LayoutPtr row = SampleRowLayout({100, 60});
  // The wait lets the rows get built before the tap. Afterwards the empty stage shows that the
  // container took its view along.
  const auto tap_destroys = [this](auto& container) {
    Wait(0.1);
    Tap("行0");
    EXPECT_EQ(container, nullptr);
    EXPECT_EQ(stage_->getChildrenCount(), 0);
  };
  const auto check = [&]<class T>(std::unique_ptr<T> container, const typename T::Options& options) {
    container->Create(Spot(kBox), options);
    container->SetDataList(Numbered(3));
    // The container is destroyed while it is still handling the tap, so it must not touch its own
    // members once the callback returns. The reference to the parameter holds because the tap
    // happens before check returns.
    container->SetSelectCallBack([&](const auto&) { container.reset(); });
    tap_destroys(container);
  };
  check(std::make_unique<ListView<SampleRow>>(), {.row = row});
  check(std::make_unique<GridScroll<SampleRow>>(), {.row = row});
  check(std::make_unique<BaseGrid<SampleRow>>(), {.cell = row, .cell_count = 3, .make_clickable = true});

  auto list = std::make_unique<ListView<SampleRow>>();
  list->Create(Spot(kBox), {.row = row});
  list->SetDataList(Numbered(3));
  // Here the click listener of the row itself destroys the list, so the row that is passing on the
  // click goes away as well.
  list->GetItemAt(0)->AddClickEventListener([&] { list.reset(); });
  tap_destroys(list);

  auto recycling = std::make_unique<GridScroll2<SampleRow>>();
  recycling->Create(Spot(kBox), {.row = row});
  recycling->SetDataList(Numbered(30));
  recycling->SetSelectCallBack([&](const std::string& entry, int) {
    recycling.reset();
    // The entry is read after the reset, so the text handed to the callback has to outlive the
    // container and its data.
    EXPECT_EQ(entry, "行0");
  });
  tap_destroys(recycling);

  auto tree = std::make_unique<Tree>();
  tree->Create(Spot(kBox), {.tree = row, .child = row});
  tree->SetData({{"行0", {"子"}}});
  tree->SetExpandCallBack([&](SampleRow&) { tree.reset(); });
  tap_destroys(tree);
}

TEST_F(KitTest, GridScrollLaysOutLinesAndKeepsItsTopWhenTheyGo) {
  GridScroll<SampleRow> grid;
  std::vector<int> taps;
  grid.Create(Spot({100, 100, 300, 250}), {.row = SampleRowLayout({90, 90}), .line_count = 3, .line_dis = 100});
  grid.SetSelectCallBack(NoteIn(taps));
  grid.SetDataList(Numbered(7));
  // Seven entries in lines of three take 3 lines, 300 in height. Entry 6 opens the last line, so
  // its centre is at 300 - 200 - 50 = 50 from the bottom.
  EXPECT_EQ(grid.GetItemAt(6)->GetView()->getPosition(), Vec2(50, 50));

  grid.SetDataList(Numbered(60));
  Wait(0.2);
  Tap("行4");
  Drag({250, 120}, {250, 320});
  EXPECT_THAT(taps, ElementsAre(4));
  // The result tells whether the selection changed: 4 is selected already and 60 is one past the
  // end, so both give false.
  EXPECT_FALSE(grid.ChangeToIndex(4));
  EXPECT_FALSE(grid.ChangeToIndex(60));
  EXPECT_TRUE(grid.ChangeToIndex(50));

  grid.SetSelectItemToTop(15);
  // Sixty entries make 20 lines, 2000 tall, with the top at 250 - 2000 = -1750. At -1400 the view
  // has moved 350 down and ends at 600, the lower edge of the line that holds entry 15.
  EXPECT_EQ(InnerY(grid), -1400);
  grid.SetDataList(Numbered(36));
  // Now 12 lines are 1200 tall and the top is at -950; the same 350 from the top gives -600. The
  // selected entry 50 no longer exists, so the selection is dropped.
  EXPECT_EQ(InnerY(grid), -600);
  EXPECT_EQ(grid.GetSelectItem(), nullptr);
}

TEST_F(KitTest, RecyclingGridAlwaysCoversItsView) {
  for (const ScrollDir direction : {ScrollDir::Vertical, ScrollDir::Horizontal}) {
    const bool vertical = direction == ScrollDir::Vertical;
    GridScroll2<SampleRow> grid;
    grid.Create(Spot({100, 100, 400, 400}),
                {.row = SampleRowLayout({100, 100}), .line_count = 2, .direction = direction});
    const auto view = grid.GetView();
    const auto scroll_to = [&](float from_start) {
      // The 99 entries fill 50 lines, 5000 long, which leaves 4600 to travel in a view of 400.
      // Vertical positions count up from -4600, horizontal ones down from 0.
      view->jumpToPosition(vertical ? Vec2(0, from_start - 4600) : Vec2(-from_start, 0));
      for (int index = static_cast<int>(from_start / 100) * 2; index < 99 && index / 2 * 100 < from_start + 400;
           ++index) {
        const SampleRow* item = grid.GetSelectItem(index);
        ASSERT_TRUE(item) << index << " at " << from_start;
        EXPECT_EQ(item->GetData(), grid.GetDataList()[index]);
        const Rect box = item->GetView()->getWorldBoundingBox();
        EXPECT_NEAR(vertical ? 500 - box.Top() : box.x - 100, index / 2 * 100 - from_start, 0.01);
        // Rows are reused for other entries, so the highlight has to follow index 3 and not the
        // row that once showed it.
        EXPECT_EQ(item->IsSelect(), index == 3);
      }
    };
    grid.SetDataList(Numbered(99));
    // Four lines fill the view and a fifth covers the moment when two lines are cut at the edges:
    // 5 lines of 2 are 10 rows.
    EXPECT_EQ(grid.GetCount(), 10);
    grid.ChangeToIndex(3);
    for (const float offset : {0, 100, 150, 420, 4600, 4350, 30, 2000, 0}) scroll_to(offset);
    // Half-unit steps cross the line borders at 100 and 200 slowly, where rows change their
    // entries; the jumps before test distant moves and both ends.
    for (float offset = 0; offset < 250; offset += 0.5f) scroll_to(offset);

    // The data shrinks under a moving finger, and under the glide that follows.
    Input& input = Input::getInstance();
    input.touchBegan(1, {450, 150});
    input.touchMoved(1, vertical ? Vec2(450, 400) : Vec2(200, 150));
    Frame();
    grid.SetDataList(Numbered(30));
    input.touchEnded(1, {200, 400});
    Frame();
    grid.SetDataList(Numbered(3, "新"));
    Wait(0.5);
    EXPECT_EQ(grid.GetCount(), 3);
    // Index 3 was selected, and three entries end at index 2.
    EXPECT_EQ(grid.GetSelectIndex(), kNoIndex);
    Tap("新2");
    EXPECT_THAT(grid.GetSelectItemData(), testing::Pointee(std::string("新2")));
    grid.SetDataList({});
    EXPECT_EQ(grid.GetCount(), 0);
  }

  // Grown to hold six lines, the recycling grid still clips what stands out of it; the plain grid does not.
  GridScroll2<SampleRow> recycling;
  GridScroll<SampleRow> plain;
  const auto grow = [&](auto& grid, Rect box) {
    grid.Create(Spot(box), {.row = SampleRowLayout({100, 100}), .line_count = 2});
    grid.SetDataList(Numbered(12));
    grid.SetCenter({.grow = true});
    EXPECT_EQ(grid.GetView()->getContentSize().height, 600);
    return grid.GetView()->isClippingEnabled();
  };
  EXPECT_TRUE(grow(recycling, {100, 100, 200, 400}));
  EXPECT_FALSE(grow(plain, {400, 100, 200, 400}));
}

TEST_F(KitTest, PagedGridMakesCellsInBatchesAndFillsNearPages) {
  BaseGrid<SampleRow> grid;
  std::vector<int> pages;
  std::vector<int> taps;
  grid.Create(Spot(kBox), {.cell_count = 0});
  // A Create with no cells leaves the grid uncreated, so the next Create is free to set it up with
  // other options.
  EXPECT_FALSE(grid.IsCreated());
  grid.Create(Spot(kBox),
              {.cell = SampleRowLayout({56, 56}), .cell_count = 100, .col = 5, .row = 5, .make_clickable = true});
  grid.SetPageChangeCallBack([&](int page, int old_page) { pages = {page, old_page}; });
  grid.SetSelectCallBack(NoteIn(taps));
  grid.SetDataList(Numbered(100));
  // The first 40 cells are made at once and the rest in later batches, which must use the newer
  // data set below.
  EXPECT_EQ(grid.GetCount(), 40);
  grid.SetDataList(Numbered(90, "格"));
  Wait(0.2);
  EXPECT_EQ(grid.GetCount(), 100);
  EXPECT_EQ(grid.GetCell(49)->GetData(), "格49");
  // A page holds 25 cells. On page 0 the cells of pages 0 and 1 are filled, up to 49; cell 50
  // opens page 2 and gets its data when page 1 becomes current.
  EXPECT_FALSE(grid.GetCell(50)->GetData());

  Drag({380, 250}, {120, 250});
  Wait(0.4);
  EXPECT_THAT(pages, ElementsAre(1, 0));
  EXPECT_THAT(taps, IsEmpty());
  EXPECT_EQ(grid.GetCell(50)->GetData(), "格50");

  Tap("格25");
  Tap("格26");
  EXPECT_THAT(grid.GetMultiSelectCell(), ElementsAre(grid.GetCell(26)));
  grid.SetIsMultiSelect(true);
  for (const char* cell : {"格27", "格28", "格26"}) Tap(cell);
  // Outside multi-select a tap replaces the selection, which left cell 26. In multi-select a tap
  // toggles, so 27 and 28 join and 26 leaves.
  EXPECT_THAT(grid.GetMultiSelectCell(), ElementsAre(grid.GetCell(27), grid.GetCell(28)));

  grid.ExtendGrid(70);
  EXPECT_EQ(grid.GetPageCount(), 3);
  // Twenty cells fit on one page, so the current page falls back from 1 to 0, the selected cells
  // are gone and the data is cut to 20 entries.
  grid.ExtendGrid(20);
  EXPECT_EQ(grid.GetCurPageIndex(), 0);
  EXPECT_EQ(grid.GetCurCell(), nullptr);
  EXPECT_EQ(grid.GetDataList().size(), 20);

  // It shrinks while batches are pending.
  grid.ExtendGrid(200);
  grid.ExtendGrid(50);
  grid.RemoveLastPage();
  Wait(0.2);
  // Two pages of 25 remain after the second resize and one is removed. Batches still pending for
  // 200 cells must not add any back.
  EXPECT_EQ(grid.GetCount(), 25);
  EXPECT_EQ(grid.GetPageCount(), 1);
}

TEST_F(KitTest, ItemGridsOpenCellsAndMoveStacks) {
  constexpr int kItem = 2;
  BaseGrid<GridCell> bag;
  BaseGrid<NoBindCell> tray;
  std::vector<int> taps;
  bag.SetGridName(GRID_TYPE_BAG);
  bag.Create(Spot(kBox), {.cell_count = 45, .col = 3, .row = 3});
  bag.SetIsShowTips(false);
  bag.SetCellSkinStyle<CellSkinStyle>({{.bg = ResPath::GetCommon("cell_110")}});
  // The index is included: cells 0 to 41 open and 42 stays closed. After the wait, the last cells
  // show that settings given right after Create reach them too.
  bag.OpenCellToIndex(41);
  bag.SetSelectCallBack(NoteIn(taps));
  bag.SetDataList({{.item_id = kItem, .num = 10}, {.item_id = kItem, .num = 5}});
  bag.SetNewFlagIconVisible(kNoIndex, 0, false);
  tray.Create(Spot({500, 100, 200, 100}), {.positions = {{50, 50}, {150, 50}}});
  Wait(0.2);

  EXPECT_TRUE(bag.GetCell(41)->GetIsOpen());
  EXPECT_FALSE(bag.GetCell(42)->GetIsOpen());
  EXPECT_FALSE(bag.GetCell(44)->GetIsShowTips());
  EXPECT_EQ(bag.GetCell(44)->GetName(), GRID_TYPE_BAG);
  EXPECT_EQ(bag.GetFirstEmptyCell(), bag.GetCell(2));
  EXPECT_EQ(bag.GetFirstCellByType(ItemType::itWeapon), bag.GetCell(0));
  EXPECT_EQ(bag.GetFirstCellByType(ItemType::itWeapon, 99), nullptr);
  EXPECT_EQ(bag.GetFirstCellByType(ItemType::itDress), nullptr);
  Tap(*bag.GetCell(1)->GetView());
  EXPECT_THAT(taps, ElementsAre(1));

  // The split takes 4 of the 10, leaving 6 in the bag; the merge then adds the whole stack of 5 to
  // those 4, so the tray cell holds 9.
  bag.MoveCellDataToGrid(tray, {.fromIndex = 0, .toIndex = 1, .moveType = CellMoveType::Split, .num = 4});
  bag.MoveCellDataToGrid(tray, {.fromIndex = 1, .toIndex = 1, .moveType = CellMoveType::Merge});
  EXPECT_EQ(bag.GetDataList()[0]->num, 6);
  EXPECT_FALSE(bag.GetDataList()[1]);
  EXPECT_EQ(tray.GetFirstCellByItemId(kItem)->GetData()->num, 9);
  // The merge came from bag cell 1, yet the tray cell keeps index 0, the source of the split that
  // first filled it.
  EXPECT_EQ(tray.GetCell(1)->data_from_index, 0);

  // A moved stack leaves its cell empty and unlocked, whatever it was locked for on the way.
  bag.MoveCellDataToGrid(tray, {.fromIndex = 0, .toIndex = 0, .moveType = CellMoveType::Move, .isNeedLock = true});
  EXPECT_FALSE(bag.GetCell(0)->GetData());
  EXPECT_FALSE(bag.GetCell(0)->GetIsLock());
  EXPECT_FALSE(bag.GetDataList()[0]);
  EXPECT_EQ(tray.GetCell(0)->GetData()->num, 6);
}

// A row whose highlight is made without a parent, as a frame picture is.
class LooseFrameRow : public Render<std::string> {
 public:
  NodePtr frame;

 private:
  void OnFlush(const std::string& text) override { SetText("lbl_name", text); }
  // The picture is returned without a parent, so whoever calls this hook has to attach it to the
  // row's view.
  NodePtr CreateSelectEffect() override {
    frame = XUI::CreateImageViewScale9({150, 30}, {300, 60}, ResPath::GetCommon("img9_285"));
    return frame;
  }
};

TEST_F(KitTest, ASelectedRowShowsAHighlightThatWasMadeLoose) {
  ListView<LooseFrameRow> list;
  list.Create(Spot(kBox), {.row = SampleRowLayout({300, 60})});
  list.SetDataList(Numbered(3));
  Wait(0.1);
  list.SelectIndex(1);
  LooseFrameRow* row = list.GetItemAt(1);
  ASSERT_TRUE(row->frame);
  EXPECT_EQ(row->frame->getParent(), row->GetView().get());
  EXPECT_TRUE(row->frame->isVisible());
  list.SelectIndex(2);
  EXPECT_FALSE(row->frame->isVisible()) << "the highlight goes with the selection";
}

class ListPage : public Render<int> {
 public:
  ListView<SampleRow> list;

 private:
  // The inner list is created when data arrives, so it can be used only after its page has been
  // filled; the test waits before it reads the list.
  void OnFlush(const int& rows) override {
    SetContentSize(kBox.Extent());
    list.Create({.x = 150, .y = 150, .w = 300, .h = 300, .parent = GetView()}, {.row = SampleRowLayout({300, 60})});
    list.SetDataList(Numbered(rows));
  }
};

TEST_F(KitTest, ADragScrollsEitherTheListOrThePagesAroundIt) {
  BaseGrid<ListPage> pages;
  pages.Create(Spot(kBox), {.cell_count = 2});
  pages.SetDataList({20, 20});
  Wait(0.2);
  const ListView<SampleRow>& list = pages.GetCell(0)->list;

  Drag({250, 120}, {260, 380});
  // The glide has to end first, or the position saved next would still be changing and could not
  // be compared after the second drag.
  Wait(2);
  const float scrolled = InnerY(list);
  EXPECT_GT(scrolled, -900);
  EXPECT_EQ(pages.GetView()->getInnerPosition(), Vec2());

  Drag({380, 250}, {120, 260});
  EXPECT_EQ(pages.GetCurPageIndex(), 1);
  EXPECT_EQ(InnerY(list), scrolled);
  EXPECT_EQ(list.GetSelectItem(), nullptr);
}

TEST_F(KitTest, CarouselTurnsOnADragOfAQuarterPage) {
  EXPECT_EQ(PageScrollViewBase::GetOffSize(4), 20);
  EXPECT_EQ(PageScrollViewBase::GetOffSize(5), 0);
  for (const ScrollDir direction : {ScrollDir::Horizontal, ScrollDir::Vertical}) {
    const Vec2 forward = direction == ScrollDir::Horizontal ? Vec2(-200, 0) : Vec2(0, 200);
    const Vec2 centre = {350, 350};
    PageScrollView<SampleRow> cards;
    std::vector<int> pages;
    cards.Create(Spot({100, 100, 500, 500}),
                 {.page = SampleRowLayout({200, 200}), .direction = direction, .item_scale = 0.85f, .scope_num = 2});
    cards.SetSelectCallBack(NoteIn(pages));
    cards.SetDataList(Numbered(5));
    cards.JumpToPage(2);
    // Shares are of a page of 200. The drag of 40 stays under a quarter, 50, and keeps page 2;
    // drags of 60 turn to 3 and 4, the next finds no page after 4, and the last goes back to 3.
    for (const double share : {0.2, 0.3, 0.3, 0.3, -0.3}) {
      Drag(centre, centre + forward * share);
      Wait(0.3);
    }
    EXPECT_THAT(pages, ElementsAre(2, 2, 3, 4, 3));
    EXPECT_LT((cards.GetItemAt(3)->GetView()->getWorldBoundingBox().Center() - centre).Length(), 0.1);
    // Card 0 is three places from the current one, but the shrinking stops after scope_num steps,
    // so the factor is applied twice.
    EXPECT_FLOAT_EQ(cards.GetItemAt(0)->GetView()->getScale(), 0.85f * 0.85f);

    cards.SetClickPageChange(true);
    // Cards move along forward to reach the next page, so the card lying on that side is the
    // previous one: the tap goes from 3 to 2.
    Tap(centre + forward);
    Wait(0.3);
    EXPECT_EQ(cards.GetCurPageIndex(), 2);

    cards.ScrollToPage(4);
    // The data shrinks to one page while the scroll to page 4 is under way; that target, and the
    // drag after it, must not leave the carousel on a missing page.
    cards.SetDataList(Numbered(1));
    Drag(centre, centre + forward * 0.4);
    cards.ScrollToPage(0);
    Wait(0.3);
    EXPECT_EQ(cards.GetCurPageIndex(), 0);
  }
}

TEST_F(KitTest, ArrowsScrollByAScreenful) {
  const auto view = Spot(kBox).Add(XUI::CreateScrollView({}, {400, 80}, ScrollDir::Horizontal));
  view->setInnerContainerSize({1000, 80});
  const auto left = stage_->addChild(XUI::CreateButton({100, 500}, ResPath::GetCommon("btn_left")));
  const auto right = stage_->addChild(XUI::CreateButton({400, 500}, ResPath::GetCommon("btn_right")));
  ScrollView arrows;
  arrows.SetScrollView(view, left, right, 4, 10);
  EXPECT_FALSE(left->isVisible());
  // The view can travel 1000 - 400 = 600, and a tap moves it by 240, equal to 4/10 of that. The
  // third tap would reach -720 and stops at the end.
  for (const float x : {-240, -480, -600}) {
    Tap(*right);
    Wait(0.3);
    EXPECT_NEAR(view->getInnerPosition().x, x, 0.01);
  }
  EXPECT_TRUE(left->isVisible());
  EXPECT_FALSE(right->isVisible());
  // All four entries now fit in the view at once, so there is nothing to scroll and the arrow
  // goes.
  arrows.SetTotalNum(4);
  EXPECT_FALSE(left->isVisible());
}

TEST_F(KitTest, AccordionOpensOneNodeAndScrollsItIntoView) {
  Tree tree;
  std::vector<int> opened, closed, tapped, chosen;
  tree.Create(Spot({100, 100, 370, 550}), {.tree = SampleRowLayout({370, 55}), .child = SampleRowLayout({330, 46})});
  tree.SetExpandCallBack(NoteIn(opened));
  tree.SetUnExpandCallBack(NoteIn(closed));
  tree.SetTreeCallBack(NoteIn(tapped));
  tree.SetSelectCallBack(NoteIn(chosen));
  tree.SetData(Branches(3, 4));
  Wait(0.1);
  const auto node_y = [&](int index) { return tree.GetTreeNodeByTreeIndex(index)->GetView()->getPositionY(); };

  Tap("类1");
  Wait(0.2);
  // A node takes 60 and a child 50, gaps included. Node 2 lies under two nodes and four children:
  // 550 - 120 - 200 = 230; closed, it is 430.
  EXPECT_NEAR(node_y(2), 230, 0.01);
  Tap("类1项0");
  Tap("item_2/child_3");
  EXPECT_THAT(chosen, ElementsAre(0, 2));
  EXPECT_FALSE(tree.GetChidNodeByIndex(1, 0)->IsSelect());
  EXPECT_TRUE(tree.GetCurChidNode()->IsChild());
  // Each render knows its room, its place and, for a node, its children.
  const SampleRow& open = *tree.GetTreeNodeByTreeIndex(1);
  EXPECT_EQ(open.GetHeight(), 60);
  EXPECT_EQ(open.GetTargetY(), 490);
  EXPECT_TRUE(open.IsHaveChildren());
  EXPECT_EQ(open.GetChildNodeByIndex(2), tree.GetCurChidNode());
  EXPECT_EQ(open.GetChildNodeByIndex(4), nullptr);
  EXPECT_EQ(open.GetSelectedChild(), nullptr);
  EXPECT_EQ(open.GetChildView()->getContentSize().height, 200);
  // Inside the child view of 200, two children of 50 lie above this one, which leaves 100.
  EXPECT_EQ(tree.GetCurChidNode()->GetTargetY(), 100);
  EXPECT_EQ(tree.GetCurChidNode()->GetChildView(), nullptr);
  EXPECT_FALSE(tree.GetTreeNodeByTreeIndex(0)->IsHaveChildren());

  Tap("类1");
  Wait(0.2);
  EXPECT_NEAR(node_y(2), 430, 0.01);
  EXPECT_FALSE(Shows("类1项0"));
  EXPECT_EQ(tree.GetSelectChildIndex(), kNoIndex);
  EXPECT_THAT(opened, ElementsAre(1));
  EXPECT_THAT(closed, ElementsAre(1));
  EXPECT_THAT(tapped, ElementsAre(1, 1));

  tree.SetData(Branches(12, 4));
  // The child index comes first and the node index second: child 1 of node 11.
  tree.SetSelectChildIndex(1, 11);
  Wait(0.3);
  EXPECT_EQ(tree.GetView()->getInnerContainerSize().height, 921);
  EXPECT_EQ(InnerY(tree), -1);
  tree.SetSelectItemToTop(2, 1);
  // The top is at 550 - 921. Two nodes take 120 and the two children before child 2 take 100, so
  // the view moves down by 220.
  EXPECT_EQ(InnerY(tree), 550 - (921 - 120 - 100));

  // A callback replaces the data in the middle of a selection.
  tree.SetUnExpandCallBack([&](SampleRow&) { tree.SetData(Branches(1, 1)); });
  // Opening node 9 first closes node 1, whose callback leaves a tree of a single node. The
  // selection under way must then give up, as its target is gone.
  tree.SetSelectChildIndex(3, 9);
  Wait(0.3);
  EXPECT_EQ(tree.GetExpandIndex(), kNoIndex);
  EXPECT_TRUE(Shows("类0"));
}

}  // namespace
}  // namespace tavo
