/*
 * Turns the name of a key into its KeyCode. The name is put in capitals, then a lone printable
 * character becomes its own code, and anything else is looked up in a table that is built on the
 * first call and kept for later ones. A name that fits neither way, such as an empty one, gives
 * nullopt.
 */
#include "engine/key_code.h"

#include <cctype>
#include <map>
#include <string>

namespace tavo {

std::optional<KeyCode> keyFromName(std::string_view name) {
  static const auto kNamed = [] {
    using enum KeyCode;
    std::map<std::string, KeyCode> named = {{"BACK", Back},
                                            {"ESCAPE", Back},
                                            {"ESC", Back},
                                            {"BACKSPACE", Backspace},
                                            {"TAB", Tab},
                                            {"ENTER", Enter},
                                            {"SPACE", Space},
                                            {"RETURN", Enter},
                                            {"DELETE", Delete},
                                            {"LEFT", Left},
                                            {"RIGHT", Right},
                                            {"UP", Up},
                                            {"DOWN", Down},
                                            {"HOME", Home},
                                            {"END", End},
                                            {"SHIFT", Shift},
                                            {"CTRL", Ctrl},
                                            {"PAGEUP", PageUp},
                                            {"PAGEDOWN", PageDown},
                                            {"ALT", Alt},
                                            {"KP_ENTER", KeypadEnter},
                                            {"KP_MINUS", KeypadMinus},
                                            {"MINUS", static_cast<KeyCode>('-')}};
    // Counts on F1 to F12 being consecutive in the enum: "F5" gets F1 + 4.
    for (int n = 1; n <= 12; ++n) named['F' + std::to_string(n)] = static_cast<KeyCode>(static_cast<int>(F1) + n - 1);
    return named;
  }();

  std::string upper(name);
  // The inner cast is needed because a plain char may be negative, and std::toupper is undefined
  // for such values other than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // By now "w" is 'W', which is KeyCode::W. The range ends at '~', 126, so the control character
  // 127 does not pass for Delete.
  if (upper.size() == 1 && upper[0] >= ' ' && upper[0] <= '~') return static_cast<KeyCode>(upper[0]);
  const auto found = kNamed.find(upper);
  return found == kNamed.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace tavo
