/*
 * Runs the lucky bag page: a buy button, the possible prizes, the last result and a paged grid of
 * purchase milestones with rewards to claim. InitView and RefreshView both go through Build, which
 * creates whatever the configuration already allows and leaves the rest for a later refresh.
 * RefreshView then shows the result, reloads the milestones, turns to the page that matters and
 * updates the bar. The number bought and the milestone states are read from the activity data and
 * not stored here. A click on a milestone either sends a claim request or opens a tip with its
 * rewards.
 */
#include "game/activity_brilliant/draw/lucky_bag_page.h"

#include "base/format.h"
#include "base/time_util.h"
#include "engine/action.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
using ActQuery::At;
using ActQuery::ConfigOf;
using ActQuery::EntriesOf;

// Full length of the bar when the last milestone, which normally sets it, is absent or has no
// buytime.
constexpr int64_t kDefaultCap = 50;

const Value& FdConfig() { return ConfigOf(ActNum(ACT_ID::FD)); }
int64_t Bought() { return ActivityBrilliantData::GetActData(ACT_ID::FD)["mine_num"].AsInt64(); }

// Turns one position of randList into an item. ActAwards works on a list, so the single entry is
// wrapped in an array first; an entry that yields no award gives nullopt.
std::optional<ItemDataWrapper> PrizeItem(int position) {
  const std::vector<Award> prize = ActAwards(Value::Array({At(FdConfig()["randList"], position)}));
  if (prize.empty()) return std::nullopt;
  return ItemData::InitItemDataByCfg(prize.front());
}

}  // namespace

// --- A milestone

void Act_43_View::FudaiItemRender::OnFlush(const ActCountRow& row) {
  // A sign other than zero greys the bag and icon, while the picture below needs a sign of exactly
  // 1.
  const bool claimed = row.sign != 0;
  const int64_t need = row.cfg["buytime"].AsInt64();
  const int64_t bought = Bought();
  if (NodePtr bag = FindNode("img_award_1")) bag->setGrey(claimed);
  if (auto icon = FindNode<XImage>("img_icon")) {
    const std::vector<Award> awards = ActAwards(row.cfg["award"]);
    if (!awards.empty()) icon->loadTexture(ResPath::GetItem(ItemData::GetItemConfig(awards.front().id).icon));
    icon->setGrey(claimed);
  }
  SetShown("img_charge_reward_1", row.sign == 1);
  if (NodePtr mark = FindNode("img_remind_flag_1")) {
    // A row is flushed repeatedly on the same node. Without stopping the old action the blinks
    // would pile up, and without resetting the opacity a mark stopped in mid-fade would stay half
    // transparent.
    mark->stopAllActions();
    const bool claimable = !claimed && ActRemindRules::IsFDLingqu(row.index);
    mark->setVisible(claimable);
    mark->setOpacity(255);
    if (claimable) mark->runAction(RepeatForever(Sequence(FadeIn(0.3), FadeOut(0.8))));
  }
  // The count is capped at the need: with a need of 10, 4 bought reads 4/10 and 14 bought reads
  // 10/10.
  SetText("lbl_43_num", Format("%s/%s", std::min(need, bought), need));
}

void Act_43_View::FudaiItemRender::OnClick() {
  const std::optional<ActCountRow>& row = GetData();
  if (!row) return;
  // A claimable milestone sends its index in the place where the buy button sends 0, so a
  // milestone index must not be 0.
  if (ActRemindRules::IsFDLingqu(row->index)) {
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::FD, row->index);
    return;
  }
  std::vector<ItemDataWrapper> items;
  for (const Award& award : ActAwards(row->cfg["award"])) items.push_back(ItemData::FormatItemData(award));
  const int64_t need = row->cfg["buytime"].AsInt64();
  const int64_t bought = Bought();
  // The tip uses the same capped count as the row, in green once the need is met and in red before
  // that.
  TipCtrl::OpenAwardShowTip(
      Format(Text::AwardShowText, need <= bought ? COLORSTR::GREEN : COLORSTR::RED, std::min(need, bought), need),
      items);
}

// --- The page

