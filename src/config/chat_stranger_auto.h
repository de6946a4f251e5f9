// The greetings that the chat offers for a first line to a stranger.
#pragma once

#include "config/table.h"

namespace tavo {

struct ChatStrangerAuto {
  struct Greeting {
    std::string chat_item;
    void Fields(TableReader& r) { r.Opt("chat_item", chat_item); }
  };
  std::vector<Greeting> chat;

  void Fields(TableReader& r) { r.Opt("chat", chat); }
};
inline constexpr ClientTable<ChatStrangerAuto> chat_stranger_auto{"chat_stranger_auto"};

}  // namespace tavo
