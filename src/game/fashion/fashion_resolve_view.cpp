// The resolve page: the bag's appearance items of one kind that have a resolve row, up to twenty marked at a time,
// what the marked ones give, and the resolve button.
#include <algorithm>

#include "base/lookup.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/fashion/fashion_data.h"
#include "game/fashion/fashion_strings.h"
#include "game/fashion/fashion_views.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/grid_type.h"

namespace tavo {
namespace {

// Lists the bag items of the open tab's kind that have a resolve row, and keeps a mark for each. A
// press on a cell toggles its mark through Mark, and FlushRewards then recounts the rewards and
// rebuilds select_list_, from which Resolve sends its requests. OnFlush starts over from the bag
// with no marks, so a refresh also drops the player's choice.
constexpr int kResolveTree = 11;
constexpr int kResolveGroup = 1;
constexpr int kRewardCells = 12;

// A bag item that may be marked: its choice mark shows and it greys while marked.
class ResolveCell : public BaseCell {
 public:
  ResolveCell() {
    SetIsShowTips(false);
    // Presses are handled by the grid, which is created with make_clickable and reports them to
    // its select callback.
    SetEventEnabled(false);
  }
  bool marked = false;

 private:
  void OnFlush(const ItemDataWrapper& item) override {
    // The base draws the item first, so that the grey and the tick go on top of its result.
    BaseCell::OnFlush(item);
    MakeGray(marked);
    SetRightBottomText(marked ? "✔" : "", COLOR3B::GREEN, 24);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct FashionResolveView::Ui {
  BaseGrid<ResolveCell> grid;
  GridScroll<BaseCell> rewards;
  // Items and marks run in parallel: index i is the same bag item in both and in the grid cell, so
  // they must be refilled together.
  std::vector<ItemDataWrapper> items;
  std::vector<bool> marks;
};

FashionResolveView::FashionResolveView() : SubView2(ViewDef("Fashion#FashionChild#FashionResolve")) {
  config_tab_ = {{"fashion_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetFashion.Atlas()};
  AddViewDef(ViewDef("Fashion#WuHuan#WuHuanResolve"));
  AddViewDef(ViewDef("Fashion#ZhenQi#ZhenQiResolve"));
}

// An unknown or empty link gives the undefined type instead of falling back to one of the three
// kinds.
ItemType FashionResolveView::TypeOfLink(std::string_view link) {
  if (link == "Fashion#FashionChild#FashionResolve") return ItemType::itFashion;
  if (link == "Fashion#WuHuan#WuHuanResolve") return ItemType::itWuHuan;
  if (link == "Fashion#ZhenQi#ZhenQiResolve") return ItemType::itGenuineQi;
  return ItemType::itUndefinedType;
}

void FashionResolveView::LoadCallBack() {
  ui_->grid.SetGridName(GRID_TYPE_BAG);
  ui_->grid.Create(
      Ph("ph_grid"),
      {.cell_count = kPageCells, .col = 5, .row = 4, .direction = ScrollDir::Vertical, .make_clickable = true});
  ui_->grid.SetSelectCallBack([this](ResolveCell& cell) {
    if (cell.GetData()) Mark(cell.GetIndex());
  });
  const Placeholder& list = Ph("ph_reward_list");
  ui_->rewards.Create(list, {.row = BaseCell::Layout(), .line_count = 4, .line_dis = BaseCell::Layout()->h + 20});
  OnClick("btn_1", [this] { Resolve(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const auto& rows = FashionData::Instance().GetResolveCfg();
    // A flush clears the marks, so bag changes that can't touch a resolvable item are left out and
    // the player's choice survives them.
    if (IsOpen() && notice.MayAffect([&rows](int id) { return rows.contains(id); })) Flush();
  });
}

void FashionResolveView::OnFlush(const FlushParams&) {
  CommonCtrl::Instance().ShowPower(*this, false);
  const ViewNode* open = GetViewDef();
  item_type_ = TypeOfLink(open ? std::string_view(open->link) : std::string_view());
  const auto& rows = FashionData::Instance().GetResolveCfg();
  ui_->items.clear();
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(item_type_)) {
    if (item && rows.contains(item->item_id)) ui_->items.push_back(*item);
  }
  // Rounds up to whole pages with room to spare: no items still give one page, and exactly
  // kPageCells items give two.
  const int cells = (static_cast<int>(ui_->items.size()) / kPageCells + 1) * kPageCells;
  if (cells != ui_->grid.GetMaxCellCount()) ui_->grid.ExtendGrid(cells);
  ui_->marks.assign(ui_->items.size(), false);
  // Cells draw from their own flag, so it has to be cleared before SetDataList draws them with the
  // new items.
  for (ResolveCell* cell : ui_->grid.GetAllCell()) cell->marked = false;
  ui_->grid.SetDataList(ui_->items);
  FlushRewards();
}

// Toggles one item. The grid has more cells than items, so an index past the marks is refused. The
// limit is tested only when a mark is being added, so a marked item can be unmarked at the limit.
bool FashionResolveView::Mark(int index) {
  if (index < 0 || index >= std::ssize(ui_->marks)) return false;
  if (!ui_->marks[index] && MarkedCount() >= kMostMarked) {
    SysMsgCtrl::FloatingTopRightText(Language::Fashion::MostMarked);
    return false;
  }
  ui_->marks[index] = !ui_->marks[index];
  if (ResolveCell* cell = ui_->grid.GetCell(index)) {
    cell->marked = ui_->marks[index];
    cell->Flush();
  }
  FlushRewards();
  return true;
}

int FashionResolveView::MarkedCount() const { return static_cast<int>(std::ranges::count(ui_->marks, true)); }

void FashionResolveView::FlushRewards() {
  select_list_.clear();
  ConsumeTotals totals;
  const auto& rows = FashionData::Instance().GetResolveCfg();
  for (size_t i = 0; i < ui_->marks.size(); ++i) {
    if (!ui_->marks[i]) continue;
    const ResolveRow* row = FindIn(rows, ui_->items[i].item_id);
    // An item without a usable row adds neither rewards nor a request.
    if (!row || !row->recipe) continue;
    std::vector<Consume> gives;
    // Awards are rewritten as Consume entries, the form in which ContinueRecordConsumesCount adds
    // them up.
    for (const Award& award : row->recipe->award) {
      gives.push_back({.type = award.type, .id = award.id, .count = award.count});
    }
    BagData::ContinueRecordConsumesCount(gives, totals);
    // Counts marked items by row: two items of row 4 and one of row 7 give {4: 2, 7: 1}, which
    // Resolve sends as two requests.
    ++select_list_[row->index];
  }
  std::vector<ItemDataWrapper> cells;
  for (const auto& [id, count] : totals.item_id) cells.push_back({.item_id = id, .num = count, .is_bind = 0});
  for (const auto& [type, count] : totals.type) {
    // A currency is shown through its virtual item; a type without one gets no cell.
    if (const auto id = ItemData::GetVirtualItemId(type)) cells.push_back({.item_id = *id, .num = count});
  }
  // Until a piece is marked the cells stay empty: the line under them says where to begin.
  SetText("lbl_pick_hint", MarkedCount() == 0 ? Language::Fashion::PickToResolve : "");
  while (std::ssize(cells) < kRewardCells) cells.push_back({});
  ui_->rewards.SetDataList(cells);
}

void FashionResolveView::Resolve() {
  // Sends one request for each resolve row, with the flag before the count set when several items
  // share it. The list itself is kept until the next recount.
  for (const auto& [index, count] : select_list_) {
    BagCtrl::SendComposeItem(kResolveTree, kResolveGroup, index, count > 1, count);
  }
}

}  // namespace tavo