struct Act_43_View::Ui {
  ProgressBar bar;
  std::vector<std::unique_ptr<ActBaseCell>> prizes;
  std::unique_ptr<ActBaseCell> result;
  BaseGrid<FudaiItemRender> grid;
};

Act_43_View::Act_43_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // ui_ is already created by the initialiser list at this point, so the set-up that LoadView
  // starts can use it.
  LoadView();
}

Act_43_View::~Act_43_View() = default;

// Returns a page counted from 1: the one with the first unclaimed milestone, else the last. If
// kPerPage were 4, index 6 would give (6 - 1) / 4 + 1 = 2, and nine claimed rows would give (9 +
// 3) / 4 = 3. The max keeps an empty list on page 1.
int Act_43_View::PageToShow(const std::vector<ActCountRow>& rows) {
  for (const ActCountRow& row : rows) {
    if (row.sign == 0) return (row.index - 1) / kPerPage + 1;
  }
  return std::max((static_cast<int>(rows.size()) + kPerPage - 1) / kPerPage, 1);
}

// Gives the number bought, capped at the last milestone's need, and its percent of that need. With
// a cap of 50, 20 bought gives 20 and 40 percent, and 80 bought gives 50 and 100 percent.
std::pair<int64_t, double> Act_43_View::Progress() {
  const std::vector<const Value*> milestones = EntriesOf(FdConfig()["awardList"]);
  int64_t cap = milestones.empty() ? kDefaultCap : (*milestones.back())["buytime"].AsInt64();
  // A last milestone without a buytime has no usable need, so the value read above is replaced by
  // the default.
  if (milestones.empty() || (*milestones.back())["buytime"].IsNull()) cap = kDefaultCap;
  const int64_t n = std::min(Bought(), cap);
  // The cap is checked before the division; one that fails the check gives an empty bar.
  return {n, ActQuery::Divides(static_cast<double>(cap)) ? static_cast<double>(n) / static_cast<double>(cap) * 100 : 0};
}

// The grid counts from 0 and this from 1. Before the grid exists the page reads as 1, while
// PageCount gives 0.
int Act_43_View::CurrentPage() const { return ui_->grid.IsCreated() ? ui_->grid.GetCurPageIndex() + 1 : 1; }
bool Act_43_View::PrizeShown(int i) const {
  // The range is checked before the vector is touched, so a number outside it simply gives false.
  return i >= 1 && i <= std::ssize(ui_->prizes) && ui_->prizes[static_cast<size_t>(i - 1)]->GetView()->isVisible();
}

int Act_43_View::PageCount() const { return ui_->grid.IsCreated() ? ui_->grid.GetPageCount() : 0; }

void Act_43_View::InitView() { Build(); }

