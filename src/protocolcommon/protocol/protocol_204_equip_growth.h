// System 204: equipment growth of the ten base slots. Requests and notices are numbered apart.
#pragma once

#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// A base slot's strengthening level.
struct StrengthenRecord {
  int slot = 0;
  int strengthen_level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(strengthen_level)); }
};

struct CSEquipStrengthenInfoReq : Protocol<CSEquipStrengthenInfoReq, 204, 1> {
  void Fields(auto&) {}
};

// One step of one slot; `index` is always 0.
struct CSEquipStrengthen : Protocol<CSEquipStrengthen, 204, 2> {
  int slot = 0;
  int index = 0;
  void Fields(auto& wire) { wire(U8(slot), U8(index)); }
};

// As far as the server decides.
struct CSOnekeyStrenthenEquipReq : Protocol<CSOnekeyStrenthenEquipReq, 204, 3> {
  void Fields(auto&) {}
};

// Every slot's level.
struct SCEquipstrengthenInfo : Protocol<SCEquipstrengthenInfo, 204, 1> {
  std::vector<StrengthenRecord> strengthen_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(strengthen_list)); }
};

// 1 when the step took; `data` is the slot's record either way.
struct SCEquipstrengthenResult : Protocol<SCEquipstrengthenResult, 204, 2> {
  int result = 0;
  StrengthenRecord data;
  void Fields(auto& wire) { wire(U8(result), data); }
};

// The slots that the one-key strengthening changed.
struct SCOneKeyStrengthenEquipResult : Protocol<SCOneKeyStrengthenEquipResult, 204, 3> {
  std::vector<StrengthenRecord> strengthen_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(strengthen_list)); }
};

}  // namespace tavo
