// System 215, from command 101: the collections. The card handbook's cards and their decomposing, and the gold
// shield's switch.
#pragma once

#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// --- The card handbook

// One activated card: its series and slot from 1, and its level.
struct CardLevelEntry {
  int type_index = 0;
  int caowei_index = 0;
  int card_level = 0;
  void Fields(auto& wire) { wire(U8(type_index), U8(caowei_index), U16(card_level)); }
  bool operator==(const CardLevelEntry&) const = default;
};

// A bag stack to decompose whole, with its card series.
struct CardDecomposeEntry {
  int cfg_index = 0;
  ItemSeries series;
  void Fields(auto& wire) { wire(U8(cfg_index), series); }
  bool operator==(const CardDecomposeEntry&) const = default;
};

struct CSCardHandleInfoReq : Protocol<CSCardHandleInfoReq, 215, 101> {};

struct SCCardHandleInfo : Protocol<SCCardHandleInfo, 215, 101> {
  std::vector<CardLevelEntry> card_list;  // A card missing from it is not activated.
  void Fields(auto& wire) { wire(Counted<uint16_t>(card_list)); }
};

struct CSCardFireReq : Protocol<CSCardFireReq, 215, 102> {
  ItemSeries series;  // A bag stack of the card's item.
  void Fields(auto& wire) { wire(series); }
};

struct SCCardFireResult : Protocol<SCCardFireResult, 215, 102> {
  int type_index = 0;
  int caowei_index = 0;
  int card_level = 0;
  void Fields(auto& wire) { wire(U8(type_index), U8(caowei_index), U16(card_level)); }
};

struct CSCardUpLevelReq : Protocol<CSCardUpLevelReq, 215, 103> {
  int type_index = 0;
  int caowei_index = 0;
  void Fields(auto& wire) { wire(U8(type_index), U8(caowei_index)); }
};

struct SCCardUpLevelResult : Protocol<SCCardUpLevelResult, 215, 103> {
  int type_index = 0;
  int caowei_index = 0;
  int card_level = 0;
  void Fields(auto& wire) { wire(U8(type_index), U8(caowei_index), U16(card_level)); }
};

struct CSDecomposeCardReq : Protocol<CSDecomposeCardReq, 215, 104> {
  std::vector<CardDecomposeEntry> equip_t;
  void Fields(auto& wire) { wire(Counted<uint8_t>(equip_t)); }
};

struct SCDecomposeCardResult : Protocol<SCDecomposeCardResult, 215, 104> {
  int64_t exp = 0;  // The decompose value gained.
  int num = 0;      // How many cards went.
  void Fields(auto& wire) { wire(exp, U32(num)); }
};

// --- The gold shield

struct CSSendGoldHudunReq : Protocol<CSSendGoldHudunReq, 215, 105> {
  int hudun_state = 0;  // 1 on, 0 off.
  void Fields(auto& wire) { wire(U8(hudun_state)); }
};

struct SCGoldHudun : Protocol<SCGoldHudun, 215, 105> {
  int hudun_state = 0;
  void Fields(auto& wire) { wire(U8(hudun_state)); }
};

// --- Prestige: the war drum's exchanges

// An exchange row by its order, and how often it was made today.
struct PrestigeExchangeCount {
  int index = 0;
  int times = 0;
  void Fields(auto& wire) { wire(U8(index), U16(times)); }
  bool operator==(const PrestigeExchangeCount&) const = default;
};

struct SCPrestigeTaskResult : Protocol<SCPrestigeTaskResult, 215, 106> {
  std::vector<PrestigeExchangeCount> duihuan_list;  // The whole day's counts.
  void Fields(auto& wire) { wire(Counted<uint8_t>(duihuan_list)); }
};

struct SCDuiHuanCishu : Protocol<SCDuiHuanCishu, 215, 107> {
  int index = 0;  // The exchange row's order.
  int times = 0;
  void Fields(auto& wire) { wire(U8(index), U16(times)); }
};

struct CSPrestigeTaskExchangeReq : Protocol<CSPrestigeTaskExchangeReq, 215, 106> {
  int index = 0;  // The exchange row's order.
  int dui_huan_time = 0;
  std::vector<ItemSeries> item_list;  // The bag stacks handed in.
  void Fields(auto& wire) { wire(U8(index), U16(dui_huan_time), Counted<uint8_t>(item_list)); }
};

// --- Refining experience

// Bit n - 1 set: the day's refine n is used.
struct SCGetRefiningExpMsg : Protocol<SCGetRefiningExpMsg, 215, 108> {
  uint32_t rew_sign = 0;
  int login_day = 1;  // The counted login day, from 1.
  void Fields(auto& wire) { wire(rew_sign, U8(login_day)); }
};

// 1 asks for the state; 2 refines, with the refine's number.
struct CSRefiningExpReq : Protocol<CSRefiningExpReq, 215, 107> {
  int index = 1;
  int value = 0;
  void Fields(auto& wire) { wire(U8(index), U8(value)); }
};

}  // namespace tavo
