/*
 * Shows one grade of a charge ladder and lets the player claim it or go and recharge. The refresh
 * and the button handler each work out the grade with ShownGrade and compare the total charge with
 * its paymoney. The page has three states: short of the amount, ready to claim, and ladder
 * finished, where a stamp replaces the button.
 */
#include "game/activity_brilliant/charge/charge_progress_page.h"

#include "base/format.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/common/common_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/widgets/showcase.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

const Value& Grades() { return ActQuery::ConfigOf(ActNum(ACT_ID::HHDL))["ChargeLevels"]; }

}  // namespace

struct Act_69_View::Ui {
  ChargePageKit::TwoRowCells cells{true};
  Showcase show;
  ProgressBar bar;
};

Act_69_View::Act_69_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_69_View::~Act_69_View() = default;

// Grades count from 1. With 5 grades, a current grade of 3 gives 3 and one of 6 gives 5. A current
// grade below 1 or an empty ladder gives 0, which callers must rule out before they look a grade
// up.
int Act_69_View::ShownGrade() {
  const int grades = static_cast<int>(ActQuery::EntriesOf(Grades()).size());
  const int current = ActChargeQueries::GetCurGrade();
  if (current < 1 || grades == 0) return 0;
  return std::min(current, grades);
}

void Act_69_View::InitView() {
  XUI::AddClickEventListener(
      Get<Widget>("btn_lingqu"), [this] { OnClickLingquHandler(); }, {}, 0);
  if (auto rich = FindNode<XRichText>("rich_charge_money")) rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  if (const Placeholder* spot = FindPh("ph_act_eff")) ui_->show.Create(*spot);
  if (auto bar = FindNode<XLoadingBar>("prog9_charge")) ui_->bar.SetView(bar);
}

void Act_69_View::RefreshView(const Value&) {
  const int g = ShownGrade();
  if (!GetActCfg() || g == 0) return;
  const Value& grade = ActQuery::At(Grades(), g);
  const int64_t charged = ActChargeQueries::GetTotalCharge();
  const int64_t need = grade["paymoney"].AsInt64();
  // Resets what a finished ladder may have left from an earlier refresh.
  SetShown("btn_lingqu", true);
  SetShown("img_stamp", false);
  if (charged < need) {
    SetText("btn_lingqu", Language::Common::Recharge);
    // The casts keep the fraction that integer division would lose: 30 of 120 gives 25 percent.
    // The check on need guards the division.
    ui_->bar.SetPercent(need > 0 ? static_cast<double>(charged) / static_cast<double>(need) * 100 : 0);
  } else {
    ui_->bar.SetPercent(100);
    // ShownGrade returns less than the current grade only when it had to cut it to the last one,
    // so this means the whole ladder is done: with 5 grades and a current one of 6, 5 < 6 holds.
    if (g < ActChargeQueries::GetCurGrade()) {
      SetShown("btn_lingqu", false);
      SetShown("img_stamp", true);
    } else {
      SetText("btn_lingqu", Language::Common::LingQu);
    }
  }
  if (auto button = FindNode<XButton>("btn_lingqu")) button->setEnabled(true);
  ChargePageKit::Showpiece::Of(grade).ShowOn(ui_->show);
  // The charged amount is not capped here: at a rate of 10, 150 gold against 100 reads 15/10 in
  // green. The comparison itself is made in gold, before any conversion.
  SetRichText("rich_charge_money",
              Format(Language::ActivityBrilliant::ChargeProgress, need <= charged ? COLORSTR::GREEN : COLORSTR::RED,
                     ChargePageKit::MoneyText(charged), ChargePageKit::MoneyText(need)),
              18);

  std::vector<ItemDataWrapper> items;
  for (const Award& award : ActAwards(grade["award"])) {
    // An award that yields no item is left out, so it takes up no cell.
    if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(std::move(*item));
  }
  ui_->cells.Show(FindPh("ph_show_cell"), items);
}

// Every press counts; the grade is worked out again.
void Act_69_View::OnClickLingquHandler() {
  const int g = ShownGrade();
  if (!GetActCfg() || g == 0) return;
  if (ActChargeQueries::GetTotalCharge() < ActQuery::At(Grades(), g)["paymoney"].AsInt64()) {
    ChargePageKit::OpenRecharge();
    return ActivityBrilliantCtrl::CloseView(ActId());
  }
  // The grade worked out above serves only the test; its number is not part of the request.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::HHDL, 0, 0);
}

}  // namespace tavo
