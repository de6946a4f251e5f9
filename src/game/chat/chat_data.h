// The chat's store, and the checks of typed text.
#pragma once

#include <cstddef>
#include <string_view>

#include "protocolcommon/item_record.h"

namespace tavo {

class XEditBox;

// TODO(game/chat): the channels and their lines.
class ChatData {
 public:
  // Takes every blank out of a typed name, and cuts it to that many font units.
  static void ExamineEditNameNum(XEditBox& box, size_t max_font_units);

  // TODO(game/chat): whether the text may take one more mark of that kind (2: an item link); else it tells why not.
  static bool ExamineEditText(std::string_view /*text*/, int /*mode*/) { return true; }
  // TODO(game/chat): keep the item's link for the line that is being typed.
  static void InsertItemTab(const ItemDataWrapper&) {}
};

}  // namespace tavo
