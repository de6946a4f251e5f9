// The online reward page: a row for every online-time step with its countdown, bar and take button, the two weeks'
// gold with the week button, the counted online time and the help.
#include <algorithm>

#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/welfare/welfare_pages.h"
#include "game/welfare/welfare_strings.h"
#include "game/widgets/cell_list.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"

namespace tavo {
namespace {

namespace WF = Language::Welfare;

class OnlineDrawRender : public Render<OnlineDrawRow> {
  void CreateChildCallBack() override {
    cells_.Create(Ph("ph_award_list"), {.interval = 0});
    OnClick("btn_get_award", [this] {
      // shown_index_ is 0 until the first flush, so a click before that sends nothing. It is read
      // at click time, so a row that now shows another step asks for that one.
      if (shown_index_ > 0) WelfareCtrl::GetOnlineReward(shown_index_);
    });
  }

  void OnFlush(const OnlineDrawRow& row) override {
    // The row's own data is its step; the time left is the model's, which the timer advances.
    const OnlineInfo& info = WelfareData::Instance().GetOnlineInfo();
    // Steps count from 1 and the list from 0. If the model has no entry for the step, the time
    // copied into the row is used instead.
    const OnlineDrawRow* now = FindAt(info.draw_data, row.index - 1);
    const int64_t left = now ? now->left_time : row.left_time;
    const bool taken = WelfareData::Instance().IsOnlineRewardReceive(row.index);
    const auto button = Get<XButton>("btn_get_award");
    // The time left is tested first, so a step still counting down shows its countdown whatever
    // its taken mark says; the button is enabled only when the time is up and the reward is not
    // taken.
    if (left > 0) {
      SetText("lbl_time", TimeUtil::FormatSecond(static_cast<double>(left), 3), COLOR3B::RED);
      button->setEnabled(false);
    } else if (taken) {
      SetText("lbl_time", WF::OnlineTaken, COLOR3B::G_W2);
      button->setEnabled(false);
    } else {
      SetText("lbl_time", WF::OnlineCanTake, COLOR3B::GREEN);
      button->setEnabled(true);
    }
    // A step of 600 seconds with 150 left has 450 done, so the bar stands at 75. A time left
    // longer than the step is held at 0 done, and a step of no length shows a full bar without
    // dividing by zero.
    const double done = static_cast<double>(std::max<int64_t>(0, row.online - left));
    Get<XLoadingBar>("prog9_online")->setPercent(row.online > 0 ? done / static_cast<double>(row.online) * 100 : 100);
    // The awards depend only on the step, so the refreshes made by the timer leave the cells alone
    // until the row is given another step.
    if (shown_index_ != row.index) {
      shown_index_ = row.index;
      const OnlineTimeRow* cfg = FindAt(WelfareData::GetOnlineAwardCfg(), row.index - 1);
      cells_.SetAwards(cfg ? std::span<const Award>(cfg->awards) : std::span<const Award>());
    }
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList cells_;
  int shown_index_ = 0;
};

// Works on a copy, so the model keeps its step order, which the lookups by index - 1 depend on.
// The taken mark is filled in here because it is the first sort key.
std::vector<OnlineDrawRow> SortedRows() {
  std::vector<OnlineDrawRow> rows = WelfareData::Instance().GetOnlineInfo().draw_data;
  for (OnlineDrawRow& row : rows) row.is_receive = WelfareData::Instance().IsOnlineRewardReceive(row.index);
  std::ranges::stable_sort(rows, [](const OnlineDrawRow& a, const OnlineDrawRow& b) {
    // Untaken steps come first, then the shorter time left, then the lower step: untaken with 0
    // left, untaken with 300 left, then the taken ones.
    return std::tuple(a.is_receive, a.left_time, a.index) < std::tuple(b.is_receive, b.left_time, b.index);
  });
  return rows;
}

}  // namespace

struct OnlineRewardView::Ui {
  NumberBar last_week;
  NumberBar cur_week;
  ListView<OnlineDrawRender> rows;
  Handle timer;
};

OnlineRewardView::OnlineRewardView() : SubView(ViewDef("Welfare#OnlineReward")) {
  config_tab_ = {{"welfare_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetWelfare.Atlas()};
}

OnlineRewardView::~OnlineRewardView() = default;

void OnlineRewardView::LoadCallBack() {
  ui_->last_week.Create(Ph("ph_yuanbao1"), ResPath::GetCommon("num_3_"), NumberBarGravity::Right);
  ui_->cur_week.Create(Ph("ph_yuanbao2"), ResPath::GetCommon("num_3_"), NumberBarGravity::Right);
  ui_->rows.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 3});
  OnClick("btn_online_draw", [] { WelfareCtrl::CSGetOnlineWeekReward(); });
  OnClick("btn_tips", [] { DescTip::Instance().SetContent(WF::OnlineTips); });
  // The info changes the gold and the week button too, not only the rows.
  AddEvent(WelfareData::Instance(), WelfareData::ONLINE_REWARD_RESULT, [this] {
    // The list is sorted anew here, when an answer arrives, and goes back to its top.
    FillRows();
    FlushHead();
  });
  FillRows();
}

void OnlineRewardView::ShowIndexCallBack(int) {
  // The page is drawn at once from what the model holds; the answer redraws it through
  // ONLINE_REWARD_RESULT.
  WelfareCtrl::OnlineRewardInfoReq();
  Flush();
}

// The timer's callback uses this page, so its handle is dropped when the page is released.
void OnlineRewardView::ReleaseCallBack() { ui_->timer = {}; }

void OnlineRewardView::FillRows() {
  ui_->rows.SetDataList(SortedRows());
  ui_->rows.JumpToTop();
}

void OnlineRewardView::FlushHead() {
  const OnlineInfo& info = WelfareData::Instance().GetOnlineInfo();
  ui_->last_week.SetNumber(info.last_week_gold);
  ui_->cur_week.SetNumber(info.cur_week_gold);
  Get<XButton>("btn_online_draw")->setEnabled(info.last_week_gold > 0);
  SetText("lbl_onlinetime", TimeUtil::FormatSecond(static_cast<double>(info.online_time), 3));
}

void OnlineRewardView::OnFlush(const FlushParams&) {
  FlushHead();
  // The new handle takes the place of the old one in the single timer field, so repeated flushes
  // do not pile up handles.
  ui_->timer = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
}

void OnlineRewardView::Tick() {
  // While the welfare window is closed the tick leaves the model's online time as it is.
  if (!ViewDef("Welfare").IsOpen()) return;
  const std::vector<int> changed = WelfareData::Instance().AdvanceOnlineTime();
  SetText("lbl_onlinetime",
          TimeUtil::FormatSecond(static_cast<double>(WelfareData::Instance().GetOnlineInfo().online_time), 3));
  // An empty list means no step needs redrawing, and the time label alone is enough.
  if (changed.empty()) return;
  // Redraws the rows without sorting them or moving the list. They hold copies made by SortedRows,
  // which is why their flush reads the time left from the model.
  ui_->rows.RefreshCurItems();
  Get<XButton>("btn_online_draw")->setEnabled(WelfareData::Instance().GetOnlineInfo().last_week_gold > 0);
}

// Works in whole numbers: adding 1 before halving lifts an odd product and leaves an even one
// alone, so 4 × 3 gives 13 / 2, which is 6. This holds for products that are not negative.
int64_t FindresRewardCount(int64_t num, int64_t count, int tip_type) {
  // Coins give half, rounded up: 5 × 3 × 0.5 is 8.
  return tip_type == 1 ? (num * count + 1) / 2 : num * count;
}

}  // namespace tavo
