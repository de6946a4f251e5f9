/*
 * Runs a highlight frame round a ring of prize cells to show a draw paid for by spending. A click
 * starts a provisional run toward cell 1 and sends the request; the answer reaches RefreshView,
 * which replaces that run with one to the won cell, and only this second run ends the draw when it
 * stops. The run, its timer and the permission to send are shared in Ui and are reset together by
 * DeleteMoveTimer. Every new run passes through that reset, so the order of steps in the click
 * handler matters.
 */
#include "game/activity_brilliant/draw/consumption_wheel_page.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/draw/wheel_pages_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::Wheels;
// Seconds between ticks, so a run is advanced about 20 times a second.
constexpr double kRunTick = 0.05;

}  // namespace

struct Act_27_View::Ui {
  std::vector<std::unique_ptr<ActBaseCell>> cells;
  std::shared_ptr<XImage> highlight;
  int highlighted = 0;
  std::optional<SquareRingRun> run;
  // Tells the run to the won cell (true) from the provisional one that merely fills the wait for
  // the answer (false).
  bool run_ends_draw = false;
  Handle run_timer;
  // Cleared once a request is out and set again by DeleteMoveTimer.
  bool may_send = true;
};

Act_27_View::Act_27_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActTurnbleBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // btn_go follows the turns left alone, also while a draw is out: a click during a run draws again.
  LoadView();
}

Act_27_View::~Act_27_View() = default;

// Turns still open under the cap, with draw_num being those earned but not yet made. Spending 350
// at 100 a turn with a cap of 5 earns 3; if 1 is left, 2 are used and 5 - 2 = 3 remain. Partial
// turns are dropped by the integer division.
int64_t Act_27_View::GetDrawNum(int64_t spent, int64_t per_turn, int64_t cap, int64_t draw_num) {
  const int64_t earned = per_turn > 0 ? std::min(spent / per_turn, cap) : 0;
  return cap - (earned - draw_num);
}

// Gives 0 while the frame is hidden or was not made, even though the last cell is still
// remembered.
int Act_27_View::HighlightedCell() const {
  return ui_->highlight && ui_->highlight->isVisible() ? ui_->highlighted : 0;
}

bool Act_27_View::IsRunning() const { return static_cast<bool>(ui_->run_timer); }

int64_t Act_27_View::DrawsLeft() const { return ActDrawQueries::GetXFZPDrawNum(); }

void Act_27_View::InitView() {
  const NodePtr layer = GetView();
  for (int i = 1; i <= kCells; ++i) {
    const Placeholder* spot = FindPh("ph_reward_" + std::to_string(i));
    if (!spot) continue;
    auto cell = std::make_unique<ActBaseCell>(*spot, 10);
    cell->SetIndex(i);
    cell->SetCellBg(ResPath::GetActivityBrilliant("act_27_cell"));
    cell->SetData(WheelSlotItem(ActQuery::At(ActQuery::ConfigOf(ActId())["award"], i)["awards"]));
    cell->SetLockIconVisible(false);
    ui_->cells.push_back(std::move(cell));
  }
  OnClick(
      "btn_go", [this] { OnClickTurntableHandler(); }, true);
  if (const Placeholder* first = FindPh("ph_reward_1"); first && layer) {
    // The frame takes the first cell's place and size, and its z-order of 20 puts it above the
    // cells at 10.
    ui_->highlight = XUI::CreateImageViewScale9(first->Position(), first->Extent(),
                                                ResPath::GetActivityBrilliant("act_27_select"), Rect{12, 12, 4, 5});
    layer->addChild(ui_->highlight, 20);
    ui_->highlighted = 1;
  }
  if (auto rich = FindNode<XRichText>("rich_activity_spare_time")) XUI::RichTextSetCenter(rich);
}

void Act_27_View::RefreshView(const Value& params) {
  const Value& config = ActQuery::ConfigOf(ActId());
  const Value& p = config["params"];
  // A configuration that came after the page was built fills the cells now.
  for (size_t i = 0; i < ui_->cells.size(); ++i) {
    // Cells that already hold an item are left alone, so a refresh does not reset them.
    if (!ui_->cells[i]->GetData()) {
      ui_->cells[i]->SetData(WheelSlotItem(ActQuery::At(config["award"], static_cast<int>(i) + 1)["awards"]));
      ui_->cells[i]->SetLockIconVisible(false);
    }
  }
  // The third parameter picks the currency's wording here and in the tip; the first is the price
  // of a turn and the second the cap.
  const bool yuanbao = ActQuery::At(p, 3).AsInt() == static_cast<int>(tagAwardType::qatYuanbao);
  SetText("text_money_type", yuanbao ? Text::SpentYuanbao : Text::SpentDiamonds);
  const int64_t spent = GetActData()["consum_gold"].AsInt64();
  const int64_t left = DrawsLeft();
  SetText("text_xf_gold", std::to_string(spent));
  SetText("text_can_draw", std::to_string(left));
  SetText("text_today_hav",
          std::to_string(GetDrawNum(spent, ActQuery::At(p, 1).AsInt64(), ActQuery::At(p, 2).AsInt64(), left)));
  SetText("text_xf_tip",
          Format(Text::SpendTip, ActQuery::At(p, 1).AsInt64(), yuanbao ? Text::Yuanbao : Text::Diamonds));
  SetGoEnabled(left > 0);

  // The texts and the button follow any refresh, but a draw may be ended or animated only by this
  // act's own parameters.
  if (params["act_id"].AsInt() != ActId()) return;
  if (GetIsIgnoreAction() && params.Has("result")) return EndDraw();
  // This replaces the provisional run started by the click; its stop will end the draw.
  if (const std::optional<int> cell = DrawResultSlot(params, kCells)) CreateMoveTimer(*cell, true);
}

