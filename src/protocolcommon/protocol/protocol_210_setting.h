// System 210: the player's options, which the game server keeps as numbered words without reading them.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

struct CSGameOptionsSaveReq : Protocol<CSGameOptionsSaveReq, 210, 1> {
  struct Slot {
    int index = 0;
    uint32_t value = 0;
    void Fields(auto& wire) { wire(U8(index), value); }
    bool operator==(const Slot&) const = default;
  };
  std::vector<Slot> save_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(save_list)); }
};

// Sent unasked when a role enters, after the server's days.
struct SCGameSetData : Protocol<SCGameSetData, 210, 1> {
  struct Slot {
    int index = 0;
    int type = 0;  // 1 for a slot that a client has saved.
    uint32_t value = 0;
    void Fields(auto& wire) { wire(U8(index), U8(type), value); }
  };
  std::vector<Slot> save_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(save_list)); }
};

}  // namespace tavo
