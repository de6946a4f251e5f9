/*
 * Turns the gold consumed in act 52 into repeatable claims of one reward set. Count does the
 * arithmetic from the configuration and the act's data, and both the refresh and the button's
 * handler call it, so the label and the press follow the same rule. The reward cells are filled
 * once, in InitView, and a refresh touches only the texts.
 */
#include "game/activity_brilliant/charge/consume_count_page.h"

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Awards past the third have no cell and are not shown.
constexpr int kCells = 3;

}  // namespace

struct Act_52_View::Ui {
  std::vector<std::unique_ptr<ActBaseCell>> cells;
};

Act_52_View::Act_52_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_52_View::~Act_52_View() = default;

// A `money` of 0 is as good as none: nothing to count by.
std::optional<Act_52_View::Claims> Act_52_View::Count() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::XFGIFTFT);
  const int64_t money = cfg ? cfg->config["money"].AsInt64() : 0;
  if (money <= 0) return std::nullopt;
  const int64_t spent = ActivityBrilliantData::GetActData(ACT_ID::XFGIFTFT)["mine_num"].AsInt64();
  // Each claim already made uses up one `money`. With a `money` of 100, 350 spent and 2 claims
  // made, 150 remains, which is worth 1 claim; the other 50 counts towards the next.
  const int64_t remaining = spent - ActChargeQueries::GetChongZhiLQNum() * money;
  return Claims{.remaining = remaining, .available = remaining > 0 ? remaining / money : 0, .money = money};
}

void Act_52_View::InitView() {
  // The handler is static and captures nothing, so it does not depend on the page object.
  XUI::AddClickEventListener(Get<Widget>("btn_lingqu_52"), &OnClickLingquFtHandler, {}, 0);
  CreateXFGiftFTRewards();
}

// The cells show the configuration present when the page is made.
void Act_52_View::CreateXFGiftFTRewards() {
  const ActivityBrilliantCfg* cfg = GetActCfg();
  if (!cfg) return;
  const std::vector<Award> awards = ActAwards(cfg->config["award"]);
  for (int i = 1; i <= kCells; ++i) {
    const Placeholder* spot = FindPh("ph_cell_52_" + std::to_string(i));
    // A missing placeholder drops its own cell; the later ones keep their award, since the award
    // is picked by `i`.
    if (!spot) continue;
    auto& cell = ui_->cells.emplace_back(std::make_unique<ActBaseCell>(*spot));
    cell->SetIndex(i);
    const bool has = i <= std::ssize(awards);
    if (has) cell->SetAward(awards[static_cast<size_t>(i - 1)]);
    cell->SetVisible(has);
  }
}

void Act_52_View::RefreshView(const Value&) {
  const std::optional<Claims> claims = Count();
  // Without a usable `money` the texts stay as they are.
  if (!claims) return;
  SetRichText("lbl_reward", Format(Language::ActivityBrilliant::ClaimsAvailable, claims->available), 20,
              COLOR3B::GREEN);
  if (auto rich = FindNode<XRichText>("lbl_reward")) rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  SetText("btn_lingqu_52", claims->remaining >= claims->money ? Language::ActivityBrilliant::ClaimAward
                                                              : Language::ActivityBrilliant::GoShop);
  SetRichText("lbl_activity_tip", Format(Language::ActivityBrilliant::ConsumedSoFar, claims->remaining), 20,
              COLOR3B::GREEN);
}

// Every press counts, and reads the data as it stands.
void Act_52_View::OnClickLingquFtHandler() {
  const std::optional<Claims> claims = Count();
  if (!claims) return;
  // Same test as for the button's label: at least one whole `money` remains, which is when
  // `available` is 1 or more. Otherwise the press leads to the shop and closes this act's view.
  if (claims->remaining >= claims->money) return ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::XFGIFTFT, 1, 0);
  ViewDef("Shop").Open();
  ActivityBrilliantCtrl::CloseView(ActNum(ACT_ID::XFGIFTFT));
}

}  // namespace tavo
