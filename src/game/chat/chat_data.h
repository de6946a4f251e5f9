// The chat's store, and the checks of typed text.
#pragma once

#include <cstddef>

namespace tavo {

class XEditBox;

// TODO(game/chat): the channels and their lines.
class ChatData {
 public:
  // Takes every blank out of a typed name, and cuts it to that many font units.
  static void ExamineEditNameNum(XEditBox& box, size_t max_font_units);
};

}  // namespace tavo
