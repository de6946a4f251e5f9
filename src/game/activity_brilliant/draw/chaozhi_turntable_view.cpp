/*
 * Spends draw points on a pointer wheel and shows the prize where the pointer stops. A click
 * checks the points, arms the automatic draw and then either takes the skip path or spins the
 * wheel while the draw is out. The answer comes back through RefreshView, which turns the pointer
 * to the won slot; the landing callback ends the draw and reloads the records. Cells and landing
 * share SlotAngle, so the pointer rests on the prize that was won.
 */
#include "game/activity_brilliant/draw/chaozhi_turntable_view.h"

#include "base/format.h"
#include "base/time_util.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/draw/wheel_pages_strings.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
constexpr double kRadius = 150;

}  // namespace

struct ChaozhiTurntableView::Ui {
  std::vector<std::unique_ptr<ActBaseCell>> cells;
  RecordList records;
  TurnWheel wheel;
};

// The body calls LoadView after ui_ is made, because the page's hooks dereference ui_ without a
// check.
ChaozhiTurntableView::ChaozhiTurntableView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActTurnbleBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

// Defaulted here, where Ui is a complete type, since unique_ptr needs the full type to delete it.
ChaozhiTurntableView::~ChaozhiTurntableView() = default;

TurnWheel& ChaozhiTurntableView::Wheel() { return ui_->wheel; }
RecordList& ChaozhiTurntableView::Records() { return ui_->records; }

// Each has_value() adds 0 or 1, so the sum is the number of cells that hold an item.
int ChaozhiTurntableView::FilledCells() const {
  int filled = 0;
  for (const auto& cell : ui_->cells) filled += cell->GetData().has_value();
  return filled;
}

void ChaozhiTurntableView::InitView() {
  const NodePtr pointer = FindNode("layout_draw_point");
  if (const auto button = std::dynamic_pointer_cast<Widget>(pointer)) {
    XUI::AddClickEventListener(button, [this] { OnClickTurntableHandler(); });
    ui_->wheel.SetPointer(button);
  }
  OnClick("btn_charge", [] { ViewDef("ZsVip#Recharge").Open(); });
  OnClick("btn_pay", [] { ViewDef("Explore").Open(); });
  const NodePtr layer = FindNode("layout_chaozhi_turntable");
  // Without the pointer or the layer no cell is made, and the loops over the cells then do
  // nothing.
  for (int i = 1; i <= kSlots && pointer && layer; ++i) {
    auto cell = std::make_unique<ActBaseCell>();
    cell->SetIndex(i);
    const NodePtr view = cell->GetView();
    view->setAnchorPoint(0.5f, 0.5f);
    // Cells stand on a circle round the pointer's own position; slot 3, for example, lies at 45 ×
    // 2 = 90 degrees.
    view->setPosition(WheelCellPosition(pointer->getPosition(), kRadius, SlotAngle(i)));
    layer->addChild(view, 2);
    ui_->cells.push_back(std::move(cell));
  }
  FillCells();
  if (const Placeholder* spot = FindPh("ph_drow_record_list")) {
    ui_->records.Create(*spot, {.font_size = 18, .interval = 5});
    ui_->records.SetFormatter([](const RecordRow& row) {
      return Format(Text::SuperValueRecord, RecordList::NameMark(row.Field(0)), RichTextUtil::Plain(row.Field(1)));
    });
  }
}

// A configuration that comes after the page was built fills the cells at the first refresh that has it.
void ChaozhiTurntableView::FillCells() {
  // One filled cell is enough to stop here, so repeated refreshes do not set the items again.
  if (FilledCells() > 0) return;
  const std::vector<Award> rows = ActAwards(ActQuery::ConfigOf(ActId())["proTable"]);
  // The shorter of the two lists decides: surplus rows are ignored and surplus cells stay empty.
  for (size_t i = 0; i < ui_->cells.size() && i < rows.size(); ++i) {
    ui_->cells[i]->SetData(ItemData::InitItemDataByCfg(rows[i]));
  }
}

void ChaozhiTurntableView::ReloadRecords() { ui_->records.SetText(GetActData()["cz_draw_record"].AsString()); }

void ChaozhiTurntableView::ShowHint() {
  // The hint is hidden only while the automatic draw is both switched on and running.
  if (const NodePtr hint = FindNode("img_1")) hint->setVisible(!IsAutoDrawRunning() || !GetIsAutoDraw());
}

bool ChaozhiTurntableView::UpdateSpareTime(int64_t end_time) {
  SetText("layout_chaozhi_turntable/lbl_activity_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

void ChaozhiTurntableView::RefreshView(const Value& params) {
  // The points are shown before the configuration check, so they stay current even when the rest
  // cannot be drawn yet.
  SetText("lbl_jifen", std::to_string(ActDrawQueries::GetDrawIntegral()));
  if (!GetActCfg()) return;
  FillCells();
  // An answer is a refresh for this act that carries a result or a refusal; other refreshes must
  // not end a draw.
  const bool answer = params["act_id"].AsInt() == ActId() && (params.Has("result") || IsRefusal(params));
  if (answer && !GetIsIgnoreAction()) {
    if (const std::optional<int> slot = DrawResultSlot(params, kSlots)) {
      // The records wait for the pointer to stop; reloading them at once could show the prize
      // before the wheel does.
      ui_->wheel.TurnTo(SlotAngle(*slot), 2, 2, [this] {
        EndDraw();
        ReloadRecords();
      });
    }
  } else {
    if (answer) EndDraw();  // a skipped draw
    ReloadRecords();
  }
  ShowHint();
}

void ChaozhiTurntableView::OnClickTurntableHandler() {
  // Too few points end the automatic draw rather than repeating the hint every wait.
  if (ActDrawQueries::GetDrawIntegral() < kDrawPoints) {
    UpdateAutoDrawTimer(kWait, false);
    return SysMsgCtrl::FloatingTopRightText(Text::Wheels::PointsShort);
  }
  UpdateAutoDrawTimer(kWait, true);
  SetShown("img_1", !GetIsAutoDraw());
  // When the skip path takes the draw, it is ended at once and the wheel does not move.
  if (TryDrawIgnoreAction()) return EndDraw();
  // A wheel still turning must not be spun again, so this click starts no second draw.
  if (ui_->wheel.IsSpinning()) return;
  SpinAndDraw(ui_->wheel, {{2, 5}}, {{4, 10}});
}

void ChaozhiTurntableView::StopDrawAnimation() { ui_->wheel.Stop(); }

void ChaozhiTurntableView::OnDrawStarted() {
  // The pointer is also the draw button, so it takes no touches until OnDrawEnded restores it.
  if (const auto pointer = FindNode<Widget>("layout_draw_point")) pointer->setTouchEnabled(false);
}

void ChaozhiTurntableView::OnDrawEnded() {
  if (const auto pointer = FindNode<Widget>("layout_draw_point")) pointer->setTouchEnabled(true);
}

}  // namespace tavo
