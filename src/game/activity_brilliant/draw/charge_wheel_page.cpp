/*
 * Turns charged money into draws on a pointer wheel whose cells, pointer and landing are handled
 * by the shared kit. InitView fills the kit, starts a one-second countdown and sends a request for
 * the act whenever the role's gold changes. A click needs a draw in hand before it arms the timer
 * and spins; RefreshView later lands the pointer on the answered slot, and that landing ends the
 * draw. Counts and prizes are refreshed on every update, whichever act it names, as long as a
 * configuration exists for the prizes.
 */
#include "game/activity_brilliant/draw/charge_wheel_page.h"

#include <cmath>

#include "base/format.h"
#include "base/saturate.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/draw/pointer_wheel_kit.h"
#include "game/activity_brilliant/draw/wheel_pages_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/number_bar.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::Wheels;

}  // namespace

struct Act_54_View::Ui {
  NumberBar cost;
  Handle spare_timer;
};

// Both kit_ and ui_ are made before LoadView, as InitView and RefreshView use them unchecked.
Act_54_View::Act_54_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActTurnbleBaseView(window, std::move(panel), act_id),
      kit_(std::make_unique<PointerWheelKit>()),
      ui_(std::make_unique<Ui>()) {
  SetDrawControl("btn_54_draw");
  LoadView();
}

Act_54_View::~Act_54_View() = default;

int64_t Act_54_View::ChargedMoney(int64_t gold, double rate) {
  // With a rate of 10, 105 gold gives ceil(10.5) = 11 and 100 gives 10; a zero or negative rate
  // gives 0 instead of a division.
  return rate > 0 ? SatCast<int64_t>(std::ceil(static_cast<double>(gold) / rate)) : 0;
}

void Act_54_View::InitView() {
  OnClick("btn_54_draw", [this] { OnClickTurntableHandler(); });
  kit_->SetPointer(FindNode("layout_dzp_point"));
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD),
           [this] { ActivityBrilliantCtrl::ActivityReq(3, ActId()); });
  kit_->Create(*this, FindNode("layout_turntable_54"), "ph_cell_54_", kSlots, false, Text::NameUnknown);
  kit_->Fill(ActQuery::ConfigOf(ActId())["award"]);
  // The quest captures this page, so its handle is kept in ui_ and goes with it. The direct call
  // below fills the label without waiting for the first second.
  ui_->spare_timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareFFTime(); }, 1);
  UpdateSpareFFTime();
  SetShown("layout_check_ignro_act", false);
  SetShown("layout_check_auto_draw", false);
  if (const NodePtr parent = FindNode("layout_num_parent")) {
    ui_->cost.Create({18, -5}, {200, 40}, ResPath::GetActivityBrilliant("act_105_num2_"));
    ui_->cost.SetSpace(2);
    parent->addChild(ui_->cost.GetView(), 101);
  }
}

void Act_54_View::UpdateSpareFFTime() {
  const ActivityBrilliantCfg* cfg = GetActCfg();
  if (!cfg) return;
  SetText("layout_turntable_54/lbl_activity_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
}

void Act_54_View::RefreshView(const Value& params) {
  const ChargeWheel wheel = ActDrawQueries::GetCZZPData();
  // Never below zero: a most of 5 with 7 used gives 0, shown in red.
  const int left = std::max(wheel.maxNum - wheel.useNum, 0);
  SetText("paymoney_text1", Format(Text::LeftThisPeriod, left), left == 0 ? COLOR3B::RED : COLOR3B::GREEN);
  SetText("paymoney_text",
          Format(Text::Charged, ChargedMoney(GetActData()["mine_num"].AsInt64(), ChongzhiData::GetRechargeRate())));
  ui_->cost.SetNumber(wheel.cost);
  SetText("layout_turntable_54/lbl_54_draw_num", std::to_string(wheel.draw_num));
  if (!GetActCfg()) return;
  // Prizes that came after the page was built.
  kit_->Fill(ActQuery::ConfigOf(ActId())["award"]);
  // Everything above suits any refresh; from here on the parameters must be about this act and the
  // animation wanted.
  if (params["act_id"].AsInt() != ActId() || GetIsIgnoreAction()) return;
  if (const std::optional<int> slot = DrawResultSlot(params, kSlots)) {
    // Slot 4 rests at 36 × 3 = 108 degrees. The draw stays open until the pointer gets there.
    kit_->LandOn(SlotAngle(*slot), [this] { EndDraw(); });
  }
}

void Act_54_View::OnClickTurntableHandler() {
  // Checked first, so that without a draw neither the timer nor the wheel starts.
  if (ActDrawQueries::GetCZZPData().draw_num <= 0) {
    return SysMsgCtrl::FloatingTopRightText(Language::ActivityBrilliant::ChongZhiZPTip);
  }
  UpdateAutoDrawTimer(kWait, true);
  if (TryDrawIgnoreAction()) return EndDraw();
  SpinAndDraw(kit_->Wheel(), {{1, 2}}, {{2, 5}});
}

void Act_54_View::StopDrawAnimation() { kit_->Wheel().Stop(); }

}  // namespace tavo
