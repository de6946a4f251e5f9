// Turns the window's events into calls on Input. Only the director needs this.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/director.h"
#include "engine/transform.h"

union SDL_Event;

namespace tavo {

class WindowInput {
 public:
  explicit WindowInput(Input& input) : input_(input) {}

  // `window_size` is in the units of mouse positions, which `to_screen` maps to screen points.
  void setMapping(Size window_size, const Transform& to_screen);
  // Answers what the event means for the app, if it is not input.
  std::optional<WindowEvent> handle(const SDL_Event& event);
  // Shows the input method next to the node that has the keyboard, and keeps it away otherwise.
  void updateInputMethod();

 private:
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  std::optional<WindowEvent> setInBackground(bool background);

  Input& input_;
  Size window_size_ = {0, 0};
  Transform to_screen_;
  Vec2 mouse_ = {0, 0};
  std::map<int64_t, int> fingers_;
  int last_touch_id_ = 0;
  bool in_background_ = false;
  PixelRect input_box_;
};

}  // namespace tavo
