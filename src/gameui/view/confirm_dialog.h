// What the dialogs with an OK and a cancel button share: their callbacks, and how a showing ends.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

// What a dialog's button does. Any function will do that takes nothing or the state of the dialog's check box.
// One that returns false keeps the dialog open.
class DialogAction {
 public:
  DialogAction() = default;
  DialogAction(std::nullptr_t) {}
  DialogAction(std::function<void()> action) {
    if (action) call_ = Adapt(std::move(action));
  }
  template <class Function>
  requires(!std::same_as<Function, DialogAction> && (std::invocable<Function&> || std::invocable<Function&, bool>))
      DialogAction(Function action)
      : call_(Adapt(std::move(action))) {}

  explicit operator bool() const { return call_ != nullptr; }
  // Whether the dialog may close. It runs a copy, so the action may replace itself.
  bool operator()(bool is_nolonger_tips) const { return !call_ || std::function(call_)(is_nolonger_tips); }

 private:
  template <class Function>
  static std::function<bool(bool)> Adapt(Function action) {
    if constexpr (!std::invocable<Function&, bool>) {
      return Adapt([action](bool) mutable { return action(); });
    } else if constexpr (std::same_as<std::invoke_result_t<Function&, bool>, bool>) {
      return action;
    } else {
      return [action](bool ticked) mutable { return action(ticked), true; };
    }
  }

  std::function<bool(bool)> call_;
};

// It is opened and closed by its owner. What it is told outlasts a release, and a text that is empty is ignored.
class ConfirmDialog : public BaseView {
 public:
  void SetOkFunc(DialogAction action) { ok_func_ = std::move(action); }
  void SetCancelFunc(DialogAction action) { cancel_func_ = std::move(action); }
  // For a showing that ends with none of the buttons pressed.
  void SetCloseFunc(std::function<void()> callback) { close_func_ = std::move(callback); }
  // Runs in place of the closing that the close button or a tap outside would do.
  void SetCloseBeforeFunc(std::function<void()> callback) { close_before_func_ = std::move(callback); }

  void SetOkString(std::string text) { Keep(ok_btn_text_, std::move(text)); }
  void SetCancelString(std::string text) { Keep(cancel_btn_text_, std::move(text)); }
  // Only OK, in the middle.
  void UseOne();

  bool GetIsNolongerTips() const { return is_nolonger_tips_; }
  std::shared_ptr<XButton> GetOkBtn() const { return Get<XButton>("btn_OK"); }

  virtual void OnClickOK() { Answer(ok_func_); }
  void OnClickCancel() { Answer(cancel_func_); }
  void CloseHelper() override;

 protected:
  // `layout` is a record of dialog_ui_cfg.
  ConfirmDialog(int layout, int zorder);

  void OpenCallBack() override { answered_ = false; }
  void LoadCallBack() override;
  void CloseCallBack() override;

  // Shows everything that it has been told. Called when it is built, and at each change from then on.
  virtual void Draw();
  void Redraw();
  void Keep(std::string& kept, std::string text);

  DialogAction ok_func_;
  bool is_nolonger_tips_ = false;
  bool answered_ = false;  // A button was pressed in this showing.

 private:
  void Answer(const DialogAction& action);

  DialogAction cancel_func_;
  std::function<void()> close_func_;
  std::function<void()> close_before_func_;
  std::string ok_btn_text_;
  std::string cancel_btn_text_;
  bool is_use_one_ = false;
};

}  // namespace tavo
