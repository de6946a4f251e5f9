/*
 * Shows act 42 as two grids, today's tiers and a horizontal strip of day rewards, both created at
 * the first RefreshView and refilled at each one. The rows take the act id through their
 * constructors and send their own claims: the third argument of ActivityReq is 1 for a tier of
 * today and 2 for a day reward. Claimable is the one test behind both the mark on a day reward and
 * what a press on it does, so the two cannot disagree.
 */
#include "game/activity_brilliant/charge/consecutive_charge_rewards_page.h"

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kGap = 2;
const CommonDataManager::DigitImages kTierDigits{
    .prefix = "num_36_", .lead = ResPath::GetCommon("num_36_leiji"), .trail = "yuan"};

class LXChargeItemRender : public Render<ChargeDayTier> {
 public:
  explicit LXChargeItemRender(int act_id) : act_id_(act_id) {}

 private:
  void CreateChildCallBack() override {
    awards_.Create(ChargePageKit::SpotOr(*this, "ph_award_list", 10), {.interval = 5});
    // Hidden until the first flush tells whether the tier has been claimed.
    SetShown("img_charge_reward_state", false);
    if (auto button = FindNode<Widget>("btn_lingqu"))
      XUI::AddClickEventListener(
          button, [this] { OnPress(); }, true);
  }

  void OnFlush(const ChargeDayTier& tier) override {
    SetRichText("rich_lc", ChargePageKit::MoneyMarks(tier.paycount, kTierDigits));
    awards_.SetAwards(tier.awards);
    SetText("btn_lingqu",
            tier.sign == 1 ? Language::ActivityBrilliant::LingQuTwoSpaces : Language::ActivityBrilliant::GoRecharge);
    // The button needs an `lq_sign` of 0 and the stamp an `lq_sign` of 1, so the two are never
    // shown together.
    SetShown("btn_lingqu", tier.lq_sign == 0);
    SetRedDot("btn_lingqu", tier.sign == 1);
    SetShown("img_charge_reward_state", tier.lq_sign == 1);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  // The recharge page opens over the activity window, which stays.
  void OnPress() {
    const auto& tier = GetData();
    if (!tier) return;
    if (tier->sign == 0) return ChargePageKit::OpenRecharge();
    ActivityBrilliantCtrl::ActivityReq(4, act_id_, 1, tier->index, 0);
  }

  int act_id_;
  AwardList awards_;
};

// A day reward and its place in the strip.
class ManyDayAwardRender : public Render<ChargeDayAward> {
 public:
  explicit ManyDayAwardRender(int act_id) : act_id_(act_id) {}

 private:
  void CreateChildCallBack() override {
    cell_ = std::make_unique<ActBaseCell>(ChargePageKit::SpotOr(*this, "ph_cell", 10));
    // The cell's own tip is turned off because OnPress decides what a press does: claim, or open
    // the prize pool.
    cell_->SetIsShowTips(false);
    cell_->SetClickCallBack([this] { OnPress(); });
    // The cell is added from code, so the stamp is raised above it to stay visible.
    if (auto stamp = FindNode("img_charge_reward_state")) stamp->setLocalZOrder(100);
  }

  void OnFlush(const ChargeDayAward& award) override {
    // Without an award the cell is emptied, or a row used again would go on showing its former
    // reward.
    if (award.award.empty()) {
      cell_->ClearData();
    } else {
      cell_->SetAward(award.award.front());
    }
    SetShown("img_charge_reward_state", award.sign == 1);
    SetText("text_desc", Format(Language::ActivityBrilliant::ChargeYuan, ChargePageKit::MoneyText(award.paycount)));
    // The colour follows the days alone: 2 of 3 is red and 3 of 3 green, and it stays green after
    // the claim, when Claimable is already false.
    const bool reached = award.charge_day >= award.keepday;
    SetText("text_num", Format(Language::ActivityBrilliant::DayProgress, award.charge_day, award.keepday),
            reached ? COLOR3B::GREEN : COLOR3B::RED);
    XUI::UpdateReimd(cell_->GetView(), Act_42_View::Claimable(award));
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  // The claim names the reward's tier and its place in that tier.
  void OnPress() {
    const auto& award = GetData();
    if (!award) return;
    if (Act_42_View::Claimable(*award)) {
      return ActivityBrilliantCtrl::ActivityReq(4, act_id_, 2, award->tier, award->index);
    }
    // Reached both for a reward whose days are still short and for one already claimed.
    TipCtrl::OpenPrizePool(award->award);
  }

  int act_id_;
  std::unique_ptr<ActBaseCell> cell_;
};

}  // namespace

struct Act_42_View::Ui {
  GridScroll<LXChargeItemRender> tiers;
  GridScroll<ManyDayAwardRender> awards;
};

Act_42_View::Act_42_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_42_View::~Act_42_View() = default;

// With `keepday` 3, a `charge_day` of 3 or 5 is claimable while `sign` is 0; a `charge_day` of 2,
// or any other `sign`, is not.
bool Act_42_View::Claimable(const ChargeDayAward& award) {
  return award.sign == 0 && award.charge_day >= award.keepday;
}

// The outline is set once here, while the label's text is rewritten by every refresh.
void Act_42_View::InitView() {
  if (auto label = FindNode<XText>("lbl_1")) label->enableOutline(COLOR4B::BLACK);
}

void Act_42_View::RefreshView(const Value&) {
  const int act = ActId();
  if (!ui_->tiers.IsCreated()) {
    const Placeholder item = ChargePageKit::SpotOr(*this, "ph_item", 10);
    // The step from one line to the next is the item's height plus the gap, so an item 100 high
    // gives 102. The strip below runs sideways and therefore takes the width.
    ui_->tiers.Create(ChargePageKit::SpotOr(*this, "ph_list", 10), {.row = item.record, .line_dis = item.h + kGap},
                      [act] { return std::make_unique<LXChargeItemRender>(act); });
    const Placeholder cell = ChargePageKit::SpotOr(*this, "ph_arwad_item", 10);
    ui_->awards.Create(ChargePageKit::SpotOr(*this, "ph_arwad_list", 10),
                       {.row = cell.record, .line_dis = cell.w + kGap, .direction = ScrollDir::Horizontal},
                       [act] { return std::make_unique<ManyDayAwardRender>(act); });
  }
  ui_->tiers.SetDataList(ActChargeQueries::GetChargeList(act));
  ui_->tiers.JumpToTop();
  // One query returns both the strip's rewards and the largest day count, which the text below
  // shows.
  auto [awards, most] = ActChargeQueries::GetChargeAwardList2(act);
  ui_->awards.SetDataList(std::move(awards));
  ui_->awards.JumpToTop();
  SetText("text_day_num", Format(Language::ActivityBrilliant::ChargeDays, most));
  SetText("lbl_1", Format(Language::ActivityBrilliant::TodayChargeYuan,
                          ChargePageKit::WholeMoney(ChargePageKit::TodayChargeGold())));
}

}  // namespace tavo
