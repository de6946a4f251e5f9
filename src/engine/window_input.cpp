/*
 * Splits the window's SDL events in two: changes in the app's own state come back as a
 * WindowEvent, while mouse, finger, key and text events turn into calls on Input and answer
 * nullopt. Positions go through the mapping stored by setMapping, so it has to be set before the
 * first pointer event and again whenever the window changes. Mouse and fingers both end up as
 * touches, told apart by id. updateInputMethod stands outside the event path: it compares the node
 * with the keyboard to SDL's current state, so it can be called repeatedly.
 */
#include "engine/window_input.h"

#include <SDL.h>

#include <utility>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/render_device.h"

namespace tavo {
namespace {

// Finger ids count up from 1, so 0 never meets one.
constexpr int kMouseTouchId = 0;

std::optional<KeyCode> toKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KeyCode::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KeyCode::Ctrl;
    case SDLK_LALT:
    case SDLK_RALT: return KeyCode::Alt;
    // Other keys are looked up by SDL's name for them; handleKey drops a key that gives no code.
    default: return keyFromName(SDL_GetKeyName(key));
  }
}

}  // namespace

void WindowInput::setMapping(Size window_size, const Transform& to_screen) {
  window_size_ = window_size;
  to_screen_ = to_screen;
}

std::optional<WindowEvent> WindowInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return WindowEvent::CloseRequested;
    case SDL_APP_LOWMEMORY: return WindowEvent::MemoryWarning;
    case SDL_APP_WILLENTERBACKGROUND: return setInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return setInBackground(false);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setInBackground(false);
        // The button or finger may be released over another window, so no end would arrive for
        // these touches. Losing focus alone doesn't count as going to the background.
        case SDL_WINDOWEVENT_FOCUS_LOST: input_.cancelAllTouches(); break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: handleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event); break;
    case SDL_TEXTINPUT: input_.textInput(event.text.text); break;
    case SDL_TEXTEDITING: input_.textComposition(event.edit.text); break;
  }
  return std::nullopt;
}

std::optional<WindowEvent> WindowInput::setInBackground(bool background) {
  // Several events can report one change, such as minimizing followed by entering the background;
  // only the first is answered, the repeat gives nullopt.
  if (std::exchange(in_background_, background) == background) return std::nullopt;
  input_.cancelAllTouches();
  return background ? WindowEvent::EnterBackground : WindowEvent::EnterForeground;
}

void WindowInput::handleMouse(const SDL_Event& event) {
  // Half a unit aims at the middle of the pixel: x = 10 becomes 10.5 before mapping. The result
  // stays in mouse_ because the wheel branch reads it.
  const auto moveTo = [&](int x, int y) { mouse_ = to_screen_.apply(Vec2{x + 0.5f, y + 0.5f}); };
  if (event.type == SDL_MOUSEWHEEL) {
    input_.wheel(mouse_, {event.wheel.preciseX, event.wheel.preciseY});
  } else if (event.type == SDL_MOUSEMOTION) {
    moveTo(event.motion.x, event.motion.y);
    input_.touchMoved(kMouseTouchId, mouse_);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    moveTo(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      input_.touchBegan(kMouseTouchId, mouse_);
    } else {
      input_.touchEnded(kMouseTouchId, mouse_);
    }
  }
}

void WindowInput::handleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A trackpad reports fingers too, but it moves the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
  const Vec2 point = to_screen_.apply(Vec2{finger.x * window_size_.width, finger.y * window_size_.height});
  // Each press takes a fresh id, even if SDL reuses its finger id.
  if (event.type == SDL_FINGERDOWN) return input_.touchBegan(fingers_[finger.fingerId] = ++last_touch_id_, point);
  const auto found = fingers_.find(finger.fingerId);
  if (found == fingers_.end()) return;
  if (event.type == SDL_FINGERMOTION) return input_.touchMoved(found->second, point);
  input_.touchEnded(fingers_.extract(found).mapped(), point);
}

void WindowInput::handleKey(const SDL_Event& event) {
  const auto key = toKeyCode(event.key.keysym.sym);
  if (!key) return;
  if (event.type == SDL_KEYUP) return input_.keyReleased(*key);
  // Key repeat passes only while a node takes text, so a held key edits text but triggers a
  // shortcut once.
  if (event.key.repeat && !input_.getTextInputNode()) return;
  const auto held = [&](int mask) { return (event.key.keysym.mod & mask) != 0; };
  input_.keyPressed(*key, {held(KMOD_SHIFT), held(KMOD_CTRL | KMOD_GUI), held(KMOD_ALT)});
}

void WindowInput::updateInputMethod() {
  const NodePtr node = input_.getTextInputNode();
  const bool active = SDL_IsTextInputActive();
  if (!node && active) SDL_StopTextInput();
  if (!node) return;
  // The node's box is in screen points and SDL wants window units, hence the inverse; a mapping
  // without one falls back to the identity.
  const PixelRect box = nearestPixels(to_screen_.inverse().value_or(Transform{}).apply(node->getWorldBoundingBox()));
  if (!active) SDL_StartTextInput();
  if (std::exchange(input_box_, box) != box || !active) {
    SDL_Rect rect = {box.x, box.y, box.width, box.height};
    SDL_SetTextInputRect(&rect);
  }
}

}  // namespace tavo
