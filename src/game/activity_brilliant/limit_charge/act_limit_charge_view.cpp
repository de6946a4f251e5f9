/*
 * Shows the tiers of the limited charge and keeps the panel on one of them. OnFlush reads the
 * rows, picks the first unclaimed tier and passes it to OnSelectCallBack, which a tap on a tier
 * button also reaches. That method reads the rows again and sets the award list, the amount still
 * to charge and which of the two buttons is visible. It also sets select_index_ and claimed_, on
 * which the claim button relies. A timer redraws the time left each second while the window is
 * open.
 */
#include "game/activity_brilliant/limit_charge/act_limit_charge_view.h"

#include <cmath>

#include "base/log.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/widget.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/list_view.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr int kListZ = 100;
constexpr int kNumberZ = 300;
constexpr int kNumberTag = 300;

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

// The placeholder moved by (dx, dy), raised to the number's z order.
Placeholder Moved(const Placeholder& spot, float dx, float dy) {
  Placeholder moved = spot;
  moved.x += dx;
  moved.y += dy;
  moved.zorder = kNumberZ;
  return moved;
}

}  // namespace

// --- A tier's button

void ActLimitChargeView::ChargeLevelRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_num")) {
    number_.Create(Moved(*spot, 20, 0), ResPath::GeActLimitCharge("num_act_75_"), NumberBarGravity::Center);
    number_.SetSpace(-7);
    number_.GetView()->setTag(kNumberTag);
  }
}

void ActLimitChargeView::ChargeLevelRender::OnFlush(const LimitChargeRow& row) {
  number_.SetNumber(ChargePageKit::WholeMoney(row.paymoney));
  // The row's index chooses the button art, so tier 2 uses btn_2 and each index needs its own
  // picture.
  SetImage("img_btn_bg", ResPath::GeActLimitCharge("btn_" + std::to_string(row.index)));
}

// --- The window

struct ActLimitChargeView::Ui {
  AwardList awards;
  ListView<ChargeLevelRender> tiers;
  NumberBar still;
  Handle timer;
};

ActLimitChargeView::ActLimitChargeView() : BaseView(ViewDef("LimitCharge")) {
  config_tab_ = {{"limit_charge_ui_cfg", 1}, {"limit_charge_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/act_limit_charge.png"};
}

ActLimitChargeView::~ActLimitChargeView() = default;

// The first row in list order with sign 0 wins: signs 1, 0, 0 give the index of the second row. An
// empty list gives none, just as a fully claimed one does.
std::optional<int> ActLimitChargeView::FirstUnclaimed(const std::vector<LimitChargeRow>& rows) {
  for (const LimitChargeRow& row : rows) {
    if (row.sign == 0) return row.index;
  }
  return std::nullopt;
}

// A tier of 100 with 30 charged leaves 70; with 150 charged the difference of -50 becomes 0, which
// counts as reached.
int64_t ActLimitChargeView::StillToCharge(const LimitChargeRow& row) {
  return std::max<int64_t>(row.paymoney - row.charge_money, 0);
}

void ActLimitChargeView::LoadCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) {
    // The placeholder found is const, so a copy is raised to the list's z order.
    Placeholder raised = *spot;
    raised.zorder = kListZ;
    ui_->awards.Create(raised, {.center = true});
  }
  if (const Placeholder* spot = FindPh("ph_btn_list")) {
    const Placeholder* item = FindPh("ph_btn_item");
    ui_->tiers.Create(*spot, {.row = item ? item->record : nullptr,
                              .direction = ScrollDir::Horizontal,
                              .gravity = ListViewGravity::CenterVertical,
                              .zorder = kListZ});
    ui_->tiers.SetSelectCallBack([this](ChargeLevelRender& tier) {
      if (const auto& row = tier.GetData()) OnSelectCallBack(row->index);
    });
  }
  if (const Placeholder* spot = FindPh("ph_num")) {
    ui_->still.Create(Moved(*spot, 54, 2), ResPath::GeActLimitCharge("num_act_73_"), NumberBarGravity::Center);
    ui_->still.SetSpace(-1);
    ui_->still.GetView()->setTag(kNumberTag);
  }
  OnClick(
      "layout_lingqu_btn", [this] { OnClickLingqu(); }, true);
  OnClick(
      "layout_charge_btn", [] { ChargePageKit::OpenRecharge(); }, true);
  // Both buttons stay hidden until a tier is chosen; from then on OnSelectCallBack shows exactly
  // one of them.
  SetShown("layout_lingqu_btn", false);
  SetShown("layout_charge_btn", false);
  select_index_ = 1;
  claimed_ = false;
}

void ActLimitChargeView::OpenCallBack() { PlayOpenClose(); }

void ActLimitChargeView::ShowIndexCallBack(int) {
  // The timer is made only when none is held, so showing the window again does not start a second
  // one. The direct call below fills the text without waiting for the first second.
  if (!ui_->timer) ui_->timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareTime(); }, 1);
  UpdateSpareTime();
  Flush();
}

void ActLimitChargeView::OnFlush(const FlushParams&) {
  const std::vector<LimitChargeRow> rows = ActChargeQueries::GetLimitChargeList();
  ui_->tiers.SetDataList(rows);
  const std::optional<int> first = FirstUnclaimed(rows);
  // With no unclaimed tier, or no rows at all, the window closes here and the panel keeps what it
  // showed.
  if (!first) return CloseHelper();
  select_index_ = *first;
  // A row's index counts from 1 and must match its place in the list, as the button list counts
  // from 0. The panel is then filled by a direct call, whether or not this change reports a
  // selection.
  ui_->tiers.ChangeToIndex(select_index_ - 1);
  OnSelectCallBack(select_index_);
}

void ActLimitChargeView::OnSelectCallBack(int index) {
  const std::vector<LimitChargeRow> rows = ActChargeQueries::GetLimitChargeList();
  // The rows are fetched anew and may be fewer than when the buttons were drawn, so the index is
  // checked before it is used.
  if (index < 1 || index > std::ssize(rows)) return;
  select_index_ = index;
  const LimitChargeRow& row = rows[static_cast<size_t>(index - 1)];
  const int64_t still = StillToCharge(row);
  ui_->still.SetNumber(still);
  ui_->awards.SetAwards(row.award);
  SetShown("layout_lingqu_btn", still <= 0);
  SetShown("layout_charge_btn", still > 0);
  // A claimed tier is still shown with the claim button, but greyed and without the press effect;
  // OnClickLingqu refuses it through this same flag.
  claimed_ = row.sign == 1;
  for (const char* name : {"img_bg", "img_txt"}) {
    if (auto image = FindNode(name)) image->setGrey(claimed_);
  }
  if (auto button = FindNode<Widget>("layout_lingqu_btn")) button->setIsHittedScale(!claimed_);
}

void ActLimitChargeView::OnClickLingqu() {
  if (claimed_) return;
  // Sends the index of the tier on display, which OnSelectCallBack has checked against the rows.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::XSCZ, select_index_);
}

void ActLimitChargeView::UpdateSpareTime() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::XSCZ);
  // Without the activity's configuration there is no end time, so the text stays as it is.
  if (!cfg) return;
  // Both times are in seconds on the server's clock: an end at 1000 with the server at 940 shows
  // 60 seconds.
  SetText("lbl_limit_time", TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
}

void ActLimitChargeView::CloseCallBack() {
  PlayOpenClose();
  // The timer's callback uses this view and its widgets, so it must not go on after the window
  // closes.
  ui_->timer.Cancel();
}

void ActLimitChargeView::ReleaseCallBack() { ui_->timer.Cancel(); }

}  // namespace tavo
