// The keys that the game tells apart.
#pragma once

#include <optional>
#include <string_view>

namespace tavo {

// A key that types a character has the code of that character, letters in capitals.
// clang-format off
enum class KeyCode {
  Back = 6,  // The back key of a phone; Escape on a keyboard.
  Backspace = 8, Tab = 9, Enter = 13, Space = ' ',
  Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Left = 256, Right, Up, Down, Home, End, PageUp, PageDown, Shift, Ctrl, Alt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  KeypadEnter, KeypadMinus,
};
// clang-format on

enum class KeyPhase { Pressed, Released };

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;  // Also the command key.
  bool alt = false;
};

// "enter", "back", "left", "f5", "w" and so on, in either case.
std::optional<KeyCode> keyFromName(std::string_view name);

}  // namespace tavo
