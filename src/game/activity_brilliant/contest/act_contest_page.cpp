/*
 * Builds and refreshes what the two daily contest pages have in common, with contest_ choosing the
 * row type, the row spacing and the queries. InitView creates a grid only where the layout has its
 * placeholders, and RefreshView fills just the grids that were created. Places, rewards and the
 * own standing are queried anew on each refresh.
 */
#include "game/activity_brilliant/contest/act_contest_page.h"

#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/contest/act_contest_renders.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/common/color.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

constexpr int kListZ = 100;
constexpr float kTopupRowDis = 140;
constexpr float kContendRowDis = 148;

}  // namespace

// The row type is fixed by the grid's template argument and carries the act that a claim is sent
// for, so each contest has its own reward grid. InitView creates at most one of the two.
struct ActContestPage::Ui {
  GridScroll<ContendItemRender> ranking;
  GridScroll<Rewards_82_ItemRender> topup_rewards;
  GridScroll<Rewards_ItemRender> contend_rewards;
};

// LoadView is left to the derived constructors: while this one runs, virtual calls would not reach
// their overrides.
ActContestPage::ActContestPage(ActivityBrilliantView& window, NodePtr panel, int act_id, ACT_ID contest)
    : ActBaseView(window, std::move(panel), act_id), contest_(contest), ui_(std::make_unique<Ui>()) {}

ActContestPage::~ActContestPage() = default;

std::string ActContestPage::RankText(int rank) {
  return rank == 0 ? std::string(Language::ActivityBrilliant::MyRanking) : std::to_string(rank);
}

void ActContestPage::InitView() {
  const bool topup = contest_ == ACT_ID::CZZF;
  // Both pages list the places with their holders and prizes where the layout gives the list its placeholders.
  if (const Placeholder* row = FindPh("ph_contend_item")) {
    if (const Placeholder* spot = FindPh("ph_contend_list")) {
      ui_->ranking.Create(*spot, {.row = row->record, .line_dis = kTopupRowDis, .zorder = kListZ});
    }
  }
  const Placeholder* row = FindPh("ph_contend_per_item");
  if (const Placeholder* spot = FindPh("ph_self_award_list"); spot && row) {
    if (topup) {
      ui_->topup_rewards.Create(*spot, {.row = row->record, .line_dis = kTopupRowDis, .zorder = kListZ});
    } else {
      ui_->contend_rewards.Create(*spot, {.row = row->record, .line_dis = kContendRowDis, .zorder = kListZ});
    }
  }
  // The configuration is looked up on the click, not when the page is built. The description
  // act_desc stands in when Tip() has no value.
  OnTipClick("btn_tips", [this] {
    const ActivityBrilliantCfg* cfg = GetActCfg();
    if (!cfg) return;
    DescTip::Instance().SetContent(cfg->Tip().value_or(cfg->act_desc), Language::ActivityBrilliant::ActTip);
  });
}

void ActContestPage::RefreshView(const Value&) {
  if (ui_->ranking.IsCreated()) {
    ui_->ranking.SetDataList(ActChargeQueries::GetContestPlaces(contest_));
    // Each refresh takes the list back to its top, so a scroll position does not survive new data;
    // the reward grids below do the same.
    ui_->ranking.JumpToTop();
  }
  const std::vector<ContestJoinRow> rewards = ActChargeQueries::GetContestJoinRewards(contest_);
  if (ui_->topup_rewards.IsCreated()) {
    ui_->topup_rewards.SetDataList(rewards);
    ui_->topup_rewards.JumpToTop();
  }
  if (ui_->contend_rewards.IsCreated()) {
    ui_->contend_rewards.SetDataList(rewards);
    ui_->contend_rewards.JumpToTop();
  }
  // The own amount comes from a different query for each contest. ContestRewardRender makes the
  // same choice for its claim states, and the two must agree or the label would contradict the
  // buttons.
  const ContestStanding own =
      contest_ == ACT_ID::CZZF ? ActChargeQueries::ToproleMation() : ActChargeQueries::RoleInformation();
  SetText("lbl_own_count", std::to_string(own.value), COLOR3B::GREEN);
  SetText("lbl_own_rank", RankText(own.rank), COLOR3B::RED);
}

}  // namespace tavo
