/*
 * Shows the score earned by tasks and spends it on striking an egg. A click closes the last prize,
 * shakes the egg and sends the request. The prize comes back through RefreshView, whose params
 * then carry this page's act id and a result. The same method also redraws the tasks and the
 * price, so without a result it stops before touching the prize. The flag prize_made guards the
 * prize cell's view until the cell has been placed.
 */
#include "game/activity_brilliant/task/degree_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "engine/action.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/task/task_pages_strings.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::TaskPages;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::DEGREE)); }
int64_t Score() { return ActivityBrilliantData::GetActData(ActNum(ACT_ID::DEGREE))["all_mine"].AsInt64(); }

// Whole times b fits into a, with 0 for a divisor of 0 or less: 7 and 2 give 3.
int64_t Whole(int64_t a, int64_t b) { return b > 0 ? a / b : 0; }

}  // namespace

// --- A task box

DegreeView::TaskListItemRender::Figures DegreeView::TaskListItemRender::FiguresOf(const DegreeTask& task) {
  // Here s is the score of one completion, x the cap and m the score gained so far. With s 10, x
  // 30 and m 20 the figures are 2 done, 3 counted and 66 percent, rounded down from 66.67. The
  // percentage stops at 100, while done is not capped.
  const int64_t s = task.task_content["score"].AsInt64();
  const int64_t x = task.task_content["maxscore"].AsInt64();
  const int64_t m = task.task_mine.AsInt64();
  Figures figures{.done = Whole(m, s), .counted = Whole(x, s)};
  if (x > 0) figures.percent = std::min(std::floor(static_cast<double>(m) / static_cast<double>(x) * 100), 100.0);
  return figures;
}

std::string DegreeView::TaskListItemRender::Line(const DegreeTask& task) {
  const int64_t x = task.task_content["maxscore"].AsInt64();
  const int64_t m = task.task_mine.AsInt64();
  // The figure turns red once the cap is reached, so 30 of 30 is red and 29 of 30 green.
  return Format(Text::DegreeTask, task.task_content["task_desc"].AsString(), task.task_content["score"].AsInt64(),
                m >= x ? COLORSTR::RED : COLORSTR::GREEN, m, x);
}

void DegreeView::TaskListItemRender::CreateChildCallBack() {
  if (const auto bar = FindNode<XLoadingBar>("prog9")) {
    bar_.SetView(bar);
    bar_.SetPercent(0, false);
  }
}

void DegreeView::TaskListItemRender::OnFlush(const DegreeTask& task) {
  const Figures figures = FiguresOf(task);
  bar_.SetPercent(figures.percent);
  SetText("progress", Format(Text::Count, figures.done, figures.counted));
  SetRichText("rich_task_content", Line(task), 20, COLOR3B::WHITE);
}

// --- The page

struct DegreeView::Ui {
  BaseGrid<ActBaseCell> best;
  BaseGrid<TaskListItemRender> tasks;
  ActBaseCell prize;
  // Set once the prize cell has been placed; ClosePrize and PrizeShown test it before they use the
  // cell's view.
  bool prize_made = false;
};

DegreeView::DegreeView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

DegreeView::~DegreeView() = default;

void DegreeView::InitView() {
  if (const Placeholder* spot = FindPh("ph_award_list")) {
    std::vector<std::optional<ItemDataWrapper>> best = ActDrawQueries::GetAct35BastAwardList();
    // The cell count is read before the list is moved away, and is at least 1 even when the list
    // is empty.
    ui_->best.Create(*spot,
                     {.cell_count = std::max<int>(static_cast<int>(best.size()), 1), .col = 5, .row = 2, .zorder = 15});
    ui_->best.SetDataList(std::move(best));
  }
  OnClick("btn_degree_zadan", [this] { OnClickEgg(); });
}

void DegreeView::ShowIndexView() { ClosePrize(); }

bool DegreeView::PrizeShown() const { return ui_->prize_made && ui_->prize.GetView()->isVisible(); }

