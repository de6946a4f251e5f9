// The pop-up pad on which the player types a quantity. Each window that needs one keeps its own.
//
//   ui_->keypad.SetOkCallBack([this](int64_t count) { SetCount(count); });
//   ui_->keypad.OpenWith(count_, most);
#pragma once

#include "game/common/xui_base_view.h"

namespace tavo {

class NumKeypad : public XuiBaseView {
 public:
  // With a number of digits, the maximum is at most ten to that power.
  explicit NumKeypad(std::optional<int> digits = {}, std::optional<int64_t> max_value = {});

  // It is called before the pad closes, and not when a tap outside closes it.
  void SetOkCallBack(std::function<void(int64_t number)> callback);
  // A negative one is ignored. The number already typed stays.
  void SetMaxValue(int64_t value);

  // Opening starts from 0, so preset the number afterwards, as OpenWith does.
  void SetNum(int64_t value);
  void OpenWith(int64_t value, int64_t max_value);
  // At least 1.
  int64_t GetNum() const { return std::max<int64_t>(input_num_, 1); }
  // The same through a text: a numeric text is set as its number, anything else as 0.
  using XuiBaseView::SetText;
  void SetText(std::string_view value);
  std::string GetText() const { return std::to_string(GetNum()); }

 private:
  void LoadCallBack() override;
  void OpenCallBack() override { SetNum(0); }
  void OnClickDigit(int digit);
  void OnClickOK();
  void ShowNum() const;

  int64_t input_num_ = 0;
  int64_t max_value_ = 9'999'999'999;
  std::function<void(int64_t)> ok_callback_;
};

}  // namespace tavo
