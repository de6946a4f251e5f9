// The storage page: the role's depositable items beside the guild's depot. A double tap moves an item across, a
// single one opens its tip after a moment; the depot's filters show what the role can afford and what it can wear.
#include <algorithm>

#include "base/format.h"
#include "base/timer_quest.h"
#include "game/bag/bag_data.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/tip_def.h"
#include "game/common/tip_openers.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_views.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_type.h"

namespace tavo {
namespace {

// Lists the role's depositable items and the guild's depot in two grids and asks for items to be
// moved between them. OnFlush fits the depot's pages to the guild's capacity, filters its items
// and refreshes the bag through FlushBag. Taps from both grids meet in OnTap, which counts them in
// tap_ and uses tap_timer_ to tell a single tap from a double one. A move is only requested here;
// the grids follow when the guild or bag data reports a change.
constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr int kPageCells = kColumns * kRows;
constexpr double kTipDelay = 0.25;
constexpr char kDepotGrid[] = "GuildStorage";

int64_t Contribution() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_CON); }

int Capacity() { return GuildData::GetGuildMaxDepotBagCount(GuildData::Instance().GetGuildInfo().cur_guild_level); }

// Rounds up, with one page as the least: 0 and 25 cells give 1 page, 26 give 2.
int PagesFor(int cells) { return std::max((cells + kPageCells - 1) / kPageCells, 1); }

}  // namespace

// A count that fills its pages exactly gets one page more, so there is a free cell at any count: 7
// gives 25, 25 gives 50, 30 gives 50.
int GuildBagGridCells(int n) { return n == 0 ? kPageCells : n + (kPageCells - n % kPageCells); }

bool GuildStorageShows(const ItemDataWrapper& item, std::optional<int64_t> afford, std::optional<int> prof) {
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  if (config.id == 0) return true;
  // A price equal to the contribution passes: 100 held shows an item at 100 and hides one at 101.
  if (afford && config.contri > *afford) return false;
  if (!prof) return true;
  const auto job = std::ranges::find(config.conds, UseCondition::ucJob, &ItemCondition::cond);
  // An item without a job condition fits every profession.
  return job == config.conds.end() || job->value == *prof;
}

struct GuildStorageView::Ui {
  BaseGrid<StorageCell> bag;
  BaseGrid<StorageCell> depot;
  bool show_exchange = false;
  bool show_self_prof = false;
};

