// God equipment and forging: god casting and god quality in 206; steel grain and the kill-array master keep the
// pairs of system 7 that the game server fixes.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// A level of one numbered slot.
struct GodSlotLevel {
  int slot = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(level)); }
  bool operator==(const GodSlotLevel&) const = default;
};

// The god-casting levels, by god-casting slot 1..42.
struct SCAllShenzhuData : Protocol<SCAllShenzhuData, 206, 1> {
  std::vector<GodSlotLevel> data;
  void Fields(auto& wire) { wire(Counted<uint8_t>(data)); }
};

// The god-quality levels, by god-casting slot.
struct SCAllShengeData : Protocol<SCAllShengeData, 206, 2> {
  std::vector<GodSlotLevel> data;
  void Fields(auto& wire) { wire(Counted<uint8_t>(data)); }
};

// A slot's god-casting level after an attempt: higher, the same or lower.
struct SCShenzhuResult : Protocol<SCShenzhuResult, 206, 3> {
  int slot = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(level)); }
};

struct SCShengeResult : Protocol<SCShengeResult, 206, 4> {
  int slot = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(level)); }
};

// One attempt at the next god-casting level, with the rate item and the insurance when ticked (1, else 0).
struct CSRexueShenzhu : Protocol<CSRexueShenzhu, 206, 1> {
  int slot = 0;
  int index_1 = 0;
  int index_2 = 0;
  void Fields(auto& wire) { wire(U8(slot), U8(index_1), U8(index_2)); }
};

struct CSRexueShenge : Protocol<CSRexueShenge, 206, 2> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

// The next steel-grain level of a slot, counted from 0 (steel-grain slot 1 is 0).
struct CSSteelGrainUpgrade : Protocol<CSSteelGrainUpgrade, 7, 61> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

// The next level of a kill-array master slot, counted from 0.
struct CSKillArrayMasterReq : Protocol<CSKillArrayMasterReq, 7, 62> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

// A steel-grain slot's level now, the slot counted from 1.
struct SCSteelGrainResult : Protocol<SCSteelGrainResult, 7, 63> {
  int steel_grain_slot = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(steel_grain_slot), U16(level)); }
};

// Every steel-grain level: entry 0 is slot 1.
struct SCSteelGrainData : Protocol<SCSteelGrainData, 7, 64> {
  std::vector<int> data_list;
  void Fields(auto& wire) {
    wire(Counted<uint8_t>(data_list, [&](int& level) { wire(U16(level)); }));
  }
};

// A kill-array master slot's level (slot from 0) and its temporary rate bonus in hundredths of a percent.
struct SCSetMasterLevel : Protocol<SCSetMasterLevel, 7, 65> {
  int slot = 0;
  int level = 0;
  int tmpaddrate = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(level), U16(tmpaddrate)); }
};

struct MasterSlotLevel {
  int level = 0;
  int tmpaddrate = 0;
  void Fields(auto& wire) { wire(U16(level), U16(tmpaddrate)); }
};

// Every master slot; entry 0 is master slot 1. The count is the slot_num.
struct SCSetMasterAllLevel : Protocol<SCSetMasterAllLevel, 7, 66> {
  std::vector<MasterSlotLevel> level_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(level_list)); }
};

}  // namespace tavo
