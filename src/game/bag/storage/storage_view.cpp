// The storage page: the storage's grid beside the bag's.
#include "base/format.h"
#include "base/timer_quest.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/res_path.h"
#include "game/common/tip_def.h"
#include "game/common/tip_openers.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_type.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

using enum EquipTip;

constexpr int kColumns = 5;
constexpr int kRows = 4;
constexpr int kPageCells = kColumns * kRows;
constexpr int kFirstBagCells = 30;
constexpr double kTipDelay = 0.25;

BagData& Bag() { return BagData::Instance(); }

}  // namespace

StorageCell::StorageCell() = default;

// Both grids of the page use this cell, so the bag's side greys with the storage's while the lock
// is on. The cell's own tip is off because a tap must wait to see whether a second one follows;
// StorageView opens the tip itself.
void StorageCell::OnFlush(const ItemDataWrapper& item) {
  ActBaseCell::OnFlush(item);
  SetIsShowTips(false);
  MakeGray(Bag().GetStorageLockType() == LOCKSTATEID::LOCKED);
}

// An empty cell of a locked storage is grey too, so that the whole page reads as shut.
void StorageCell::OnFlushEmpty() {
  ActBaseCell::OnFlushEmpty();
  SetIsShowTips(false);
  MakeGray(Bag().GetStorageLockType() == LOCKSTATEID::LOCKED);
}

struct StorageView::Ui {
  BaseGrid<StorageCell> storage;
  BaseGrid<StorageCell> bag;
};

StorageView::StorageView() : SubView(ViewDef("MainBagView#Storage")) { config_tab_ = {{"bag_ui_cfg", 2}}; }

void StorageView::LoadCallBack() {
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_STALL_GRID_COUNT), [this] { Flush(); });
  AddEvent(Bag(), BagData::STORAGE_ITEM_CHANGE, [this] { Flush(); });
  AddEvent(Bag(), BagData::BAG_ITEM_CHANGE, [this] {
    if (IsOpen()) Flush();
  });
  AddEvent(Bag(), BagData::STORAGE_LOCK_TYPE_CHANGE, [this] {
    if (IsOpen()) Flush();
  });
  // Sent after the lock listener is in place, so that a state change brought by the answer redraws
  // an open page.
  BagCtrl::SendStorageLockTypeReq();

  SetImage("img_storage_title", ResPath::GetBag("titile_cangku"));
  ui_->storage.SetGridName(GRID_TYPE_STORAGE);
  // Sized once for the largest storage, with at least one full page: a maximum of 12 would still
  // give 20 cells. OnFlush then opens the cells that the player owns.
  ui_->storage.Create(Ph("ph_storage_list"), {.cell_count = std::max(BagData::GetMaxStorageNum(), kPageCells),
                                              .col = kColumns,
                                              .row = kRows,
                                              .direction = ScrollDir::Vertical});
  ui_->storage.SetSelectCallBack([this](StorageCell& cell) { OnTapCell(cell, FROM_STORAGE_ON_BAG_STORAGE); });
  ui_->bag.SetGridName(GRID_TYPE_BAG);
  ui_->bag.Create(Ph("ph_bag_list"),
                  {.cell_count = kFirstBagCells, .col = kColumns, .row = kRows, .direction = ScrollDir::Vertical});
  ui_->bag.SetSelectCallBack([this](StorageCell& cell) { OnTapCell(cell, FROM_BAG_ON_BAG_STORAGE); });

  OnClick("btn_add", [] {
    ViewManager::Instance().CloseAllView();
    ViewDef("ZsVip#VipChild").Open();
  });
  OnClick("btn_storage_protect", [] {
    ViewDef(Bag().GetStorageLockType() == LOCKSTATEID::NOT_LOCKED ? "StorageEncryption" : "StorageProtect").Open();
  });
  OnClick("btn_storage_cleanup", [this] {
    Bag().SortAllBagList();
    Flush();
  });
  OnClick("btn_buy_cell", [this] { BagCtrl::Instance().OpenCellView(*GetViewDef()); });
}

void StorageView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void StorageView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // A tip still waiting must not open over a closed page, and a first tap must not pair with one
  // after the next opening.
  tap_timer_ = {};
  tap_ = {};
}

void StorageView::OnFlush(const FlushParams&) {
  const auto& stored = Bag().GetStorageList();
  SetText("lbl_stroge_num", Format("%d/%d", std::ssize(stored), BagData::GetStorageNum()));
  SetText("lbl_bag_num", Format("%d/%d", Bag().GetBagItemCount(), BagData::GetBagGridNum()));

  // The stored items are packed in list order, so a cell's index plus 1 is the position that
  // MoveAcross looks up.
  std::vector<ItemDataWrapper> storage_rows;
  for (const BagData::StorageItem& entry : stored) storage_rows.push_back(entry.item);
  ui_->storage.SetDataList(storage_rows);
  // The grid counts from 0: 40 owned cells open up to index 39.
  ui_->storage.OpenCellToIndex(BagData::GetStorageNum() - 1);

  const BagGrid& all = Bag().GetBagInfoList(BagData::BagType::all);
  // Bag items keep their own cells, gaps included: with items at indexes 0 and 24 the list has 25
  // entries, 23 of them empty.
  const int needed = std::max(all.max_index() + 1, 1);
  if (needed > kPageCells) ui_->bag.ExtendGrid(needed);
  std::vector<std::optional<ItemDataWrapper>> bag_rows(std::max(needed, 0));
  for (const auto& [index, stack] : all.item_list()) {
    if (index < std::ssize(bag_rows)) bag_rows[index] = *stack;
  }
  ui_->bag.SetDataList(std::move(bag_rows));
  for (StorageCell* cell : ui_->storage.GetAllCell()) cell->SetItemTipFrom(FROM_STORAGE_ON_BAG_STORAGE);
  for (StorageCell* cell : ui_->bag.GetAllCell()) cell->SetItemTipFrom(FROM_BAG_ON_BAG_STORAGE);
}

// The first tap starts a quarter-second timer for the tip; a second tap on the same item id and
// side within that time cancels it and moves the item instead. When the timer fires it clears the
// count, so a later tap starts again at 1. A tap on an empty cell drops a waiting tip.
void StorageView::OnTapCell(const StorageCell& cell, EquipTip from) {
  tap_timer_ = {};
  if (!cell.GetData()) {
    tap_ = {};
    return;
  }
  const ItemDataWrapper item = *cell.GetData();
  if (item.item_id == tap_.item_id && tap_.from == from) {
    ++tap_.count;
  } else {
    tap_.item_id = item.item_id;
    tap_.count = 1;
  }
  if (tap_.count >= 2) {
    MoveAcross(item, from, cell.GetIndex() + 1);
    tap_.count = 0;
    tap_.item_id = 0;
    return;
  }
  tap_.from = from;
  tap_timer_ = GlobalTimerQuest().AddDelayTimer(
      [this, item, from] {
        Tips::OpenItem(item, from);
        tap_ = {};
      },
      kTipDelay);
}

void StorageView::MoveAcross(const ItemDataWrapper& item, EquipTip from, int position) {
  if (from == FROM_STORAGE_ON_BAG_STORAGE) {
    // The list may have changed since the cell was drawn, so the entry at that position is moved
    // only if its series is still the tapped one's.
    const BagData::StorageItem* entry = Bag().GetStorageItem(position);
    if (entry && entry->item.series == item.series)
      BagCtrl::SendMoveItemToBagFromStorage(entry->storage_id, item.series);
    return;
  }
  BagCtrl::PutIntoStorage(item);
}

}  // namespace tavo
