// The small parts of the list pages: striped rows, a count picker (minus, plus and a keypad, within 1 and a most) and
// a box that takes only digits.
//
//   render: SetColor("img9_bg", StripeColor(GetIndex() + 1));
//   ui_->count.Create(*this, {.minus = "btn_minus", .plus = "btn_plus", .field = "img9_buy_num_bg", .label =
//   "lbl_num"},
//                     [this](int64_t count) { ShowTotal(count); });
//   ui_->count.SetMost(GetMaxBuyNum());
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class NumKeypad;
class XEditBox;

// The lists' rows alternate: white on even rows and grey on odd rows, counted from 1 as on screen.
Color3B StripeColor(int row_number);

// The rows with empty ones after them, as many as the list shows at once: the rows of `row` `spacing` apart.
template <class Row>
std::vector<std::optional<Row>> FilledRows(const std::vector<Row>& rows, const Placeholder& list,
                                           const Placeholder& row, float spacing) {
  std::vector<std::optional<Row>> filled(rows.begin(), rows.end());
  const float pitch = row.record ? row.h + spacing : 0;
  const int visible = pitch > 0 ? static_cast<int>((list.h - spacing) / pitch) : 0;
  while (std::ssize(filled) < visible) filled.emplace_back();
  return filled;
}

struct CountPickerNames {
  std::string minus = "btn_minus";
  std::string plus = "btn_plus";
  std::string field = "img9_buy_num_bg";  // a tap opens the keypad; empty for none
  std::string label = "lbl_num";          // shows the count; may be absent
};

// What the hints say; empty for none.
struct CountPickerHints {
  std::string below_one;                      // minus at 1
  std::string above_most = "已达到最大数量";  // plus at the most
};

// The count stays within 1 and the most. A most below 1 (nothing affordable, nothing left) still shows 1, as the
// pages do; the caller decides whether to send it.
class CountPicker {
 public:
  CountPicker();
  ~CountPicker();

  // `on_change` hears every count the picker takes.
  void Create(const UiNodes& page, CountPickerNames names, std::function<void(int64_t count)> on_change,
              CountPickerHints hints = {});
  void SetMost(int64_t most);
  // Clamped to 1..most.
  void SetCount(int64_t count);
  // The buttons: by `step`, refused with a hint beyond the bounds.
  void Change(int64_t step);
  void OpenKeypad();

  int64_t Count() const { return count_; }
  int64_t Most() const { return most_; }
  NumKeypad& Keypad() { return *keypad_; }

 private:
  void Show();

  const UiNodes* page_ = nullptr;
  CountPickerNames names_;
  CountPickerHints hints_;
  std::function<void(int64_t)> on_change_;
  std::unique_ptr<NumKeypad> keypad_;
  int64_t count_ = 1;
  int64_t most_ = 1;
};

// What a digit box keeps of a text: only its digits; "0" for none or for 0; at most `max_digits` of them.
struct DigitText {
  std::string text;
  bool cut = false;  // it had more digits than that
  int64_t Value() const;
};
DigitText CleanDigits(std::string_view typed, int max_digits = 9);

// A one-line box for an amount: whatever was typed is cleaned when editing ends, a cut says so, and `on_change` hears
// the amount; `on_typed` hears, as each key is typed, the amount that the cleaning would leave.
class DigitBox {
 public:
  DigitBox();
  ~DigitBox();

  void Create(const Placeholder& spot, const std::string& background, std::function<void(int64_t value)> on_change,
              int max_digits = 9, std::function<void(int64_t value)> on_typed = {});
  void SetValue(int64_t value);
  int64_t Value() const;
  const std::shared_ptr<XEditBox>& Box() const { return box_; }
  // Whether the box was cut when editing last ended by a touch elsewhere, such as the tap on the button that would
  // take the amount, so that the player has not yet seen what it holds now; asking forgets it. Enter shows the cut
  // box at once and leaves nothing to ask.
  bool TakeUnseenCut() { return std::exchange(unseen_cut_, false); }

 private:
  void Clean();

  std::shared_ptr<XEditBox> box_;
  std::function<void(int64_t)> on_change_;
  std::function<void(int64_t)> on_typed_;
  int max_digits_ = 9;
  bool unseen_cut_ = false;
};

}  // namespace tavo
