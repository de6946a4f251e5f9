/*
 * Draws one tier of a ladder and decides what its single button does. ShownTier turns the current
 * position on the ladder into the tier to draw, and CanClaim tests that tier; the drawing and the
 * press both ask these two static methods, so the button's title and its effect follow one rule.
 * Configuration and charge state are read again at each refresh and each press, and only the
 * widgets are kept, in Ui. The constructor creates Ui before it loads the view, because InitView
 * and RefreshView write to it.
 */
#include "game/activity_brilliant/contest/charge_fanli_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/item/item_data.h"
#include "game/widgets/showcase.h"
#include "gameui/widgets/progress_bar.h"

namespace tavo {
namespace {

constexpr float kCellPitch = 90;
constexpr int kCellZ = 300;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::LCFL)); }

}  // namespace

struct ChargeFanliView::Ui {
  ChargePageKit::TwoRowCells cells{true, kCellPitch};
  Showcase show;
  ProgressBar bar;
};

ChargeFanliView::ChargeFanliView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

// Defaulted here, where Ui is complete: the unique_ptr cannot delete a type that is only declared.
ChargeFanliView::~ChargeFanliView() = default;

// With 3 tiers, order 2 gives {2, false} and order 4 gives {3, true}. Without tiers, an order of 1
// gives {0, true}, so a caller has to test the tier as well as the flag.
ChargeFanliView::Shown ChargeFanliView::ShownTier() {
  const int tiers = static_cast<int>(ActQuery::EntriesOf(Config()["listTbl"]).size());
  const int k = ActChargeQueries::GetChargeOrder();
  if (k <= tiers) return {k, false};
  return {tiers, true};
}

// The days come from the tier, but the daily amount is one value for the whole ladder. With
// keepday 3 and pay 100, 3 days and a grade of 100 can be claimed, while a grade of 99 cannot.
bool ChargeFanliView::CanClaim() {
  const Shown shown = ShownTier();
  if (shown.done || shown.tier == 0) return false;
  const Value& tier = ActQuery::At(Config()["listTbl"], shown.tier);
  return ActChargeQueries::GetChargeDay() >= tier["keepday"].AsInt() &&
         Config()["pay"].AsInt64() <= ActChargeQueries::GetChargeGrade();
}

void ChargeFanliView::InitView() {
  OnClick("btn_lingqu", [this] { OnClickLingqu(); });
  if (const Placeholder* spot = FindPh("ph_act_eff")) {
    ui_->show.Create(*spot, {.zorder = 100, .effect_offset = {15, 5}, .role_offset = {30, 50}, .effect_zorder = 999});
  }
  if (auto bar = FindNode<XLoadingBar>("prog9_charge1")) ui_->bar.SetView(bar);
  if (auto rich = FindNode<XRichText>("rich_charge_day")) rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
}

void ChargeFanliView::RefreshView(const Value&) {
  if (!GetActCfg()) return;
  const Shown shown = ShownTier();
  if (shown.tier == 0) return;
  const Value& tier = ActQuery::At(Config()["listTbl"], shown.tier);
  const int64_t pay = Config()["pay"].AsInt64();
  const int64_t grade = ActChargeQueries::GetChargeGrade();
  const int days = ActChargeQueries::GetChargeDay();
  const int keepday = tier["keepday"].AsInt();

  SetShown("btn_lingqu", !shown.done);
  SetShown("img_stamp", shown.done);
  // A daily amount of 0 is an empty bar.
  const double percent = shown.done                                    ? 100
                         : ActQuery::Divides(static_cast<double>(pay)) ? std::min(grade * 100.0 / pay, 100.0)
                                                                       : 0;
  // With a pay of 200, a grade of 50 fills 25 percent and a grade of 300 stops at 100.
  ui_->bar.SetPercent(percent);
  SetText("btn_lingqu", CanClaim() ? Language::Common::LingQu : Language::Common::Recharge);
  ChargePageKit::Showpiece::Of(tier).ShowOn(ui_->show);
  SetRichText("rich_charge_day",
              Format(Language::ActivityBrilliant::HasChargeDayFormat1,
                     keepday <= days ? COLORSTR::GREEN : COLORSTR::RED, days, keepday) +
                  Language::Common::TimeList::d,
              20);

  std::vector<ItemDataWrapper> items;
  for (const Award& award : ActAwards(tier["award"])) {
    if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(std::move(*item));
  }
  if (const Placeholder* spot = FindPh("ph_show_cell")) {
    // The placeholder found is const, so the z-order is raised on a copy.
    Placeholder raised = *spot;
    raised.zorder = kCellZ;
    ui_->cells.Show(&raised, items);
  }
  SetText("text_charge",
          Format(Language::ActivityBrilliant::Text47, ChargePageKit::MoneyText(grade), ChargePageKit::MoneyText(pay)));
}

// The press follows the title: a claim only where the button reads so, else the recharge page.
void ChargeFanliView::OnClickLingqu() {
  if (!GetActCfg()) return;
  const Shown shown = ShownTier();
  // These are the cases CanClaim also refuses; they must leave first, or a finished ladder would
  // fall into the recharge branch below.
  if (shown.done || shown.tier == 0) return;
  if (!CanClaim()) {
    ChargePageKit::OpenRecharge();
    return ActivityBrilliantCtrl::CloseView(ActId());
  }
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::LCFL, shown.tier);
}

}  // namespace tavo
