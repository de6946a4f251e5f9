/*
 * Routes each way of ending a dialog to its callback: the buttons go through Answer, other
 * closings through CloseHelper or a plain Close, and CloseCallBack uses answered_ to tell them
 * apart.
 */
#include "gameui/view/confirm_dialog.h"

#include "game/common/common_strings.h"

namespace tavo {

ConfirmDialog::ConfirmDialog(int layout, int zorder)
    : ok_btn_text_(Language::Common::Confirm), cancel_btn_text_(Language::Common::Cancel) {
  config_tab_ = {{"dialog_ui_cfg", layout}};
  zorder_ = zorder;
  is_modal_ = true;
  is_any_click_close_ = true;
  is_async_load_ = false;
}

// The clicks are not debounced: one dialog often asks twice in quick succession.
void ConfirmDialog::LoadCallBack() {
  GetOkBtn()->addClickEventListener([this] { OnClickOK(); });
  Get<XButton>("btn_cancel")->addClickEventListener([this] { OnClickCancel(); });
  Draw();
}

void ConfirmDialog::Draw() {
  SetText("btn_OK", ok_btn_text_);
  SetText("btn_cancel", cancel_btn_text_);
  SetShown("btn_cancel", !is_use_one_);
  if (is_use_one_) GetOkBtn()->setPositionX(GetView()->getContentCenter().x);
}

void ConfirmDialog::Redraw() {
  // Before the build there is nothing to draw on; LoadCallBack draws the stored state later.
  if (IsLoadedIndex(0)) Draw();
}

void ConfirmDialog::Keep(std::string& kept, std::string text) {
  if (!text.empty()) kept = std::move(text);
  Redraw();
}

void ConfirmDialog::UseOne() {
  is_use_one_ = true;
  Redraw();
}

void ConfirmDialog::Answer(const DialogAction& action) {
  // The action may destroy the dialog, so the lifetime is taken first and checked before Close.
  // answered_ is set beforehand so that an action that closes the dialog itself does not trigger
  // close_func_; it stays set if the action returns false.
  const Lifetime lifetime = GetLifetime();
  answered_ = true;
  if (action(is_nolonger_tips_) && !lifetime.expired()) Close();
}

void ConfirmDialog::CloseHelper() { close_before_func_ ? notify(close_before_func_) : Close(); }

void ConfirmDialog::CloseCallBack() {
  if (!answered_) notify(close_func_);
}

}  // namespace tavo
