/*
 * Draws a paged display of prizes and sends appraisal requests, by hand or on a timer. InitView
 * builds the widgets once, and RefreshView fills in the counts, the records and the bar from the
 * configuration, the bag and the act's data. Both the single button and the automatic timer go
 * through OnClickOnceBtn, which decides between sending and stopping. Two pieces of state steer
 * this: the visible tick image, which stands for paying with gold, and the timer handle, which
 * stands for automatic mode.
 */
#include "game/activity_brilliant/task/identification_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/timer_quest.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/task/task_pages_strings.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::TaskPages;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::BSJD)); }

}  // namespace

struct IdentificationView::Ui {
  ActBaseCell show_one;
  BaseGrid<ActBaseCell> show_list;
  RecordList records;
  CountdownLabel spare_time;
  // Holds a quest only while automatic mode is on; IsAuto reads this handle instead of a separate
  // flag.
  Handle auto_timer;
};

IdentificationView::IdentificationView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // LoadView comes after the initialiser list has made ui_, because InitView and RefreshView use
  // it without a check.
  LoadView();
}

// Defined here because unique_ptr can destroy Ui only where the struct is complete.
IdentificationView::~IdentificationView() = default;

std::string IdentificationView::RecordText(const std::string& name, const std::string& item_name) {
  // Both names go through Plain because the template is rich text, where braces carry markup such
  // as the item's colour.
  return Format(Text::AuthValueRecord, RichTextUtil::Plain(name), RichTextUtil::Plain(item_name));
}

void IdentificationView::InitView() {
  Show();
  if (const NodePtr label = FindNode("lbl_time_ident"))
    ui_->spare_time.Create(label, {.font_size = 18, .color = COLOR3B::GREEN});
  UpdateSpareTime();
  if (const Placeholder* spot = FindPh("ph_render_list")) {
    ui_->records.Create(*spot, {.font_size = 18, .min_height = 24});
    // Field 0 is the player and field 1 the item; RefreshView must fill the rows in that order.
    ui_->records.SetFormatter([](const RecordRow& row) { return RecordText(row.Field(0), row.Field(1)); });
  }
  // The box starts unticked, so gold is not offered in place of items until the player ticks it.
  SetShown("layout_act_auto_draw_hook/img_hook", false);
  OnClick(
      "layout_act_auto_draw_hook/btn_nohint_checkbox", [this] { ToggleGold(); }, true);
  SetText("btn_automatic", Text::AutoOn);
}

// The featured prize, then the others in a grid of 4 × 2 a page; the grid has one cell at least.
void IdentificationView::Show() {
  std::vector<ItemDataWrapper> items;
  for (const Award& award : ActAwards(Config()["exhibition"])) items.push_back(ItemData::FormatItemData(award));
  // The featured cell stands on the layout's picture, in front of it.
  if (const NodePtr frame = FindNode("img_show_one"); frame && frame->getParent()) {
    // The picture's position is relative to its parent, so the cell has to join that same parent
    // to land on it.
    ui_->show_one.PlaceAt(
        {.x = frame->getPosition().x, .y = frame->getPosition().y, .parent = frame->getParent()->shared_from_this()},
        300);
  }
  // An empty exhibition gives a blank cell; front() on an empty vector would be undefined.
  ui_->show_one.SetData(items.empty() ? ItemDataWrapper{} : items.front());
  const Placeholder* list = FindPh("ph_show_list");
  if (!list) return;
  std::vector<std::optional<ItemDataWrapper>> rest;
  // Starts at 1 because item 0 stands in the featured cell: 10 prizes leave 9 for the grid, one
  // more than a page of 8 holds.
  for (size_t k = 1; k < items.size(); ++k) rest.emplace_back(items[k]);
  ui_->show_list.Create(
      *list, {.cell_count = std::max<int>(static_cast<int>(rest.size()), 1), .col = 4, .row = 2, .zorder = 100});
  ui_->show_list.SetDataList(std::move(rest));
}

