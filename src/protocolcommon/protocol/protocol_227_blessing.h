// Blessing and fortune: the prayers of the two kinds, the fortune that decides the lucky boss, and the fortunes that
// friends share. The treasure hunts keep the first commands of 227; these start at 40.
#pragma once

#include <string>

#include "protocolcommon/protocol.h"

namespace tavo {

// The prayers used of kind 1 (`bind_gold_time`) and kind 2 (`bind_yuan_time`).
struct SCIssuePrayData : Protocol<SCIssuePrayData, 227, 40> {
  int bind_gold_time = 0;
  int bind_yuan_time = 0;
  void Fields(auto& wire) { wire(U16(bind_gold_time), U16(bind_yuan_time)); }
};

// The lucky boss calls, the fortunes shared and the fortune, 0 to 4.
struct SCFortuneData : Protocol<SCFortuneData, 227, 41> {
  int boss_call_num = 0;
  int share_num = 0;
  int fortune = 0;
  void Fields(auto& wire) { wire(U16(boss_call_num), U16(share_num), U8(fortune)); }
};

// A friend shared the fortune `fortune_lv`; `share_id` names the share when it is accepted.
struct SCFortuneShareData : Protocol<SCFortuneShareData, 227, 42> {
  int share_id = 0;
  std::string share_name;
  int fortune_lv = 0;
  void Fields(auto& wire) { wire(share_id, share_name, U8(fortune_lv)); }
};

// 2 prays kind 1, 3 prays kind 2.
struct CSJLAndFLSReq : Protocol<CSJLAndFLSReq, 227, 40> {
  int msg_id = 0;
  void Fields(auto& wire) { wire(U8(msg_id)); }
};

// 1 draws a new fortune, 2 shares it with the friend `role_id`, 3 accepts the share `fx_index`, 4 the share list
// was closed. The other field is 0.
struct CSFortuneReq : Protocol<CSFortuneReq, 227, 41> {
  int fortune_type = 0;
  int64_t role_id = 0;
  int fx_index = 0;
  void Fields(auto& wire) { wire(U8(fortune_type), U32(role_id), fx_index); }
};

}  // namespace tavo
