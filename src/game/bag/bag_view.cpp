// The bag window and its bag page.
#include "base/format.h"
#include "base/text.h"
#include "game/bag/bag_currencies.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_strings.h"
#include "game/bag/bag_views.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/privilege_cards.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "game/common/tip_def.h"
#include "game/common/tip_openers.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_type.h"
#include "gameui/widgets/tabbar.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using BagType = BagData::BagType;

// Draws the bag page from BagData and decides which pages of the bag window a player may enter.
// The page holds one current tab in bag_type_; each redraw reads that tab's stacks, keyed by
// zero-based cell index, and copies them into the grid. Bag and role events go through GrowGrid,
// Flush and FlushBagOpenCell in that order, so the cells exist before they are filled or opened.
// Flush redraws only the marked cells when it can, while FlushBagGrid refills the whole tab. The
// window checks the privilege cards before it opens a page.
constexpr int kColumns = 9;
constexpr int kRows = 5;

constexpr const char* kTabLabels[] = {"常用", "装备", "道具", "魂石", "战纹", "星魂"};

// A page behind a privilege card, and where a player without the card can go instead.
struct CardGate {
  // Compared with the page's key, so it must equal one of the page names given to UseCommonFrame.
  const char* page;
  int card;
  const char* text;
  const char* go_label;
  int npc_id;
};

// A page without a row here opens for everyone.
constexpr CardGate kCardGates[] = {
    {"Recycle", 1, Language::Bag::TipShow11, Language::Bag::TipShow12, 77},
    {"Storage", 2, Language::Bag::TipShow14, Language::Bag::TipShow15, 76},
};

// Both ends of the range are excluded: neither kind 0 nor itEquipMax itself counts. Battle
// patterns are accepted by their own test, wherever their number lies.
bool IsEquipment(ItemType type) {
  const int kind = static_cast<int>(type);
  return (kind > 0 && kind < static_cast<int>(ItemType::itEquipMax)) || type == ItemType::itBattlePattern;
}

BagData& Bag() { return BagData::Instance(); }

}  // namespace

// --- The cell

BagCell::BagCell() { SetItemTipFrom(EquipTip::FROM_BAG); }

void BagCell::OnFlush(const ItemDataWrapper& item) {
  BaseCell::OnFlush(item);
  // Set on each flush, true or false, because a cell is refilled with other items as the bag
  // changes.
  SetRemind(BagData::IsUseRemindItem(item));
}

void BagCell::OnFlushEmpty() {
  BaseCell::OnFlushEmpty();
  // Takes away the dot that the item formerly in this cell may have left.
  SetRemind(false);
}

// --- The page

struct BagView::Ui {
  Tabbar tabs;
  BaseGrid<BagCell> grid;
};

BagView::BagView() : SubView(ViewDef("MainBagView#BagView")) {
  config_tab_ = {{"bag_ui_cfg", 1}};
  shows_currencies = true;
}

void BagView::LoadCallBack() {
  // Done before the grid is filled below, since the fill places stacks by their cell index.
  if (!Bag().GetBagIndexList().empty()) Bag().ResetBagItemIndex();

  BagCurrencies::BindButtons(*this);
  OnClick("btn_storage_cleanup", [this] { OnClickCleanupHandler(); });

  RoleData& role = RoleData::Instance();
  // Either attribute can change how many cells are open, so the open range is redrawn along with
  // the contents.
  for (OBJ_ATTR attr : {OBJ_ATTR::ACTOR_BAG_BUY_GRID_COUNT, OBJ_ATTR::ACTOR_VIP_GRADE}) {
    AddEvent(role, RoleData::ATTR_CHANGE(attr), [this] {
      GrowGrid();
      Flush();
      FlushBagOpenCell();
    });
  }
  for (OBJ_ATTR attr : {OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::ACTOR_GOLD, OBJ_ATTR::ACTOR_BIND_GOLD}) {
    AddEvent(role, RoleData::ATTR_CHANGE(attr), [this] { FlushMoney(); });
  }
  // Another window (the gem page) may tidy the bag while this page lies under it.
  AddEvent(Bag(), BagData::BAG_SORTED, [this] {
    FlushBagGrid();
    FlushBagOpenCell();
  });
  AddEvent(Bag(), BagData::BAG_ITEM_CHANGE, [this] {
    GrowGrid();
    Flush();
    FlushBagOpenCell();
  });

  // The strip counts from 0 and bag types from 1: a press on position 2 selects tab 3.
  ui_->tabs.CreateWithNameList(Ph("ph_tabbar"), {std::begin(kTabLabels), std::end(kTabLabels)},
                               [this](int position) { SelectTabCallback(position + 1); },
                               {.is_vertical = true, .path = ResPath::GetBag("toggle_bag"), .space_interval = 10});
  bag_type_ = 1;

  ui_->grid.SetGridName(GRID_TYPE_BAG);
  // At least 9 * 5 = 45 cells are created, so a small bag still fills the page.
  ui_->grid.Create(Ph("ph_bag_list"), {.cell_count = std::max(BagData::GetBagCellCount(), kColumns * kRows),
                                       .col = kColumns,
                                       .row = kRows,
                                       .direction = ScrollDir::Vertical});
  ui_->grid.SetSelectCallBack([this](BagCell& cell) { SelectCellCallBack(cell); });
  // The grid must have its full length before the fill, and the open range comes last because it
  // depends on the stacks.
  GrowGrid();
  FlushBagGrid();
  FlushBagOpenCell();
}

