/*
 * Strips blanks from a typed name, cuts it to a width limit and writes it back to its box.
 */
#include "game/common/name_input.h"

#include <string>

#include "base/utf8.h"
#include "engine/widgets/x_edit_box.h"

namespace tavo {

bool ClampTypedName(XEditBox& box, size_t max_font_units) {
  std::u32string typed = Utf8::Decode(box.getText());
  std::erase_if(typed, [](char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u3000'; });
  std::string name = Utf8::Encode(typed);
  // Measured before the cut, since afterwards the name always fits.
  const bool too_long = Utf8::FontCount(name) > max_font_units;
  while (Utf8::FontCount(name) > max_font_units) name.resize(Utf8::Previous(name, name.size()));
  box.setText(name);
  return too_long;
}

}  // namespace tavo
