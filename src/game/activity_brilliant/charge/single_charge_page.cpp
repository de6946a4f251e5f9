/*
 * Lists the single-charge rewards of act 47, one row per charge range, each claimable a limited
 * number of times. A row works from three counts: `times` is the limit, `lingqu_times` the claims
 * earned and `sign_times` the claims made. OnFlush derives the stamp, the button and the colour
 * from them, and OnPress compares the same counts again to choose between a claim and the recharge
 * page.
 */
#include "game/activity_brilliant/charge/single_charge_page.h"

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/common/common_strings.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kRowGap = 2;

class ItemRender : public Render<SingleChargeRow> {
  void CreateChildCallBack() override {
    awards_.Create(ChargePageKit::SpotOr(*this, "ph_award_list", 10));
    if (auto button = FindNode<Widget>("btn_award_lingqu")) {
      XUI::AddClickEventListener(
          button, [this] { OnPress(); }, true);
    }
  }

  void OnFlush(const SingleChargeRow& row) override {
    awards_.SetAwards(row.award);
    if (auto rich = FindNode<XRichText>("rich_money"))
      XUI::RichTextFlushImage(rich, Act_47_View::RangePictures(row.show_money));
    // With `times` 3, earned 2 and made 1, a claim is waiting: the text is green and the button
    // claims. Earned 2 and made 2 turns the text red and the button to recharging. Made 3 finishes
    // the row, and the stamp replaces the button.
    const bool finished = row.times == row.sign_times;
    const bool waiting = row.sign_times < row.lingqu_times;
    SetText(
        "lbl_charge_times",
        Format(Language::ActivityBrilliant::ChargeTimes, row.lingqu_times, row.times, Language::Common::UnitName[6]),
        !finished && waiting ? COLOR3B::GREEN : COLOR3B::RED);
    SetShown("img_charge_reward_state", finished);
    SetShown("btn_award_lingqu", !finished);
    SetText("btn_award_lingqu", waiting ? Language::Common::LingQuJiangLi : Language::Common::Recharge);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  // The recharge page opens over the activity window.
  void OnPress() {
    const auto& row = GetData();
    if (!row) return;
    // The test matches `waiting` in OnFlush, so a press does what the button's label says.
    if (row->lingqu_times > row->sign_times) return ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DBCZ, row->index, 0);
    ChargePageKit::OpenRecharge();
  }

  AwardList awards_;
};

}  // namespace

struct Act_47_View::Ui {
  GridScroll<ItemRender> list;
};

Act_47_View::Act_47_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_47_View::~Act_47_View() = default;

// Builds the range as a row of pictures: a leading one, the lower amount digit by digit, a minus,
// the upper amount, and a closing one. For 100 and 499 that makes nine paths, the digits running
// from act_3_num_1 to act_3_num_9.
std::vector<std::string> Act_47_View::RangePictures(const Value& show_money) {
  const auto digits = [](const Value& amount) {
    std::vector<std::string> paths;
    for (char c : std::to_string(amount.AsInt64())) {
      paths.push_back(ResPath::GetActivityBrilliant(std::string("act_3_num_") + c));
    }
    return paths;
  };
  std::vector<std::string> paths{ResPath::GetActivityBrilliant("act_3_num_db")};
  std::ranges::copy(digits(show_money[0]), std::back_inserter(paths));
  paths.push_back(ResPath::GetActivityBrilliant("act_3_num_minus"));
  std::ranges::copy(digits(show_money[1]), std::back_inserter(paths));
  paths.push_back(ResPath::GetActivityBrilliant("act_3_num_y"));
  return paths;
}

// The grid is created here, before any refresh can fill it, and its line step is the row's height
// plus the gap.
void Act_47_View::InitView() {
  const Placeholder row = ChargePageKit::SpotOr(*this, "ph_single_charge_item", 1);
  ui_->list.Create(ChargePageKit::SpotOr(*this, "ph_single_charge_list", 1),
                   {.row = row.record, .line_dis = row.h + kRowGap});
}

void Act_47_View::RefreshView(const Value&) {
  // No result from the query is shown as an empty list, which also clears the rows of an earlier
  // refresh.
  ui_->list.SetDataList(ActChargeQueries::GetSinglechargeItemList().value_or(std::vector<SingleChargeRow>{}));
  ui_->list.JumpToTop();
}

}  // namespace tavo