void DegreeView::ClosePrize() {
  if (ui_->prize_made) {
    ui_->prize.ClearData();
    ui_->prize.GetView()->setVisible(false);
  }
  // The closed egg is restored even while there is no prize cell yet.
  SetImage("img_egg", ResPath::GetActivityBrilliant("act_34_1"));
}

void DegreeView::RefreshView(const Value& params) {
  // Creation is tried on each refresh until both placeholders are found; after that the grid is
  // just given new rows.
  if (!ui_->tasks.IsCreated()) {
    const Placeholder* frame = FindPh("ph_task_list");
    const Placeholder* item = FindPh("ph_task_item");
    if (frame && item) {
      ui_->tasks.Create(*frame, {.cell = item->record, .cell_count = kTasks, .col = 2, .row = 2, .zorder = 15});
    }
  }
  if (ui_->tasks.IsCreated()) {
    std::vector<std::optional<DegreeTask>> rows;
    for (DegreeTask& task : ActDrawQueries::GetAct35TaskList()) {
      // Tasks beyond kTasks are dropped, since the grid has 2 by 2 cells.
      if (rows.size() == kTasks) break;
      rows.emplace_back(std::move(task));
    }
    ui_->tasks.SetDataList(std::move(rows));
  }
  if (!ui_->prize_made) {
    if (const Placeholder* spot = FindPh("ph_award")) {
      ui_->prize.PlaceAt(*spot, 99);
      // The flag is set before ClosePrize, which would otherwise skip the new cell and not hide
      // it.
      ui_->prize_made = true;
      ClosePrize();
    }
  }
  const int64_t price = Config()["draw_score"].AsInt64();
  const int64_t score = Score();
  // One test decides both the colour of the cost and the button, so they cannot disagree: score 50
  // against price 50 is green and enabled.
  const bool ok = CanStrike(score, price);
  SetRichText("rich_consume", Format(Text::EggCost, ok ? COLORSTR::GREEN : COLORSTR::RED, score, price), 20,
              COLOR3B::WHITE);
  if (const auto rich = FindNode<XRichText>("rich_consume")) XUI::RichTextSetCenter(rich);
  if (const auto button = FindNode<XButton>("btn_degree_zadan")) button->setEnabled(ok);
  // A plain refresh ends here and leaves a prize already on show as it is.
  if (params["act_id"].AsInt() != ActId() || !params.Has("result") || !ui_->prize_made) return;
  const int won = params["result"].AsInt();
  const std::vector<Award> awards = ActAwards(ActQuery::At(Config()["draw_awards"], won)["awards"]);
  std::optional<ItemDataWrapper> item;
  // Just the first award of the entry is shown. An unknown result leaves item empty; it is logged,
  // and the egg still opens with an empty cell.
  if (!awards.empty()) item = ItemData::InitItemDataByCfg(awards.front());
  if (!item) Log("[DegreeView] the prize {} of the result is not in the pool", won);
  ui_->prize.SetData(item);
  ui_->prize.GetView()->setVisible(true);
  SetImage("img_egg", ResPath::GetActivityBrilliant("act_34_1_open"));
}

// The egg shakes for 0.3 s, then the strike is sent.
void DegreeView::OnClickEgg() {
  ClosePrize();
  // This floor is separate from the configured price: a score of 9 gets the message, while 10 goes
  // on. The earlier prize is closed in either case.
  if (Score() < kLowScore) return SysMsgCtrl::FloatingTopRightText(Text::ScoreShort);
  const NodePtr egg = FindNode("img_egg");
  // With no egg to shake, the request goes out at once.
  if (!egg) return ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DEGREE);
  // Stopping the actions also drops the request waiting at the end of a shake, so two quick clicks
  // within 0.3 s send one strike.
  egg->stopAllActions();
  egg->runAction(Sequence(RotateTo(0.1, 5), RotateTo(0.1, -5), RotateTo(0.1, 0),
                          Call([] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DEGREE); })));
}

}  // namespace tavo
