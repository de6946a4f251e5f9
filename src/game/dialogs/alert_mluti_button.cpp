/*
 * Shows a text over three buttons and hands the function string of the pressed one to a shared
 * callback before closing. The setters store their values and draw at once, and loading draws
 * whatever has been stored by then.
 */
#include "game/dialogs/alert_mluti_button.h"

#include "game/common/common_consts.h"

namespace tavo {
namespace {

std::string ButtonName(size_t button) { return "btn_" + std::to_string(button + 1); }

}  // namespace

AlertMlutiButton::AlertMlutiButton() {
  config_tab_ = {{"dialog_ui_cfg", 3}};
  zorder_ = COMMON_CONSTS::PANEL_MAX_ZORDER;
  is_async_load_ = false;
  is_modal_ = true;
  is_any_click_close_ = true;
}

void AlertMlutiButton::SetLableString(std::string text) {
  if (!text.empty()) content_str_ = std::move(text);
  Draw();
}

void AlertMlutiButton::SetBtnString(const std::vector<std::string>& titles) {
  // Titles past the third are dropped, and a shorter list leaves the remaining buttons as they
  // were.
  for (size_t i = 0; i < std::min(titles.size(), kButtons); ++i) {
    if (!titles[i].empty()) btn_str_list_[i] = titles[i];
  }
  Draw();
}

void AlertMlutiButton::LoadCallBack() {
  for (size_t i = 0; i < kButtons; ++i) OnClick(ButtonName(i), [this, i] { OnClickButton(i); });
  Draw();
}

void AlertMlutiButton::Draw() const {
  SetRichText("rich_dialog", content_str_, 24, COLOR3B::OLIVE);
  for (size_t i = 0; i < kButtons; ++i) {
    if (!btn_str_list_[i].empty()) SetText(ButtonName(i), btn_str_list_[i]);
  }
}

void AlertMlutiButton::OnClickButton(size_t button) {
  // The size is checked first because func_list_ may be shorter than the row of buttons.
  if (button < func_list_.size() && !func_list_[button].empty() && call_) call_(func_list_[button]);
  Close();
}

}  // namespace tavo