// Without a configuration nothing is built; the first refresh that has one builds the page then, and a part that the
// configuration did not have yet (the prizes, the milestones) is built on the first refresh that has it.
void Act_43_View::Build() {
  if (!GetActCfg()) return;
  const Value& config = FdConfig();
  if (!built_) {
    // Guards the one-time part: later calls would otherwise add the cells and the button handler
    // again.
    built_ = true;
    if (auto bar = FindNode<XLoadingBar>("prog9_qh_fd")) {
      ui_->bar.SetView(bar);
      ui_->bar.SetEffectOffsetX(-20);
      ui_->bar.SetPercent(0, false);
    }
    for (int i = 1; i <= kPrizes; ++i) {
      const Placeholder* spot = FindPh("ph_43_cell_" + std::to_string(i));
      if (!spot) continue;
      auto cell = std::make_unique<ActBaseCell>(*spot, 300);
      // The cell keeps its placeholder number, which is also its position in randList. A missing
      // placeholder leaves a gap in the numbers, so the filling loop asks the cell for its index
      // instead of counting.
      cell->SetIndex(i);
      // Hidden until the loop below finds an item for it, so no empty frame shows while the prizes
      // are not known.
      cell->GetView()->setVisible(false);
      ui_->prizes.push_back(std::move(cell));
    }
    if (const Placeholder* spot = FindPh("ph_item")) {
      ui_->result = std::make_unique<ActBaseCell>(*spot, 300);
      ui_->result->SetCellBgVis(false);
      // The result starts empty and is filled by the first refresh that carries a valid result.
      ui_->result->SetData(std::nullopt);
    }
    if (auto rich = FindNode<XRichText>("rich_item_name")) XUI::RichTextSetCenter(rich);
    OnClick("btn_goumai", [] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::FD, 0); });
  }
  for (const auto& cell : ui_->prizes) {
    // A cell that already has its prize is not filled again, so repeated calls only work on those
    // still empty.
    if (cell->GetData()) continue;
    const std::optional<ItemDataWrapper> item = PrizeItem(cell->GetIndex());
    cell->SetData(item);
    cell->GetView()->setVisible(item.has_value());
  }
  const std::vector<ActCountRow> rows = ActDrawQueries::GetFudaiSignList();
  const Placeholder* frame = FindPh("ph_fudai_list");
  const Placeholder* cell = FindPh("ph_fudai_item");
  // Waits for the first non-empty list, as the grid takes its cell count from the rows.
  if (!ui_->grid.IsCreated() && frame && cell && !rows.empty()) {
    ui_->grid.Create(*frame, {.cell = cell->record,
                              .cell_count = static_cast<int>(rows.size()),
                              .col = kPerPage,
                              .row = 1,
                              .make_clickable = true,
                              .zorder = 300});
    ui_->grid.SetPageChangeCallBack([this](int, int) { OnFudaiPageChangeCallBack(); });
    ui_->grid.SetDataList(rows);
    ui_->grid.SelectCellByIndex(0);
    // Written directly for the first page; later page turns update it through the callback.
    SetText("lbl_page_tip", Format(Text::FudaiTip, 1, ui_->grid.GetPageCount()));
  }
  // Outside the one-time part, so the price follows the configuration on each call.
  const Value& price = At(config["sellItem"], 1);
  if (auto money = FindNode<XImage>("img_money"); money && price["id"].AsInt() > 0) {
    money->loadTexture(ResPath::GetItem(ItemData::GetItemConfig(price["id"].AsInt()).icon));
    money->setScale(ShopData::IconScale);
  }
  SetText("lbl_item_consum", std::to_string(price["count"].AsInt64()));
}

void Act_43_View::RefreshView(const Value& params) {
  Build();
  // Still false when Build found no configuration, in which case there is nothing to fill.
  if (!built_) return;
  if (params.Has("result") && ui_->result) {
    // The result is a position in randList, like the prize cells' indexes. One that yields no item
    // leaves the earlier result on show.
    if (const std::optional<ItemDataWrapper> item = PrizeItem(params["result"].AsInt())) {
      ui_->result->SetData(item);
      SetRichText("rich_item_name", ItemData::GetItemTitleRich(item->item_id), 20, COLOR3B::WHITE);
    }
  }
  const std::vector<ActCountRow> rows = ActDrawQueries::GetFudaiSignList();
  if (ui_->grid.IsCreated()) {
    // The grid was sized for the rows it was created with, so it is resized before a list of
    // another length is set.
    if (ui_->grid.GetMaxCellCount() != std::ssize(rows)) ui_->grid.ExtendGrid(static_cast<int>(rows.size()));
    ui_->grid.SetDataList(rows);
    const int page = PageToShow(rows);
    // Jumps only to an existing page other than the current one. As this runs on each refresh, a
    // page the player turned to gives way to the one with the first unclaimed milestone.
    if (page >= 1 && page <= ui_->grid.GetPageCount() && page - 1 != ui_->grid.GetCurPageIndex()) {
      ui_->grid.JumpToPage(page - 1);
    }
  }
  const auto [n, percent] = Progress();
  ui_->bar.SetPercent(percent);
  // Shows the capped number, so the text agrees with the bar and stops at the last milestone's
  // need.
  SetText("all_count", std::to_string(n));
}

void Act_43_View::OnFudaiPageChangeCallBack() {
  SetText("lbl_page_tip", Format(Text::FudaiTip, CurrentPage(), PageCount()));
}

bool Act_43_View::UpdateSpareTime(int64_t end_time) {
  // The remaining time is the end time passed in minus the server's clock, so the device's own
  // clock does not matter.
  SetText("lbl_fudai_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

}  // namespace tavo
