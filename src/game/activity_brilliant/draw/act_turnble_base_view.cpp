/*
 * Holds what the wheel pages share: the boxes for skipping the animation and for drawing
 * automatically, the timer and stop button of the automatic draw, and the course of a single draw.
 * SpinAndDraw starts the wheel, and BeginDraw opens hold_ at the moment the request goes out.
 * DrawResultSlot then checks the answer, and the page calls EndDraw once its pointer has landed.
 * Pages plug in through OnDrawStarted, OnDrawEnded and StopDrawAnimation. A refusal, a bad answer,
 * and showing or closing the page end the draw as well.
 */
#include "game/activity_brilliant/draw/act_turnble_base_view.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/wheel_pages_strings.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// A group holds the box and its hook picture; a row is the line whose visibility tells whether the
// page offers the box.
constexpr std::string_view kSkipGroup = "layout_act_auto_hook";
constexpr std::string_view kAutoDrawGroup = "layout_act_auto_draw_hook";
constexpr std::string_view kSkipRow = "layout_check_ignro_act";
constexpr std::string_view kAutoDrawRow = "layout_check_auto_draw";
constexpr int kStopButtonZ = 999;

struct StopButtonPlace {
  int act_id;
  bool common;  // the common button with its title, else the page's own picture
  const char* image;
  Vec2 at;
};
// Searched by act id, so the order is free. The image is looked up among the common pictures or
// the activity's own, depending on the flag, and the place is relative to the page's root.
constexpr std::array kStopButtons = {
    StopButtonPlace{10, true, "btn_103", {485.35f, 78.8f}},
    StopButtonPlace{25, false, "img_25_stop", {217, 213}},
    StopButtonPlace{27, true, "btn_103", {355.85f, 100}},
    StopButtonPlace{45, false, "act_img_45_stop", {363, 250.05f}},
    StopButtonPlace{54, false, "act_54_stop_draw", {228, 185}},
    StopButtonPlace{79, false, "act_54_stop_draw", {253, 330}},
    // The super-value wheel: beside its record's title.
    StopButtonPlace{78, true, "btn_103", {705, 426}},
};

std::string Child(std::string_view group, std::string_view name) {
  return std::string(group) + "/" + std::string(name);
}

}  // namespace

std::optional<ItemDataWrapper> WheelSlotItem(const Value& award) {
  // An award is either one row or a table of rows; a table without a "type" of its own is taken as
  // the latter, and its first row counts.
  const Value& row = award.IsTable() && !award.Has("type") ? ActQuery::At(award, 1) : award;
  if (!row.IsObject()) return std::nullopt;
  const std::vector<Award> rows = ActAwards(Value::Array({row}));
  if (rows.empty()) return std::nullopt;
  const Award& first = rows.front();
  // Equipment is an item in its own right. Other types are shown as the virtual item that stands
  // for them, and a type without one gives no item.
  if (first.type == tagAwardType::qatEquipment) return ItemData::FormatItemData(first);
  const std::optional<int> item = ItemData::GetVirtualItemId(first.type);
  if (!item) return std::nullopt;
  return ItemDataWrapper{.item_id = *item, .num = first.count, .is_bind = first.bind};
}

ActTurnbleBaseView::ActTurnbleBaseView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  // EndDraw calls OnDrawEnded itself just when no draw was out; with one out, the control is given
  // back here, on the release of the hold.
  hold_.SetReleaseCallBack([this] {
    StopDrawAnimation();
    OnDrawEnded();
  });
}

ActTurnbleBaseView::~ActTurnbleBaseView() = default;

// One sum for all pages of this base, set back to 0 by TickAutoDraw when the wait is reached.
double& ActTurnbleBaseView::WaitAccumulator() {
  static double seconds = 0;
  return seconds;
}

// The visible hook picture is the box's whole state; there is no flag beside it. A layout without
// the picture reads as off.
bool ActTurnbleBaseView::BoxOn(std::string_view group) const {
  const NodePtr hook = FindNode(Child(group, "img_hook"));
  return hook && hook->isVisible();
}

void ActTurnbleBaseView::SetBox(std::string_view group, bool on) const {
  if (const NodePtr hook = FindNode(Child(group, "img_hook"))) hook->setVisible(on);
}