// The time left counts down on the server's clock; nothing while the configuration is missing.
void IdentificationView::UpdateSpareTime() {
  const ActivityBrilliantCfg* cfg = GetActCfg();
  // The running check lets this be called again and again without restarting the countdown, and a
  // configuration that was absent at InitView is picked up by a later call.
  if (cfg && !ui_->spare_time.IsRunning()) ui_->spare_time.Start(static_cast<double>(cfg->end_time));
}

void IdentificationView::RefreshView(const Value&) {
  UpdateSpareTime();
  const Value& reel = Config()["Reel"];
  const int64_t held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(reel["id"].AsInt()));
  const int64_t bless = ActDrawQueries::GetBlessValue();
  const int64_t top = Config()["nMaxBless"].AsInt64();
  SetText("lbl_pay_thing", Format(Text::IdentPay, held, reel["count"].AsInt64()));
  SetText("lbl_num_count", Format(Text::Count, bless, top));
  if (const auto records = ActDrawQueries::GetIdentRecord(); records) {
    std::vector<RecordRow> rows;
    for (const ActRecord& record : *records) rows.push_back({.fields = {record.Field(0), record.Field(1)}});
    ui_->records.SetRecords(std::move(rows));
  } else {
    ui_->records.SetRecords({});
  }
  // A top of 0 is an empty bar.
  if (const auto bar = FindNode<XLoadingBar>("prog9_sign_in")) {
    // A blessing of 30 against a top of 200 gives 15; 250 would give 125 and is held at 100.
    bar->setPercent(ActQuery::Divides(static_cast<double>(top))
                        ? std::clamp(static_cast<double>(bless) / static_cast<double>(top) * 100, 0.0, 100.0)
                        : 0);
  }
  SetText("lbl_gold_tip", Format(Text::GoldTip, reel["yb"].AsInt64()));
  OnClick("btn_to_fight", [this] { OnClickFigthBtn(); });
  OnClick("btn_one_to", [this] { OnClickOnceBtn(); });
  OnClick("btn_automatic", [this] { AuthOnClickBtn(); });
}

// The tick image's visibility is the setting itself, so a layout without the image counts as
// unticked.
bool IdentificationView::GoldTicked() const {
  const NodePtr hook = FindNode("layout_act_auto_draw_hook/img_hook");
  return hook && hook->isVisible();
}

void IdentificationView::ToggleGold() { SetShown("layout_act_auto_draw_hook/img_hook", !GoldTicked()); }

bool IdentificationView::IsAuto() const { return static_cast<bool>(ui_->auto_timer); }

void IdentificationView::OnClickOnceBtn() {
  const Value& reel = Config()["Reel"];
  const double held = BagData::Instance().GetItemNumInBagById(reel["id"].AsInt());
  // With a count of 5, holding 5 sends the request; holding 4 sends it only if the box is ticked.
  if (held >= static_cast<double>(reel["count"].AsInt64()) || GoldTicked()) {
    return ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::BSJD);
  }
  SysMsgCtrl::FloatingTopRightText(Text::Short);
  // Ending automatic mode here keeps the timer from repeating the hint at every tick once the
  // items run out.
  StopAuto();
}

// A toggle: a second click stops. The click itself sends nothing; the requests come from the
// timer, which applies the same item and gold test as a manual click.
void IdentificationView::AuthOnClickBtn() {
  if (IsAuto()) return StopAuto();
  ui_->auto_timer = GlobalTimerQuest().AddRunQuest([this] { OnClickOnceBtn(); }, kAutoInterval);
  SetText("btn_automatic", Text::AutoOff);
}

// Clears the handle and restores the label together, so the button's text agrees with IsAuto.
// Calling it when nothing runs does no harm, which OnClickOnceBtn and CloseCallBack count on.
void IdentificationView::StopAuto() {
  ui_->auto_timer = {};
  SetText("btn_automatic", Text::AutoOn);
}

void IdentificationView::OnClickFigthBtn() {
  ViewDef("NewlyBossView#Wild").Open();
  ActivityBrilliantCtrl::CloseView(ActId());
}

// Without this the timer could go on sending requests, and using up items, behind a closed window.
void IdentificationView::CloseCallBack() { StopAuto(); }

}  // namespace tavo
