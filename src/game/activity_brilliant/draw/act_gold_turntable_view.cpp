/*
 * Shows the current grade's ten multiples around a pointer and lands the pointer on the slot the
 * server answers. Each refresh rewrites the cost, the charge still needed, the round picture and
 * the multiples from the grade's config row. A click goes through SpinAndDraw of the base, which
 * spins and sends the request; the answer comes back through RefreshView, where DrawResultSlot
 * checks it and TurnTo lands on it. The landing calls EndDraw, which closes the draw begun by the
 * click.
 */
#include "game/activity_brilliant/draw/act_gold_turntable_view.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/draw/wheel_pages_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
// Distance of each multiple from the wheel's centre.
constexpr double kRadius = 150;

}  // namespace

struct ActGoldTurntableView::Ui {
  // Entry i shows slot i + 1. Empty when the layout lacks the pointer or the layer.
  std::vector<std::unique_ptr<NumberBar>> multiples;
  RecordList records;
  TurnWheel wheel;
  // True once the current grade lies past the last configured row.
  bool last_grade = false;
};

ActGoldTurntableView::ActGoldTurntableView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActTurnbleBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

ActGoldTurntableView::~ActGoldTurntableView() = default;

TurnWheel& ActGoldTurntableView::Wheel() { return ui_->wheel; }
RecordList& ActGoldTurntableView::Records() { return ui_->records; }

// Slot 1 is at position 3 and so at 90 degrees; slot 6 is at position 10, at 342. A slot out of
// range gets position 1, at 18 degrees.
double ActGoldTurntableView::SlotAngle(int slot) {
  const int position = slot >= 1 && slot <= kSlots ? kOrder[static_cast<size_t>(slot - 1)] : 1;
  return 18.0 + 36.0 * (position - 1);
}

// The format drops trailing zeros and the noise of the double: 1.5 gives "1", "point", "5",
// "mult", and 2 gives "2", "mult".
std::vector<std::string> ActGoldTurntableView::NumberToList(double multiple) {
  std::vector<std::string> tokens;
  for (const char c : Format("%.14g", multiple)) tokens.push_back(c == '.' ? "point" : std::string(1, c));
  tokens.push_back("mult");
  return tokens;
}

void ActGoldTurntableView::SetPointerTouch(bool touch) const {
  if (const auto pointer = FindNode<Widget>("layout_gold_point")) pointer->setTouchEnabled(touch);
}

void ActGoldTurntableView::InitView() {
  const auto pointer = FindNode<Widget>("layout_gold_point");
  if (pointer) {
    // A plain click: every one counts.
    XUI::AddClickEventListener(
        pointer, [this] { OnClickCZZPHandler(); }, {}, 0);
    ui_->wheel.SetPointer(pointer);
  }
  OnClick("btn_charge", [] { ViewDef("ZsVip#Recharge").Open(); });
  const NodePtr layer = FindNode("layout_gold_turntable");
  for (int i = 1; i <= kSlots && pointer && layer; ++i) {
    auto bar = std::make_unique<NumberBar>();
    // The wheel's centre is taken 15 below the pointer's position. Taking off half of the 100 by
    // 36 bar then centres it on its cell.
    const Vec2 at = WheelCellPosition(pointer->getPosition() - Vec2{0, 15}, kRadius, SlotAngle(i));
    bar->Create(at - Vec2{50, 18}, {100, 36}, ResPath::GetAct_73_83("num_act_76_"));
    bar->SetGravity(NumberBarGravity::Center);
    bar->SetSpace(0);
    layer->addChild(bar->GetView(), 300);
    ui_->multiples.push_back(std::move(bar));
  }
  if (const Placeholder* spot = FindPh("ph_drow_record_list")) {
    ui_->records.Create(*spot, {.font_size = 18, .interval = 5});
    ui_->records.SetFormatter([](const RecordRow& row) {
      return Format(Text::GoldDrawRecordStr, RecordList::NameMark(row.Field(0)), RichTextUtil::Plain(row.Field(1)),
                    RichTextUtil::Plain(row.Field(2)));
    });
  }
}

void ActGoldTurntableView::RefreshView(const Value& params) {
  const Value& grades = ActQuery::ConfigOf(ActId());
  const int rows = static_cast<int>(ActQuery::EntriesOf(grades).size());
  // Grades count from 1, so a current grade of 0 shows the first row.
  int grade = std::max(ActDrawQueries::GetCurDrawGrade(), 1);
  // Every refresh gives the pointer back, also one that comes while it lands: a tap then starts the next draw.
  SetPointerTouch(true);
  // With 8 rows and a current grade of 9, row 8 stays on show and the pointer is switched off
  // again. An empty config does not count as the last grade.
  ui_->last_grade = rows > 0 && rows < grade;
  if (ui_->last_grade) {
    grade = rows;
    SetPointerTouch(false);
  }
  if (const Value& row = ActQuery::At(grades, grade); row.IsObject()) {
    // The charge still missing, shown as at least 0: a row of 500 with 320 charged leaves 180, and
    // with 600 charged leaves 0.
    const int64_t need = row["paymoney"].AsInt64() - ActDrawQueries::GetCurChargeMoney();
    SetRichText(
        "rich_active_charge",
        ui_->last_grade ? std::string(Text::IsTheLastGrade) : Format(Text::ChargeToActive, std::max<int64_t>(need, 0)),
        18);
    if (auto rich = FindNode<XRichText>("rich_active_charge")) XUI::RichTextSetCenter(rich);
    SetText("lbl_draw_money", std::to_string(row["consume"].AsInt64()));
    SetImage("img_round_text", ResPath::GetAct_73_83("text_round_" + std::to_string(grade)));
    for (size_t i = 0; i < ui_->multiples.size(); ++i) {
      ui_->multiples[i]->SetNumberList(
          NumberToList(ActQuery::At(row["proTable"], static_cast<int>(i) + 1)["multiple"].AsDouble()));
    }
    ui_->records.SetText(GetActData()["gold_draw_record"].AsString());
  }
  // A refresh that belongs to another act, or that comes with the skip box on, has updated the
  // page by now and does not turn the pointer.
  if (!GetActCfg() || params["act_id"].AsInt() != ActId() || GetIsIgnoreAction()) return;
  // Without a slot there is nothing to do here, since DrawResultSlot has itself ended a refused or
  // invalid draw.
  if (const std::optional<int> slot = DrawResultSlot(params, kSlots)) {
    ui_->wheel.TurnTo(SlotAngle(*slot), 2, 2, [this] {
      EndDraw();
      // Read again at the landing, so the list also shows what came in while the pointer turned.
      ui_->records.SetText(GetActData()["gold_draw_record"].AsString());
    });
  }
}

// No unlocked grade: the click does nothing. The click always spins, whatever the skip box says; one made while the
// pointer lands turns it on from where it stands.
void ActGoldTurntableView::OnClickCZZPHandler() {
  if (ActDrawQueries::GetUnlockGrade() <= ActDrawQueries::GetCurDrawGrade()) return;
  SpinAndDraw(ui_->wheel, {{2, 5}}, {{4, 10}});
}

void ActGoldTurntableView::StopDrawAnimation() { ui_->wheel.Stop(); }

// Counterpart of OnDrawStarted, which switched the pointer off when the spin began.
void ActGoldTurntableView::OnDrawEnded() { SetPointerTouch(true); }

}  // namespace tavo
