/*
 * Ties buttons to handles by position: the n-th button added shows the label of the n-th handle
 * and passes that handle on when pressed. Each listener looks its handle up at the press, so a new
 * list needs no new listeners. A button added after Show gets its label at the next one.
 */
#include "game/tip/tip_button_row.h"

#include "base/format.h"
#include "game/bag/bag_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/common/common_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_strings.h"
#include "gameui/xui.h"

namespace tavo {

void TipButtonRow::Add(const std::shared_ptr<XButton>& button, const Handler& on_press) {
  // The place is read before the push below, so it is the new button's own index. The listener
  // keeps `this`, so a copy of the row would not receive its presses.
  XUI::AddClickEventListener(button, [this, on_press, place = buttons_.size()] {
    if (place < handles_.size()) on_press(handles_[place]);
  });
  buttons_.push_back(button);
}

void TipButtonRow::AddFour(const UiNodes& layout, const Handler& on_press) {
  for (int place = 0; place < 4; ++place) Add(layout.Get<XButton>(Format("btn_%d", place)), on_press);
}

void TipButtonRow::Show(TipButtons::List handles) {
  handles_ = std::move(handles);
  for (size_t place = 0; place < buttons_.size(); ++place) {
    buttons_[place]->setVisible(place < handles_.size());
    if (place < handles_.size()) buttons_[place]->setTitleText(Language::Tip::ButtonLabel(handles_[place]));
  }
}

void TipButtonRow::Relabel(TipHandle from, TipHandle to) {
  std::ranges::replace(handles_, from, to);
  Show(handles_);
}

void AskToSplit(NumKeypad& keypad, const ItemDataWrapper& item, std::function<void()> done) {
  // Counts afresh at each call: with 10 typed and 6 left by then, 6 are split.
  const auto held = [series = item.series] { return BagData::Instance().GetItemNumInBagBySeries(series); };
  // The stack may shrink while the player types.
  const auto split = [=](int64_t count) {
    if (count == 0) return SysMsgCtrl::FloatingTopRightText(Language::Common::NumCantBeZero);
    if (held() > 0) TipCtrl::UseItem(TipHandle::HANDLE_SPLIT, item, {.num = std::min(count, held())});
    if (done) done();
  };
  if (held() <= 1) return split(1);
  keypad.SetOkCallBack(split);
  keypad.OpenWith(1, held());
}

}  // namespace tavo
