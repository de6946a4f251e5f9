// The welcome: a full-screen greeting with a start button. A tap anywhere dismisses it, after its callback.
#pragma once

#include <functional>
#include <optional>

#include "base/singleton.h"
#include "game/common/base_view.h"

namespace tavo {

class WelcomeView : public BaseView, public Singleton<WelcomeView> {
 public:
  static constexpr const char* kSecondSingletonLog = "[WelcomeView] Attemp to create a singleton twice !";
  struct GuideUi {
    NodePtr node;
    std::function<void()> click;
  };

  WelcomeView();
  ~WelcomeView() override;

  void SetClickCallBack(std::function<void()> callback) { call_back_ = std::move(callback); }
  // The start button, for a guide that points at it; nothing before the view is built.
  std::optional<GuideUi> GetGuideUI();
  void ClickHandler();

 private:
  void LoadCallBack() override;

  std::function<void()> call_back_;
  bool on_close_ = false;
};

}  // namespace tavo
