/*
 * Shows the login rewards day by day and sends the claims for them, on a paged grid in DengLuView
 * and on a strip of tiles in SignGiveView. In both, RefreshView fetches the rows, chooses a day
 * and ends in ShowDay, which sets the buttons, images and texts for it; page turns and taps on a
 * tile lead there too. Days count from 1, while pages, tiles and rows_ count from 0, so each
 * crossing adds or takes away one. The claim handlers send the day that ShowDay stored last.
 */
#include "game/activity_brilliant/event/login_views.h"

#include <algorithm>
#include <cmath>

#include "base/time_util.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Today's day of the daily login: local midnights from the start day's, the start day being day 1. It runs on after
// the last day.
int ActivityDayOf(const ActivityBrilliantCfg* cfg) {
  if (!cfg) return 1;
  const double midnight = static_cast<double>(TimeUtil::NowDayTimeStart(cfg->beg_time));
  // The part of a day that has begun counts as a whole one. With a start at 10:00, that same
  // moment is 36000 seconds after midnight and gives day 1; 01:00 the next night is 90000 seconds
  // and gives day 2. A time before the start day is held at 1.
  return std::max(1, static_cast<int>(std::ceil((TimeCtrl::GetServerTime() - midnight) / 86400)));
}

}  // namespace

// --- The daily login

DengLuView::DengLuView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

DengLuView::~DengLuView() = default;

void DengLuView::InitView() {
  // Without this layout nothing is set up: no grid, no handlers and no dots.
  if (!FindNode("layout_denglujiangli")) return;
  const Placeholder* spot = FindPh("ph_denglu_list");
  const Placeholder* page = FindPh("ph_item");
  if (spot && page) {
    // One cell to a page makes the page number plus 1 the day, which the callback below and both
    // arrows count on.
    grid_.Create(*spot, {.cell = page->record, .cell_count = 1, .col = 1, .row = 1, .zorder = 20});
    grid_.SetPageChangeCallBack([this](int p, int) { ShowDay(p + 1); });
  }
  OnClick("btn_left", [this] { PageBack(); });
  OnClick("btn_right", [this] { PageOn(); });
  OnClick("btn_get", [this] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DL, shown_day_); });
  for (const char* name : {"btn_get", "btn_right", "btn_left"}) {
    if (NodePtr node = FindNode(name)) XUI::AddRemingTip(node);
  }
}

void DengLuView::PageBack() {
  if (!grid_.IsCreated() || grid_.IsChangePage() || shown_day_ <= 1) return;
  // Day d stands on page d - 1, so the page before it is d - 2: from day 3 the grid goes to page
  // 1, which is day 2. shown_day_ is left to the page callback.
  grid_.ChangeToPage(shown_day_ - 2);
}

void DengLuView::PageOn() {
  if (!grid_.IsCreated() || grid_.IsChangePage() || shown_day_ >= std::ssize(rows_)) return;
  // The shown day's number is also the index of the next page: from day 3 this turns to page 3,
  // which holds day 4.
  grid_.ChangeToPage(shown_day_);
}

void DengLuView::RefreshView(const Value&) {
  std::optional<std::vector<LoginDayRow>> rows = ActEventQueries::GetDengluRewardList();
  rows_ = rows ? std::move(*rows) : std::vector<LoginDayRow>{};
  // Today counts local midnights from the start day's, so the start day is day 1.
  act_day_ = ActivityDayOf(ActivityBrilliantData::GetActCfgByIndex(ACT_ID::DL));
  if (grid_.IsCreated()) {
    // The grid keeps one page even without rows.
    grid_.ExtendGrid(std::max<int>(1, static_cast<int>(rows_.size())));
    std::vector<std::vector<Award>> pages;
    for (const LoginDayRow& row : rows_) pages.push_back(ActAwards(row.cfg));
    grid_.SetDataList(pages);
  }
  // On day 9 of a 7-day list the last page is shown. The upper bound is at least 1, because clamp
  // is undefined when it lies below the lower one.
  const int page = std::clamp(act_day_, 1, std::max<int>(1, static_cast<int>(rows_.size())));
  if (grid_.IsCreated()) grid_.JumpToPage(page - 1);
  // Called directly, so the buttons are right without a grid too and do not depend on the jump
  // reporting a page change.
  ShowDay(page);
}