void BagView::ShowIndexCallBack(int) {
  Flush();
  ui_->grid.JumpToPage(0);
}

void BagView::CloseCallBack() {
  if (Bag().GetNeedClearUp()) BagData::SaveBagIndexList();
}

void BagView::OnFlush(const FlushParams&) {
  FlushMoney();
  SetText("lbl_bag_num", Format(Language::Bag::BagSpace, Bag().GetBagItemCount(), BagData::GetBagGridNum()));
  // Reminders are keyed by bag type, hence the step back to the strip's zero-based position.
  for (const auto& [tab, shown] : Bag().GetRemindNum()) ui_->tabs.SetRemindByIndex(tab - 1, shown);
  FlushCellChange();
}

// A stack may lie beyond the cells of the page, when the role holds more than it may: the grid grows to show it.
void BagView::GrowGrid() {
  int needed = BagData::GetBagCellCount();
  // Looks at all six tabs, not just the current one, so changing tabs needs no further growth.
  // With 45 cells and a stack at index 50, 51 cells are needed. The grid is never shrunk here.
  for (int tab = 1; tab <= 6; ++tab) needed = std::max(needed, Bag().GetBagInfoList(BagType(tab)).max_index() + 1);
  if (needed > ui_->grid.GetMaxCellCount()) ui_->grid.ExtendGrid(needed);
}

// Takes the marked cells one by one when there are marks and GetNeedClearUp holds; in every other
// case it hands the grid the complete list of the tab.
void BagView::FlushCellChange() {
  const BagGrid::Marks changes = Bag().GetBagChangeList(BagType(bag_type_));
  const BagGrid::Cells& items = Bag().GetBagItemDataListByBagType(BagType(bag_type_));
  bool equipment_left = false;
  if (!changes.empty() && Bag().GetNeedClearUp()) {
    for (const auto& [index, mark] : changes) {
      BagCell* cell = ui_->grid.GetCell(index);
      switch (mark) {
        case BagGrid::Mark::Delete:
          // The type has to be read before the cell is cleared on the next line.
          if (cell && cell->GetData() && IsEquipment(cell->GetData()->type)) equipment_left = true;
          ui_->grid.ClearCellData(index);
          break;
        case BagGrid::Mark::Flush:
        case BagGrid::Mark::Placed: {
          // A marked index that no longer holds a stack is drawn as an empty cell.
          const auto found = items.find(index);
          ui_->grid.UpdateOneCell(index, found == items.end() ? std::nullopt : std::optional(*found->second));
          break;
        }
      }
    }
  } else {
    std::vector<std::optional<ItemDataWrapper>> rows;
    for (const auto& [index, stack] : items) {
      // Indexes may have gaps: stacks at 0 and 3 give four rows, with 1 and 2 left empty.
      if (index >= std::ssize(rows)) rows.resize(index + 1);
      rows[index] = *stack;
    }
    ui_->grid.SetDataList(std::move(rows));
  }
  // Runs after the loop, so the full refill does not interfere with cells still being updated one
  // at a time.
  if (equipment_left) FlushBagGrid();
}