// A page offers a box when its layout has it and the page did not hide its row at set-up.
bool ActTurnbleBaseView::BoxOffered(std::string_view group, std::string_view row) const {
  if (!FindNode(Child(group, "btn_nohint_checkbox"))) return false;
  const NodePtr shown_row = FindNode(row);
  return !shown_row || shown_row->isVisible();
}

void ActTurnbleBaseView::AddActCommonClickEventListener() {
  // Decided once, so a page has to hide the rows it does not want before this runs; hiding one
  // later does not withdraw its box.
  offers_skip_ = BoxOffered(kSkipGroup, kSkipRow);
  offers_auto_draw_ = BoxOffered(kAutoDrawGroup, kAutoDrawRow);
  if (offers_skip_)
    OnClick(
        Child(kSkipGroup, "btn_nohint_checkbox"), [this] { OnClickZhuanPanAutoUse(kSkipBox); }, true);
  if (offers_auto_draw_) {
    OnClick(
        Child(kAutoDrawGroup, "btn_nohint_checkbox"), [this] { OnClickZhuanPanAutoUse(kAutoDrawBox); }, true);
  }
  SetBox(kSkipGroup, false);
  SetBox(kAutoDrawGroup, false);
}

void ActTurnbleBaseView::OnClickZhuanPanAutoUse(int box) {
  if (box == kSkipBox) {
    if (offers_skip_) SetBox(kSkipGroup, !BoxOn(kSkipGroup));
    return;
  }
  if (box != kAutoDrawBox || !offers_auto_draw_) return;
  // Read before CancelAutoDraw, which clears the box itself. Read afterwards it would be false,
  // and the click meant to switch the box off would switch it on again.
  const bool was_on = BoxOn(kAutoDrawGroup);
  if (was_on) CancelAutoDraw();
  SetBox(kAutoDrawGroup, !was_on);
}

bool ActTurnbleBaseView::GetIsIgnoreAction() const { return offers_skip_ && BoxOn(kSkipGroup); }

bool ActTurnbleBaseView::GetIsAutoDraw() const { return offers_auto_draw_ && BoxOn(kAutoDrawGroup); }

// Switching the box on does not start the timer; this call does. A timer already running is kept
// along with the wait it was started with. When drawing is not allowed, the box is cleared too, so
// the player has to tick it again.
void ActTurnbleBaseView::UpdateAutoDrawTimer(double wait, bool allowed) {
  if (!allowed || !GetIsAutoDraw()) return CancelAutoDraw();
  AddStopButton(ActId());
  if (auto_draw_time_quest_) return;
  auto_draw_time_quest_ = GlobalTimerQuest().AddRunQuest([this, wait] { TickAutoDraw(wait); }, kAutoDrawTick);
}

void ActTurnbleBaseView::TickAutoDraw(double wait) {
  // With the animation skipped every tick draws. Otherwise ticks add up to the wait first: from 0
  // and with a wait of two ticks, the first returns and the second draws.
  if (!GetIsIgnoreAction()) {
    double& sum = WaitAccumulator();
    sum += kAutoDrawTick;
    if (sum < wait) return;
    sum = 0;
  }
  OnClickTurntableHandler();
}

void ActTurnbleBaseView::AddStopButton(int act_id) {
  // Made at the first need and afterwards just shown again, so the act id matters on the first
  // successful call. Without a view nothing is made, and the next call tries again.
  if (!stop_button_) {
    const NodePtr root = GetView();
    if (!root) return;
    // An act without a place of its own gets the titled common button at the top right of its page.
    const auto* found = std::ranges::find(kStopButtons, act_id, &StopButtonPlace::act_id);
    // For a page of 800 by 500 the fallback place is 720, 460.
    const StopButtonPlace place =
        found != kStopButtons.end()
            ? *found
            : StopButtonPlace{
                  act_id, true, "btn_103", {root->getContentSize().width - 80, root->getContentSize().height - 40}};
    const std::string image =
        place.common ? ResPath::GetCommon(place.image) : ResPath::GetActivityBrilliant(place.image);
    auto button = XUI::CreateButton(place.at, image);
    if (place.common) {
      button->setTitleText(Language::ActivityBrilliant::TurnbleStopDarw);
      button->setTitleFontSize(24);
    }
    XUI::AddClickEventListener(button, [this] { CancelAutoDraw(); });
    button->setName("btn_stop_auto_draw");
    root->addChild(button, kStopButtonZ);
    AddName("btn_stop_auto_draw", button);
    stop_button_ = button;
  }
  stop_button_->setVisible(true);
}

