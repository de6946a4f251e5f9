/*
 * Shows act 14's single repeatable reward, with today's charge, the size of one step and the
 * claims made out of those allowed. RefreshView takes the whole state from GetRepeatCharge,
 * converts gold to money by the recharge rate, and shows one of two buttons: recharge until the
 * step is reached, claim from then on. The handlers are static and use no state of the page.
 */
#include "game/activity_brilliant/charge/repeat_charge_page.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/saturate.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/widgets/cell_list.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kCellGap = 30;

// The set's pictures leave room for the welfare day bar, which lays them 8 apart less than their width: set side by
// side they would read as single digits ("5 0元"), so they stand as close here.
const CommonDataManager::DigitImages kStepDigits{.prefix = "num_215_", .space = -8};

// The step's digits, then the currency's word.
void ShowStep(XRichText& rich, const std::string& step) {
  CommonDataManager::SetUiLabelAtlasImage(step, rich, kStepDigits);
  rich.pushBackImage(ResPath::GetCommon("word_yb"));
}

}  // namespace

struct Act_14_View::Ui {
  AwardList awards;
};

Act_14_View::Act_14_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_14_View::~Act_14_View() = default;

void Act_14_View::InitView() {
  if (const Placeholder* spot = FindPh("ph_award_list")) {
    ui_->awards.Create(*spot, {.interval = kCellGap, .center = true});
  }
}

// Every press counts: the server refuses what is not due.
void Act_14_View::AddActCommonClickEventListener() {
  XUI::AddClickEventListener(Get<Widget>("btn_chagre"), &OnClickActChargeHandler, {}, 0);
  XUI::AddClickEventListener(Get<Widget>("btn_charge_lingqu"), &OnClickActChargeRewardHandler, {}, 0);
}

void Act_14_View::OnClickActChargeHandler() { ViewDef("ZsVip#Recharge").Open(); }

// There is a single reward, so the request names the act and no tier.
void Act_14_View::OnClickActChargeRewardHandler() { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CFCZ); }

void Act_14_View::RefreshView(const Value&) {
  if (!GetActCfg()) return;
  const RepeatCharge state = ActChargeQueries::GetRepeatCharge();
  const double rate = ChongzhiData::GetRechargeRate();
  // A rate of 0 or less gives 0 instead of a division by it. At a rate of 10, 1255 gold is 125.5.
  const auto money = [rate](int64_t gold) { return rate > 0 ? static_cast<double>(gold) / rate : 0.0; };
  // "%.14g" writes no needless zeros: 125.5 stays "125.5" and 100.0 becomes "100".
  SetRichText("rich_activity_tip",
              Format(Language::ActivityBrilliant::TodayCharge, COLORSTR::GREEN, Format("%.14g", money(state.today))),
              20, COLOR3B::WHITE);
  // The step is drawn with digit pictures, so it is cut down to a whole number first: 125.5 gives
  // "125". SatCast keeps an amount too large for the integer type within its range.
  const std::string step = std::to_string(SatCast<int64_t>(std::floor(money(state.step))));
  if (const auto rich = FindNode<XRichText>("rich_chagre_count")) ShowStep(*rich, step);
  ui_->awards.SetAwards(state.award);
  SetRichText("rich_times", Format(Language::ActivityBrilliant::Text20, state.claimed, state.allowed), 20,
              COLOR3B::GREEN);
  SetShown("btn_chagre", !state.Reached());
  SetShown("btn_charge_lingqu", state.Reached());
  // The claim button stays once the step is reached, but the dot also needs a claim left: 2 of 3
  // shows it, 3 of 3 does not.
  SetRedDot("btn_charge_lingqu", state.Reached() && state.claimed < state.allowed);
}

}  // namespace tavo
