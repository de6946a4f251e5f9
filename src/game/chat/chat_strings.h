// The texts of the chat.
#pragma once

namespace tavo::Language::Chat {

inline constexpr char ContentToLong[] = "输入的内容太长了";

}  // namespace tavo::Language::Chat

namespace tavo::Language::Common {

inline constexpr char IllegalContent[] = "内容含有不允许的字词";

}  // namespace tavo::Language::Common
