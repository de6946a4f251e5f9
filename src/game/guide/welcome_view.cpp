/*
 * Leads a tap on the screen, the start button and a guide's click into one handler, which runs the
 * stored callback, fades the view out and then closes it.
 */
#include "game/guide/welcome_view.h"

#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/widgets/x_layout.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kStartEffect = 1139;

}  // namespace

WelcomeView::WelcomeView() {
  is_modal_ = true;
  background_opacity_ = 200;
  config_tab_ = {{"welcome_ui_cfg", 1, {0}}};
}

WelcomeView::~WelcomeView() = default;

void WelcomeView::LoadCallBack() {
  on_close_ = false;
  GetRootNode()->setTouchEnabled(true);
  XUI::AddClickEventListener(GetRootNode(), [this] { ClickHandler(); });
  OnClick("btn_startgame", [this] { ClickHandler(); });
  const auto button = Get("btn_startgame");
  RenderUnit::CreateEffect(
      kStartEffect, button,
      {.position = Vec2(button->getContentSize().width / 2 + 3, button->getContentSize().height / 2 + 6)});
}

std::optional<WelcomeView::GuideUi> WelcomeView::GetGuideUI() {
  const NodePtr button = IsLoaded() ? FindNode("btn_startgame") : nullptr;
  if (!button) return {};
  return GuideUi{button, [this] { ClickHandler(); }};
}

void WelcomeView::ClickHandler() {
  // Taps during the 0.3 second fade are ignored, so the callback runs once per dismissal. The flag
  // is set before the callback, so a callback that clicks again returns here, and is cleared after
  // Close for the next opening.
  if (on_close_) return;
  on_close_ = true;
  if (call_back_) call_back_();
  GetRootNode()->runAction(Sequence(FadeOut(0.3), Call([this] {
                                      Close();
                                      on_close_ = false;
                                    })));
}

}  // namespace tavo