GuildStorageView::GuildStorageView() : SubView(ViewDef("Guild#GuildStorageView")) {
  config_tab_ = {{"guild_ui_cfg", 13}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildStorageView::~GuildStorageView() = default;

int GuildStorageView::DepotPages() const { return ui_->depot.GetPageCount(); }
int GuildStorageView::BagCells() const { return ui_->bag.GetMaxCellCount(); }

void GuildStorageView::LoadCallBack() {
  ui_->bag.SetGridName(GRID_TYPE_BAG);
  ui_->bag.Create(Ph("ph_bag_grid"),
                  {.cell_count = kPageCells, .col = kColumns, .row = kRows, .direction = ScrollDir::Vertical});
  ui_->bag.SetSelectCallBack(
      [this](StorageCell& c) { OnTap(c.GetData(), EquipTip::FROM_BAG_ON_GUILD_STORAGE, GRID_TYPE_BAG); });
  ui_->depot.SetGridName(kDepotGrid);
  ui_->depot.Create(Ph("ph_guild_grid"), {.cell_count = std::max(Capacity(), kPageCells),
                                          .col = kColumns,
                                          .row = kRows,
                                          .direction = ScrollDir::Vertical});
  ui_->depot.SetSelectCallBack(
      [this](StorageCell& c) { OnTap(c.GetData(), EquipTip::FROM_STORAGE_ON_GUILD_STORAGE, kDepotGrid); });
  FlushBag();

  // Ties a tick box to one flag of Ui, passed as a member pointer so that both filters share this
  // code. The flush after the switch filters the depot again.
  const auto check = [this](const char* box, const char* hook, bool Ui::*flag) {
    OnClick(box, [this, hook, flag] {
      bool& on = (*ui_).*flag;
      on = !on;
      SetShown(hook, on);
      Flush();
    });
  };
  check("layout_box_show_exchange", "img_hook_exchange", &Ui::show_exchange);
  check("layout_box_show_self_prof", "img_hook_self_prof", &Ui::show_self_prof);

  AddEvent(GuildData::Instance(), GuildData::GuildInfoChange);
  AddEvent(GuildData::Instance(), GuildData::StorageListChange);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { FlushBag(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GUILD_CON), [this] {
    if (IsOpen()) SetText("lbl_guild_stoare_contribution", std::to_string(Contribution()));
  });
}

void GuildStorageView::ShowIndexCallBack(int) { Flush(); }

void GuildStorageView::ReleaseCallBack() {
  // The timer's callback uses this page, so a waiting tip is dropped on release together with the
  // tap count.
  tap_timer_ = {};
  tap_ = {};
}

void GuildStorageView::OnFlush(const FlushParams&) {
  const int capacity = Capacity();
  const int pages = PagesFor(capacity);
  // Compares pages, not cells: a capacity going from 50 to 60 takes the grid from 2 pages to 3.
  // Only a change in pages returns the view to the first one.
  if (ui_->depot.GetPageCount() != pages) {
    if (ui_->depot.GetPageCount() < pages) {
      ui_->depot.ExtendGrid(capacity);
    } else {
      while (ui_->depot.GetPageCount() > pages) ui_->depot.RemoveLastPage();
    }
    ui_->depot.JumpToPage(0);
  }

  const std::optional<int64_t> afford = ui_->show_exchange ? std::optional<int64_t>(Contribution()) : std::nullopt;
  const std::optional<int> prof =
      ui_->show_self_prof ? std::optional<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF)) : std::nullopt;
  // Filtering shifts the positions, so a cell's place says nothing about the place in the depot;
  // moves go by the item's series.
  std::vector<ItemDataWrapper> shown;
  for (const ItemDataWrapper& item : GuildData::Instance().GetStorageList()) {
    if (GuildStorageShows(item, afford, prof)) shown.push_back(item);
  }
  ui_->depot.SetDataList(shown);

  SetText("lbl_guild_stoare_contribution", std::to_string(Contribution()));
  SetRichText("guild_storage_num",
              Format("{color;%s;%s}{color;%s;%s/%s}", "dab70e", "行会仓库: ", "ffffff", std::ssize(shown), capacity),
              20);
  FlushBag();
}

void GuildStorageView::FlushBag() {
  const auto [items, n] = GuildData::Instance().GetDonateEquipList();
  const int wanted = GuildBagGridCells(n);
  // The bag's grid only grows; after items leave, the spare cells stay.
  if (ui_->bag.GetMaxCellCount() < wanted) ui_->bag.ExtendGrid(wanted);
  ui_->bag.SetDataList(items);
}

void GuildStorageView::OnTap(const std::optional<ItemDataWrapper>& item, EquipTip from, const std::string& grid) {
  tap_timer_ = {};
  if (!item) {
    tap_ = {};
    return;
  }
  if (item->item_id == tap_.item_id && grid == tap_.grid) {
    ++tap_.count;
  } else {
    tap_ = {.item_id = item->item_id, .grid = grid, .count = 1};
  }
  if (tap_.count >= 2) {
    if (from == EquipTip::FROM_STORAGE_ON_GUILD_STORAGE) {
      GuildCtrl::MoveToBagFromGuildStorage(item->series);
    } else {
      GuildCtrl::MoveToGuildStorageFromBag(item->series);
    }
    // Clearing the id makes a third quick tap start a new count at 1 instead of moving something
    // again.
    tap_.count = 0;
    tap_.item_id = 0;
    return;
  }
  // The item is copied, since the cell may hold another one when the timer fires. Clearing tap_
  // then makes a tap after the delay count as a first one.
  tap_timer_ = GlobalTimerQuest().AddDelayTimer(
      [this, item = *item, from] {
        if (tap_.count == 1) Tips::OpenItem(item, from);
        tap_ = {};
      },
      kTipDelay);
}

}  // namespace tavo