bool Act_27_View::UpdateSpareTime(int64_t end_time) {
  if (!GetActCfg()) return true;
  SetRichText("rich_activity_spare_time",
              Format(Text::SpareTime, COLORSTR::GREEN,
                     TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime())));
  // Centred again because the new text may have another width.
  if (auto rich = FindNode<XRichText>("rich_activity_spare_time")) XUI::RichTextSetCenter(rich);
  return true;
}

void Act_27_View::OnClickTurntableHandler() {
  const int64_t left = DrawsLeft();
  const int64_t cap = ActQuery::At(ActQuery::ConfigOf(ActId())["params"], 2).AsInt64();
  // All draws less those left are the draws made. With a cap of 5, 7 in all and 3 left, 4 are made
  // and the automatic draw goes on; at 8 in all, 5 are made and it stops.
  const bool allowed = left > 0 && ActDrawQueries::GetXFZPAllDrawNum() - left < cap;
  UpdateAutoDrawTimer(kAutoDrawWait, allowed);
  if (TryDrawIgnoreAction()) return EndDraw();
  OnClickDrawHandler();
}

// The draw goes out whether or not it counts as allowed: that only steers the automatic draw, and the server answers.
void Act_27_View::OnClickDrawHandler() {
  BeginDraw();
  if (ui_->highlight) ui_->highlight->setVisible(false);
  // This must come before the may_send check: starting a run resets the flag, so a click with
  // draws left sends even during a run. With none left no run starts, and a cleared flag holds
  // back repeated requests.
  if (DrawsLeft() > 0) CreateMoveTimer(1, false);
  if (!ui_->may_send) return;
  ActivityBrilliantCtrl::ActivityReq(4, ActId(), 0);
  ui_->may_send = false;
}

void Act_27_View::CreateMoveTimer(int target, bool ends_draw) {
  // Drops any earlier run and its timer first, so two timers never move the frame at once.
  DeleteMoveTimer();
  ui_->run.emplace(kCells, target);
  ui_->run_ends_draw = ends_draw;
  if (ui_->highlight) ui_->highlight->setVisible(true);
  ui_->run_timer = GlobalTimerQuest().AddRunQuest([this] { UpdateXfZp(); }, kRunTick);
}

void Act_27_View::UpdateXfZp() {
  if (!ui_->run) return DeleteMoveTimer();
  // A tick without a cell leaves the frame where it is.
  if (const std::optional<int> cell = ui_->run->Tick()) MoveHighlight(*cell);
  if (!ui_->run->Stopped()) return;
  const bool ends_draw = ui_->run_ends_draw;
  // The run is cleared before EndDraw, so anything that call sets off finds no run in progress and
  // a run it starts is not deleted here.
  DeleteMoveTimer();
  if (ends_draw) EndDraw();
}

void Act_27_View::DeleteMoveTimer() {
  ui_->run_timer = {};
  ui_->run.reset();
  ui_->may_send = true;
}

void Act_27_View::MoveHighlight(int cell) {
  const Placeholder* spot = FindPh("ph_reward_" + std::to_string(cell));
  // Position and remembered cell change together or not at all, which keeps HighlightedCell true
  // to the screen.
  if (!spot || !ui_->highlight) return;
  ui_->highlight->setPosition(spot->Position());
  ui_->highlighted = cell;
}

void Act_27_View::StopDrawAnimation() {
  // Without the check, stopping when nothing runs would still set may_send again.
  if (IsRunning()) DeleteMoveTimer();
}

// Reads the count afresh, since it may have changed while the draw was out.
void Act_27_View::OnDrawEnded() { SetGoEnabled(DrawsLeft() > 0); }

void Act_27_View::SetGoEnabled(bool enabled) const {
  if (const auto button = FindNode<XButton>("btn_go")) button->setEnabled(enabled);
}

}  // namespace tavo
