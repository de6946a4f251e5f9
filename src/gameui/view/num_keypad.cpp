/*
 * Builds a number digit by digit in input_num_ and hands it to the owner's callback on OK. Key
 * presses, deletions and presets all pass through SetNum, which clamps the number and refreshes
 * the label.
 */
#include "gameui/view/num_keypad.h"

#include "base/log.h"
#include "base/saturate.h"
#include "base/text.h"
#include "game/common/common_strings.h"
#include "gameui/common/system_hint.h"

namespace tavo {
namespace {

constexpr int64_t kLargestMaximum = 99'999'999'999;

}  // namespace

NumKeypad::NumKeypad(std::optional<int> digits, std::optional<int64_t> max_value) {
  config_tab_ = {{"itemtip_ui_cfg", 6}};
  zorder_ = 100;
  is_modal_ = true;
  is_any_click_close_ = true;
  // With 3 digits and a maximum of 500 this gives min(1000, 500) = 500. If neither argument is
  // given, max_value_ keeps its default.
  if (digits) max_value = std::min(Truncate(std::pow(10, *digits)), max_value.value_or(kLargestMaximum));
  if (max_value) SetMaxValue(*max_value);
}

void NumKeypad::SetOkCallBack(std::function<void(int64_t)> callback) {
  if (!callback) return ErrorLog("[NumKeypad] set ok callback is not func");
  ok_callback_ = std::move(callback);
}

void NumKeypad::SetMaxValue(int64_t value) {
  if (value >= 0) max_value_ = std::min(value, kLargestMaximum);
}

void NumKeypad::SetNum(int64_t value) {
  // Clamps to the fixed limit; max_value_ is applied in OnClickDigit.
  input_num_ = std::clamp<int64_t>(value, 0, kLargestMaximum);
  ShowNum();
}

void NumKeypad::SetText(std::string_view value) { SetNum(SatCast<int64_t>(ToNumber(value).value_or(0))); }

void NumKeypad::OpenWith(int64_t value, int64_t max_value) {
  Open();
  SetNum(value);
  SetMaxValue(max_value);
}

void NumKeypad::LoadCallBack() {
  for (int digit = 0; digit <= 9; ++digit) {
    OnClick(
        "layout_num_" + std::to_string(digit), [this, digit] { OnClickDigit(digit); }, true);
  }
  // Integer division drops the last digit: 507 becomes 50, and 5 becomes 0.
  OnClick("btn_num_del", [this] { SetNum(input_num_ / 10); });
  OnClick("btn_num_ok", [this] { OnClickOK(); });
  ShowNum();
}

void NumKeypad::ShowNum() const { SetText("lbl_pop_num", std::to_string(input_num_)); }

void NumKeypad::OnClickDigit(int digit) {
  // Cannot overflow, since input_num_ has at most 11 digits. With a maximum of 500, typing 7 after
  // 50 gives 507, which shows the hint and sets 500.
  const int64_t typed = input_num_ * 10 + digit;
  if (typed > max_value_) SystemHint::Instance().FloatingTopRightText(Language::Common::MaxValue);
  SetNum(std::min(typed, max_value_));
}

void NumKeypad::OnClickOK() {
  // The callback may destroy the pad, so Close runs only if it still exists.
  const Lifetime lifetime = GetLifetime();
  notify(ok_callback_, GetNum());
  if (!lifetime.expired()) Close();
}

}  // namespace tavo
