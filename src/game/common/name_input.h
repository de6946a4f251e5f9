// What a box into which a name is typed keeps of it.
#pragma once

#include <cstddef>

namespace tavo {

class XEditBox;

// Drops the blanks of the box's text and cuts it to that many font units. Answers whether it was too long, which the
// caller tells the player.
bool ClampTypedName(XEditBox& box, size_t max_font_units);

}  // namespace tavo
