// System 215 from command 141: the runes that the role wears in its eight parts, and their infusion.
#pragma once

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct FuwenPart {
  int fuwen_index = 0;  // the part, 1 to 8
  ItemDataWrapper item;
  void Fields(auto& wire) { wire(U8(fuwen_index), item); }
};

struct FuwenZhuling {
  int fuwen_index = 0;  // the part, 1 to 8
  int level = 0;
  void Fields(auto& wire) { wire(U8(fuwen_index), U16(level)); }
  bool operator==(const FuwenZhuling&) const = default;
};

// Every part's rune and infusion level.
struct SCFuwenInfo : Protocol<SCFuwenInfo, 215, 141> {
  std::vector<FuwenPart> fuwen_list;
  std::vector<FuwenZhuling> zhuling_data;
  void Fields(auto& wire) { wire(Counted<uint8_t>(fuwen_list), Counted<uint8_t>(zhuling_data)); }
};

// The rune now worn in a part, in place of the one before.
struct SCFuwenEquipResultAck : Protocol<SCFuwenEquipResultAck, 215, 142> {
  int fuwen_index = 0;
  ItemDataWrapper item;
  void Fields(auto& wire) { wire(U8(fuwen_index), item); }
};

struct SCUpFuwenResultAck : Protocol<SCUpFuwenResultAck, 215, 143> {
  int fuwen_index = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(fuwen_index), U16(level)); }
};

// 1 while infusion is switched on.
struct SCFuwenStatetAck : Protocol<SCFuwenStatetAck, 215, 144> {
  int state = 0;
  void Fields(auto& wire) { wire(U8(state)); }
};

// Puts the bag rune on in the part that it fits.
struct CSFuwenEquipReq : Protocol<CSFuwenEquipReq, 215, 141> {
  ItemSeries guid;
  void Fields(auto& wire) { wire(guid); }
};

// Infuses the next part of the cycle.
struct CSUpFuwenReq : Protocol<CSUpFuwenReq, 215, 142> {};

struct CSGetFuwenInfoReq : Protocol<CSGetFuwenInfoReq, 215, 143> {};

struct CSGetFuwenStateReq : Protocol<CSGetFuwenStateReq, 215, 144> {};

}  // namespace tavo
