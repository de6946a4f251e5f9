/*
 * Holds the amounts a player enters on list pages within bounds. In CountPicker the buttons, the
 * keypad and a new most all end in SetCount, which clamps, redraws the label and then tells the
 * caller. In DigitBox both the amount reported while typing and the one left when editing ends go
 * through CleanDigits, so the two agree.
 */
#include "game/widgets/list_kit.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_edit_box.h"
#include "game/common/color.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/view/num_keypad.h"
#include "gameui/xui.h"

namespace tavo {

Color3B StripeColor(int row_number) { return row_number % 2 == 0 ? COLOR3B::WHITE : COLOR3B::GRAY; }

CountPicker::CountPicker() : keypad_(std::make_unique<NumKeypad>()) {}
CountPicker::~CountPicker() = default;

void CountPicker::Create(const UiNodes& page, CountPickerNames names, std::function<void(int64_t)> on_change,
                         CountPickerHints hints) {
  page_ = &page;
  names_ = std::move(names);
  hints_ = std::move(hints);
  on_change_ = std::move(on_change);
  keypad_->SetOkCallBack([this](int64_t number) { SetCount(number); });
  page.OnClick(names_.minus, [this] { Change(-1); });
  page.OnClick(names_.plus, [this] { Change(1); });
  if (!names_.field.empty()) {
    if (const NodePtr field = page.FindNode(names_.field)) {
      field->setTouchEnabled(true);
      page.OnClick(names_.field, [this] { OpenKeypad(); });
    }
  }
  // This shows the count without calling on_change_, so a page that needs a first total gets it
  // from SetMost or SetCount.
  Show();
}

void CountPicker::SetMost(int64_t most) {
  // The floor of 1 also keeps std::clamp valid, whose upper bound must not be below its lower one.
  most_ = std::max<int64_t>(most, 1);
  // A lower most pulls the count down: with 8 chosen, SetMost(5) shows and reports 5. The caller
  // hears the count even when it stays the same.
  SetCount(count_);
}

void CountPicker::SetCount(int64_t count) {
  count_ = std::clamp<int64_t>(count, 1, most_);
  Show();
  if (on_change_) on_change_(count_);
}

void CountPicker::Change(int64_t step) {
  // A step past a bound is refused whole, not clamped: at 3 of 5, a step of 10 leaves 3 and
  // on_change_ is not called.
  const int64_t wanted = count_ + step;
  if (wanted < 1) {
    if (!hints_.below_one.empty()) SysMsgCtrl::FloatingTopRightText(hints_.below_one);
    return;
  }
  if (wanted > most_) {
    if (!hints_.above_most.empty()) SysMsgCtrl::FloatingTopRightText(hints_.above_most);
    return;
  }
  SetCount(wanted);
}

void CountPicker::OpenKeypad() { keypad_->OpenWith(count_, most_); }

void CountPicker::Show() {
  if (page_ && !names_.label.empty() && page_->FindNode(names_.label))
    page_->SetText(names_.label, std::to_string(count_));
}

int64_t DigitText::Value() const {
  int64_t value = 0;
  // Relies on the text being digits only, as CleanDigits leaves it: "407" runs through 4, 40 and
  // 407.
  for (const char digit : text) value = value * 10 + (digit - '0');
  return value;
}

DigitText CleanDigits(std::string_view typed, int max_digits) {
  DigitText kept;
  for (const char c : typed) {
    if (c >= '0' && c <= '9') kept.text += c;
  }
  if (std::ssize(kept.text) > max_digits) {
    // The leading digits stay: "12a34" with a limit of 3 is first "1234", then "123" with cut set.
    kept.text.resize(std::max(max_digits, 0));
    kept.cut = true;
  }
  // The search finds nothing in an empty text as well as in "000", so both become "0".
  if (kept.text.find_first_not_of('0') == std::string::npos) kept.text = "0";
  return kept;
}

DigitBox::DigitBox() = default;
DigitBox::~DigitBox() {
  if (box_) box_->removeFromParent();
}

void DigitBox::Create(const Placeholder& spot, const std::string& background, std::function<void(int64_t)> on_change,
                      int max_digits, std::function<void(int64_t)> on_typed) {
  on_change_ = std::move(on_change);
  on_typed_ = std::move(on_typed);
  max_digits_ = std::clamp(max_digits, 1, 18);  // what an int64 holds
  box_ = spot.Add(XUI::CreateEditBox({}, spot.Extent(), background, {}, EditBoxInputFlag::InitialCapsAllCharacters));
  box_->setText("0");
  box_->addEditEventListener([this](XEditBox&, EditBoxEvent event) {
    if (event == EditBoxEvent::Began && box_->getText() == "0") box_->setText("");  // typing replaces the 0
    // Value cleans a copy, so the box keeps its raw text while the player types.
    if (event == EditBoxEvent::Changed && on_typed_) on_typed_(Value());
    if (event == EditBoxEvent::Ended) Clean();
    if (event == EditBoxEvent::Return) unseen_cut_ = false;
  });
}

void DigitBox::SetValue(int64_t value) {
  if (box_) box_->setText(std::to_string(std::max<int64_t>(value, 0)));
}

int64_t DigitBox::Value() const { return box_ ? CleanDigits(box_->getText(), max_digits_).Value() : 0; }

// The box's text and the cut flag are settled before on_change_ runs, so a callback that asks
// Value or TakeUnseenCut gets the final state.
void DigitBox::Clean() {
  const DigitText kept = CleanDigits(box_->getText(), max_digits_);
  box_->setText(kept.text);
  unseen_cut_ = kept.cut;
  if (kept.cut) SysMsgCtrl::FloatingTopRightText(Format(Language::Widgets::DigitsTooLong, max_digits_));
  if (on_change_) on_change_(kept.Value());
}

}  // namespace tavo