// The timer goes first, because the condition for showing the hint reads its handle.
void ActTurnbleBaseView::CancelAutoDraw() {
  CancelAutoDrawTimer();
  if (stop_button_) stop_button_->setVisible(false);
  if (const NodePtr hint = FindNode("img_1")) hint->setVisible(!auto_draw_time_quest_ || !GetIsAutoDraw());
}

void ActTurnbleBaseView::CancelAutoDrawTimer() {
  CloseAutoDraw();
  // The empty handle is also what lets UpdateAutoDrawTimer start a new timer.
  auto_draw_time_quest_ = {};
}

void ActTurnbleBaseView::CloseAutoDraw() { SetBox(kAutoDrawGroup, false); }

// True means the request is already out and the caller must not spin. BeginDraw is not called, so
// there is no hold, and EndDraw has to cope with a draw that was never begun.
bool ActTurnbleBaseView::TryDrawIgnoreAction(std::optional<int> index) {
  if (!GetIsIgnoreAction()) return false;
  ActivityBrilliantCtrl::ActivityReq(4, ActId(), index.value_or(0));
  return true;
}

// A page shown again or closed has no draw out: what it animated stops, and a request it would still send is not.
void ActTurnbleBaseView::ShowIndexView() {
  StopDrawAnimation();
  EndDraw();
}

// Just the automatic draw stops on leaving; a draw under way is ended when the page is shown again
// or closed.
void ActTurnbleBaseView::SwitchIndexView() { CancelAutoDraw(); }

void ActTurnbleBaseView::CloseCallBack() {
  CancelAutoDraw();
  StopDrawAnimation();
  EndDraw();
}

void ActTurnbleBaseView::SetDrawControlEnabled(bool enabled) const {
  // A page whose control is not a named button has to switch it in OnDrawStarted and OnDrawEnded
  // instead.
  if (draw_control_.empty()) return;
  if (const auto button = FindNode<XButton>(draw_control_)) button->setEnabled(enabled);
}

void ActTurnbleBaseView::BeginDraw() {
  SetDrawControlEnabled(false);
  hold_.Begin();
}

void ActTurnbleBaseView::EndDraw() {
  if (hold_.IsDrawing()) return hold_.End();
  // No draw was out (a skipped one, say): the control works. A hold of the bag is another's to release.
  OnDrawEnded();
}

void ActTurnbleBaseView::SpinAndDraw(TurnWheel& wheel, const std::vector<TurnStep>& before,
                                     const std::vector<TurnStep>& after, int index) {
  // Comes before the spin, so the page can lock its control during the lead-in, when no request is
  // out yet.
  OnDrawStarted();
  wheel.SpinSend(
      before,
      [this, index] {
        // The hold begins before the request is sent, so it is already open when the answer comes.
        BeginDraw();
        ActivityBrilliantCtrl::ActivityReq(4, ActId(), index);
      },
      after,
      // The spin ran out without a result: the control works again at once. A draw still out keeps the bag's hold,
      // so that a late result still lands; the hold lets go by itself.
      [this] { OnDrawEnded(); });
}

bool ActTurnbleBaseView::IsRefusal(const Value& params) { return params["refused"].AsInt() != 0; }

std::optional<int> ActTurnbleBaseView::DrawResultSlot(const Value& params, int pool, std::string_view field) {
  // Tested before the result, so that a refusal carrying no result still ends the draw.
  if (IsRefusal(params)) {
    Log("[ActTurnbleBaseView] act {}: the draw was refused", ActId());
    EndDraw();
    return std::nullopt;
  }
  // An ordinary refresh has no "result". It leaves a draw that is still waiting for its answer
  // untouched.
  if (!params.Has("result")) return std::nullopt;
  const Value& slot = params[field];
  // Slots count from 1: in a pool of 10, both 0 and 11 are turned down and end the draw.
  if (slot.IsNull() || slot.AsInt() < 1 || slot.AsInt() > pool) {
    Log("[ActTurnbleBaseView] act {}: the draw answered slot {} of a pool of {}", ActId(),
        slot.IsNull() ? std::string("none") : std::to_string(slot.AsInt64()), pool);
    EndDraw();
    return std::nullopt;
  }
  // The answer has come but the draw is still out; the page must call EndDraw when its animation
  // is over.
  hold_.OnResult();
  return slot.AsInt();
}

}  // namespace tavo
