// The modal dialog that asks for a confirmation.
#pragma once

#include <functional>
#include <string>

namespace tavo {

// TODO(gameui/view): the dialog on screen; so far it only keeps what it is told.
class Alert {
 public:
  void SetLableString(std::string text) { content_str_ = std::move(text); }
  const std::string& GetLableString() const { return content_str_; }
  void SetOkFunc(std::function<void()> ok_func) { ok_func_ = std::move(ok_func); }

  void Open() { open_ = true; }
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  void OnClickOK() {
    if (ok_func_) ok_func_();
    Close();
  }

 private:
  std::string content_str_;
  std::function<void()> ok_func_;
  bool open_ = false;
};

}  // namespace tavo