void BagView::FlushBagGrid(std::optional<int> tab) {
  if (tab) bag_type_ = *tab;
  if (!IsLoaded()) return;
  std::vector<std::optional<ItemDataWrapper>> rows;
  for (const auto& [index, stack] : Bag().GetBagItemDataListByBagType(BagType(bag_type_))) {
    if (index >= std::ssize(rows)) rows.resize(index + 1);
    rows[index] = *stack;
  }
  // Covers the old list as well as the new one. If 12 rows shrink to 9, cells 9 to 11 are still
  // visited and emptied. The old length must be read before SetDataList replaces it.
  const int shown = static_cast<int>(std::max(rows.size(), ui_->grid.GetDataList().size()));
  for (int index = 0; index < shown; ++index) {
    if (BagCell* cell = ui_->grid.GetCell(index)) cell->SetData(index < std::ssize(rows) ? rows[index] : std::nullopt);
  }
  ui_->grid.SetDataList(std::move(rows));
  // The marks are read and dropped, as every cell has just been drawn from the current stacks.
  Bag().GetBagChangeList(BagType(bag_type_));
}

// A stack beyond the capacity (more than the server should have given, or a capacity that shrank) keeps its cell open,
// so that the player can still see and use it.
void BagView::FlushBagOpenCell() {
  const BagGrid::Cells& items = Bag().GetBagItemDataListByBagType(BagType(bag_type_));
  // Relies on the cells being ordered by index; -1 stands for a tab without stacks.
  const int last_stack = items.empty() ? -1 : items.rbegin()->first;
  // With 40 open cells and a stack at index 44, the larger of 39 and 44 opens the grid up to 44.
  const int last_open = std::max(BagData::GetBagGridNum() - 1, last_stack);
  ui_->grid.OpenCellToIndex(last_open);
}

void BagView::FlushMoney() {
  // Currency events can arrive while the page is closed or not yet built.
  if (!IsOpen() || !IsLoaded()) return;
  // The bag page shows exact amounts.
  BagCurrencies::Show(*this, [](int64_t amount) { return NumberText(static_cast<double>(amount)); });
}

void BagView::SelectTabCallback(int tab) {
  // Comes first because it stores the new tab, which the calls after it read from bag_type_.
  FlushBagGrid(tab);
  FlushBagOpenCell();
  Flush();
  ui_->grid.JumpToPage(0);
}

void BagView::OnClickCleanupHandler() {
  // Read before sorting, so the decision rests on the state the press found. BAG_TIDIED is fired
  // even when nothing needed tidying; saving and redrawing are skipped then.
  const bool changed = Bag().GetNeedClearUp();
  Bag().SortAllBagList();
  Fire(KnapsackEventType::BAG_TIDIED);
  if (!changed) return;
  BagData::SaveBagIndexList();
  FlushBagGrid();
  FlushBagOpenCell();
  Flush();
}

void BagView::SelectCellCallBack(const BagCell& cell) {
  if (cell.GetIndex() > ui_->grid.GetMaxOpenIndex()) DescTip::Instance().SetContent(Language::Bag::BagCellMax);
}

// --- The window

MainBagView::MainBagView() : BaseView(ViewDef("MainBagView")) {
  is_back_rendertexture_ = true;
  UseCommonFrame(ResPath::GetWord("word_bag"), {"BagView", "Recycle", "PerShop", "Storage", "ComspoePanel"});
}

MainBagView::~MainBagView() = default;

// Opens the page, or for a gated page without its card shows an alert in its place. One button
// closes all views and travels to the NPC, the other closes them and opens the privilege page.
void MainBagView::TabbarSelectCallBack(ViewNode& page) {
  for (const CardGate& gate : kCardGates) {
    if (page.Key() != gate.page || PrivilegeCards::Holds(gate.card)) continue;
    const int npc_id = gate.npc_id;
    Tips::OpenAlert(
        gate.text,
        [npc_id] {
          ViewManager::Instance().CloseAllView();
          SceneRequests::SendQuicklyTransportReqByNpcId(npc_id);
        },
        [] {
          ViewManager::Instance().CloseAllView();
          ViewDef("ZsVip#Privilege").Open();
        },
        gate.go_label, Language::Bag::TipShow13);
    return;
  }
  page.Open();
}

void MainBagView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void MainBagView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
