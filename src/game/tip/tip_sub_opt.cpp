/*
 * Builds a column of buttons once and decides at each flush which operations they offer. A press
 * goes through the virtual OperationClickHandler, which hands the operation to TipCtrl and closes
 * the tip. The item version adds a quick use, a loop driven by the bag's answers: one use is sent,
 * its success starts a short timer, and the timer sends the next. The loop ends when a use fails,
 * the player cancels, or the part is flushed or closed.
 */
#include "game/tip/tip_sub_opt.h"

#include "base/format.h"
#include "base/timer_quest.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/res_path.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

using enum TipHandle;

constexpr int kButtonCount = 5;
constexpr float kButtonPitch = 85;
constexpr double kQuickUsePause = 0.12;

}  // namespace

TipSubOpt::TipSubOpt(float y, Vec2 first_button) : y_(y), first_button_(first_button) { is_ignore_height_ = true; }

void TipSubOpt::AlignSelf() { view_->setPosition({kTipWidth, y_}); }

void TipSubOpt::CreateChild() {
  for (int place = 0; place < kButtonCount; ++place) {
    // In the equipment tips, whose first button is at 32, the five places are at 32, 117, 202, 287
    // and 372.
    const Vec2 at = first_button_ + Vec2(0, kButtonPitch * place);
    const auto button = view_->addChild(XUI::CreateButton(at, ResPath::GetCommon("btn_120")));
    button->setName(Format("btn_%d", place));
    button->setTitleFontSize(22);
    button->setTitleColor(COLOR3B::OLIVE);
    buttons_.Add(button, [this](TipHandle handle) { OperationClickHandler(handle); });
  }
}

void TipSubOpt::OnFlush() { buttons_.Show(TipButtons::OfEquipTip(data_, from_view_, handle_param_t_)); }

void TipSubOpt::OperationClickHandler(TipHandle handle) {
  TipCtrl::UseItem(handle, data_, handle_param_t_, from_view_);
  Close();
}

// The bindings are made anew at each flush, so the old ones have to go first, or one event would
// be handled several times.
void TipSubItemOpt::OnFlush() {
  // A quick use never carries over to another item.
  CloseCallBack();
  buttons_.Show(TipButtons::OfItemTip(data_, from_view_));
  Bind(KnapsackEventType::KNAPSACK_ITEM_USE, [this](int item_id, int result) { OnItemUseSuc(item_id, result); });
  // The stack is known by its series, so deleting another stack of the same item leaves the tip
  // open.
  Bind(KnapsackEventType::KNAPSACK_ITEM_DELETE, [this](ItemSeries series) {
    if (series == data_.series) Close();
  });
}

void TipSubItemOpt::CloseCallBack() {
  CancelOwned();
  auto_use_timer_.Cancel();
  in_quick_using_ = false;
}

void TipSubItemOpt::OperationClickHandler(TipHandle handle) {
  switch (handle) {
    case HANDLE_SPLIT: AskToSplit(pop_num_view_, data_); return Close();
    case HANDLE_ZHURU:
      // The wing's stones are fed one after another from the same tip.
      if (from_view_ != EquipTip::FROM_WING_STONE) return TipSubOpt::OperationClickHandler(handle);
      // Returns without closing, unlike the other operations that go to TipCtrl.
      return TipCtrl::UseItem(handle, data_, handle_param_t_, from_view_);
    case HANDLE_QUICK_USE:
      in_quick_using_ = true;
      // The same button now offers the cancel, so the flag and the label have to change together.
      buttons_.Relabel(handle, HANDLE_CANCEL_USE);
      return UseOne();
    case HANDLE_CANCEL_USE: in_quick_using_ = false; return buttons_.Relabel(handle, HANDLE_QUICK_USE);
    default: return TipSubOpt::OperationClickHandler(handle);
  }
}

void TipSubItemOpt::UseOne() const { BagCtrl::Instance().SendUseItem(data_.series); }

// Answers for other items, or outside a quick use, are ignored. Result 0 is a failure and closes
// the tip, which also cancels the timer through CloseCallBack.
void TipSubItemOpt::OnItemUseSuc(int item_id, int result) {
  if (!in_quick_using_ || item_id != data_.item_id) return;
  if (result == 0) return Close();
  auto_use_timer_ = GlobalTimerQuest().AddDelayTimer([this] { UseOne(); }, kQuickUsePause);
}

}  // namespace tavo
