// A text with three buttons, each of which calls a function, such as one of the NPC that the player is talking to.
#pragma once

#include "game/common/xui_base_view.h"

namespace tavo {

class AlertMlutiButton : public XuiBaseView {
 public:
  static constexpr size_t kButtons = 3;

  AlertMlutiButton();

  // Markup. Here and in the titles, an empty text leaves the one before.
  void SetLableString(std::string text);
  void SetBtnString(const std::vector<std::string>& titles);
  // A button without a function only closes the dialog; the others hand theirs to `call` first.
  void SetFuncList(std::vector<std::string> functions, std::function<void(const std::string& function)> call) {
    func_list_ = std::move(functions);
    call_ = std::move(call);
  }

 private:
  void LoadCallBack() override;
  void Draw() const;
  void OnClickButton(size_t button);

  std::string content_str_;
  std::array<std::string, kButtons> btn_str_list_;
  std::vector<std::string> func_list_;
  std::function<void(const std::string&)> call_;
};

}  // namespace tavo
