// ChatData's checks of typed text.
#include "base/utf8.h"
#include "engine/widgets/x_edit_box.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace tavo {

void ChatData::ExamineEditNameNum(XEditBox& box, size_t max_font_units) {
  std::u32string typed = Utf8::Decode(box.getText());
  std::erase_if(typed, [](char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u3000'; });
  std::string name = Utf8::Encode(typed);
  if (Utf8::FontCount(name) > max_font_units) SysMsgCtrl::ErrorRemind(Language::Chat::ContentToLong);
  while (Utf8::FontCount(name) > max_font_units) name.resize(Utf8::Previous(name, name.size()));
  box.setText(name);
}

}  // namespace tavo