void DengLuView::ShowDay(int d) {
  shown_day_ = d;
  // For d = 0 the cast wraps to a huge index, so the next line tests d before it uses k.
  const size_t k = static_cast<size_t>(d - 1);
  const LoginDayRow* row = d >= 1 && k < rows_.size() ? &rows_[k] : nullptr;
  // A day that the record does not mark counts as claimed.
  const bool claimed = !row || !row->has_sign || row->sign != 0;
  // A past day keeps its button in view but disabled, a future day has none, and today's can be
  // pressed until it is claimed. Once act_day_ has run past the last row, no page is today's and
  // nothing can be claimed.
  const bool reached = d <= act_day_;
  const bool today = d == act_day_;
  SetShown("btn_get", reached);
  if (auto button = FindNode<XButton>("btn_get")) {
    button->setEnabled(today && !claimed);
    XUI::UpdateReimd(button, today && !claimed);
  }
  SetText("btn_get", claimed ? Language::Common::YiLingQu : Language::Common::LingQuJiangLi);
  const std::string day = std::to_string(std::max(d, 1));
  SetImage("img_day", ResPath::GetActivityBrilliant("act_2_day_" + day));
  SetImage("img_day2", ResPath::GetActivityBrilliant("act_2_day2_" + day));
  SetShown("img_day2", !reached);
  SetShown("text_2", !reached);
  const int last = static_cast<int>(rows_.size());
  if (auto left = FindNode<XButton>("btn_left")) left->setEnabled(d > 1);
  if (auto right = FindNode<XButton>("btn_right")) right->setEnabled(d < last);
  // Today's page, while its reward waits, is pointed at from the other pages.
  const auto open = [this](int day) {
    const LoginDayRow& today = rows_[static_cast<size_t>(day - 1)];
    return today.has_sign && today.sign == 0;
  };
  // The range test has to come first, as the lambda indexes rows_ without a check. On day 5 with
  // its reward waiting, page 3 puts the dot on the right arrow and page 6 on the left; page 5 has
  // neither.
  const bool today_open = act_day_ >= 1 && act_day_ <= last && open(act_day_);
  if (NodePtr right = FindNode("btn_right")) XUI::UpdateReimd(right, today_open && act_day_ > d);
  if (NodePtr left = FindNode("btn_left")) XUI::UpdateReimd(left, today_open && act_day_ < d);
}

// --- A day tile of the sign-in

void ActDLJSRender::CreateChildCallBack() {
  SetShown("img_arrow", GetIndex() > 0);
  SetImage("img_day", ResPath::GetAct_84_93("img_day_" + std::to_string(GetIndex() + 1)));
}

void ActDLJSRender::OnFlush(const SignInDay& day) {
  // Set in both directions, so a tile that is given another day loses the grey again.
  if (auto bg = FindNode("img_94_bg")) bg->setGrey(day.is_lq != 0);
}

NodePtr ActDLJSRender::CreateSelectEffect() {
  const NodePtr bg = FindNode("img_94_bg");
  if (!bg) return nullptr;
  auto effect = XUI::CreateImageView(bg->getPosition(), ResPath::GetAct_84_93("act94_bg_3"));
  // The effect becomes a sibling of the background, because the position it was created with is in
  // the coordinates of the background's parent.
  if (Node* parent = bg->getParent()) parent->addChild(effect, 998);
  return effect;
}

// --- The sign-in

SignGiveView::SignGiveView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

SignGiveView::~SignGiveView() = default;

void SignGiveView::InitView() {
  selected_ = 1;
  const Placeholder* strip = FindPh("ph_sign_list");
  const Placeholder* tile = FindPh("ph_sign_item");
  if (strip && tile) {
    days_.Create(*strip, {.row = tile->record, .direction = ScrollDir::Horizontal, .interval = -2, .zorder = 100});
    days_.SetSelectCallBack([this](ActDLJSRender*, int index) { SelectDay(index + 1); });
  }
  if (const Placeholder* spot = FindPh("ph_award_list")) items_.Create(*spot, {.interval = 15});
  OnClick("btn_lq_reward", [this] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DLJS, selected_); });
}

void SignGiveView::RefreshView(const Value&) {
  rows_ = ActEventQueries::GetDLJSData();
  // Each refresh chooses the day anew, so a tile that the player had picked does not stay selected
  // through it.
  selected_ = ActEventQueries::GetDLJSRewardIndex();
  if (days_.IsCreated()) {
    days_.SetDataList(rows_);
    days_.SetCenter();
  }
  ShowDay(selected_);
}

void SignGiveView::SelectDay(int d) {
  if (d == selected_ && days_.GetSelectIndex() == d - 1) return ShowDay(d);
  selected_ = d;
  ShowDay(d);
}

void SignGiveView::ShowDay(int d) {
  selected_ = d;
  // selected_ is already d, and the list is moved only if it stands elsewhere. A select callback
  // raised by the move thus comes back with the same day and does not start another round.
  if (days_.IsCreated() && days_.GetSelectIndex() != d - 1) days_.ChangeToIndex(d - 1);
  SetImage("img_day", ResPath::GetActivityBrilliant("act_2_day_" + std::to_string(d)));
  const size_t k = static_cast<size_t>(d - 1);
  const SignInDay* day = d >= 1 && k < rows_.size() ? &rows_[k] : nullptr;
  const bool claimed = day && day->is_lq != 0;
  SetShown("img_is_lq", claimed);
  SetShown("btn_lq_reward", day && !claimed);
  // With a dl_day of 3, days 1 to 3 can be claimed and day 4 shows a disabled button.
  if (auto button = FindNode<XButton>("btn_lq_reward")) button->setEnabled(day && d <= day->dl_day);
  if (items_.GetList().IsCreated()) {
    // Without a row the list is given no items, which clears those of the day before it.
    std::vector<ItemDataWrapper> items;
    if (day) {
      for (const Award& award : day->award) items.push_back(ItemData::FormatItemData(award));
    }
    items_.SetDataList(std::move(items));
  }
}

}  // namespace tavo
