/*
 * Lists charge tiers in a scrolling column, each row with its awards, a progress text and a button
 * that claims the tier or opens the recharge page. InitView creates the list and RefreshView hands
 * it the tiers; from there each TierRender draws its own row and answers its own button. A claim
 * disables the button until the row is flushed again.
 */
#include "game/activity_brilliant/charge/charge_threshold_page.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

constexpr float kRowGap = 5;

const CommonDataManager::DigitImages kChargeDigits{.prefix = "act_3_num_",
                                                   .folder = "activity_brilliant",
                                                   .lead = ResPath::GetActivityBrilliant("act_3_num_cz"),
                                                   .trail = "y"};

double ToMoney(int64_t gold) {
  const double rate = ChongzhiData::GetRechargeRate();
  return rate > 0 ? static_cast<double>(gold) / rate : 0;
}

class TierRender : public Render<ThresholdTier> {
  void CreateChildCallBack() override {
    if (const Placeholder* spot = FindPh("ph_award_list")) awards_.Create(*spot);
    OnClick("btn_1", [this] { OnPress(); });
  }

  void OnFlush(const ThresholdTier& tier) override {
    awards_.SetAwards(tier.awards);
    SetRichText("rich_1", Act_107_View::TierText(tier.paycount, tier.pay_money));
    const bool claimed = tier.sign == 1;
    if (auto button = FindNode<XButton>("btn_1")) {
      // The label depends only on whether the tier is reached; a claimed tier needs no wording of
      // its own because its button is hidden below.
      button->setTitleText(tier.Reached() ? Language::ActivityBrilliant::LingQuJiangLi
                                          : Language::ActivityBrilliant::GoRecharge);
      // Undoes the disabling in OnPress, so a row that is drawn again can be pressed again.
      button->setEnabled(true);
      button->setVisible(!claimed);
    }
    // The dot marks only tiers that can be claimed now, neither unreached nor already claimed
    // ones.
    SetRedDot("btn_1", tier.Reached() && !claimed);
    SetShown("img_1", claimed);
  }

  // Returning null leaves the rows without a selection frame.
  NodePtr CreateSelectEffect() override { return nullptr; }

  void OnPress() {
    const auto& tier = GetData();
    // A row that has no data yet ignores the press.
    if (!tier) return;
    if (!tier->Reached()) return (void)ViewDef("ZsVip#Recharge").Open();
    // Disabled before the request goes out, so a quick second press does not send the claim twice.
    if (auto button = FindNode<XButton>("btn_1")) button->setEnabled(false);
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ACT_107, tier->index);
  }

  AwardList awards_;
};

}  // namespace

struct Act_107_View::Ui {
  GridScroll<TierRender> list;
};

Act_107_View::Act_107_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_107_View::~Act_107_View() = default;

std::string Act_107_View::TierText(int64_t paycount, int64_t pay_money) {
  // A negative target is raised to 0, and progress is then capped at the target. At a rate of 10,
  // a target of 100 with 30 gold paid shows 3 of 10 in red; with 250 paid it shows 10 of 10 in
  // green.
  const int64_t target = std::max<int64_t>(paycount, 0);
  const int64_t progress = std::min(pay_money, target);
  // Progress can't exceed the target, so this holds exactly when the two are equal.
  const bool reached = target <= progress;
  const std::string digits = Format("%.14g", ToMoney(target));
  return CommonDataManager::GetImageMarks(CommonDataManager::GetPathList(digits, kChargeDigits), kChargeDigits) +
         Format("{color;%s;%s}", reached ? COLORSTR::GREEN : COLORSTR::RED,
                Format(Language::ActivityBrilliant::TierProgress, Format("%.14g", ToMoney(progress)), digits,
                       Language::ActivityBrilliant::MoneyUnit));
}

void Act_107_View::InitView() {
  const Placeholder* row = FindPh("ph_item");
  // Both placeholders are needed: one places the list, the other supplies the row layout and its
  // height. If either is absent the list stays uncreated and RefreshView returns at once.
  if (const Placeholder* spot = FindPh("ph_list"); spot && row) {
    ui_->list.Create(*spot, {.row = row->record, .line_dis = row->h + kRowGap});
  }
}

void Act_107_View::RefreshView(const Value&) {
  if (!ui_->list.IsCreated()) return;
  ui_->list.SetDataList(ActChargeQueries::GetAct107List());
  // Each refresh goes back to the first row, so the player's scroll position is not kept.
  ui_->list.JumpToTop();
}

}  // namespace tavo
