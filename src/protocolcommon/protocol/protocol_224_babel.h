// System 224: the tower, climbed floor by floor, and the daily dungeons: material, experience and purgatory.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// The role's tower: its fights, buys and sweeps, the highest floor cleared and the wheel's draws.
struct SCBabelData : Protocol<SCBabelData, 224, 1> {
  int had_fight_num = 0;
  int add_fight_num = 0;
  int had_buy_num = 0;
  int sweep_num = 0;
  int togguang_level = 0;  // The highest floor cleared; 0 for none.
  int chingjiang_num = 0;
  int had_chou_num = 0;
  uint32_t reward_index = 0;  // The wheel's flags.
  bool is_success = false;    // The message reports a won floor.
  void Fields(auto& wire) {
    wire(U8(had_fight_num), U8(add_fight_num), U8(had_buy_num), U8(sweep_num), U16(togguang_level), U16(chingjiang_num),
         U16(had_chou_num), reward_index, is_success);
  }
};

// What the tower's one request asks for.
enum class OperateType { Fighting = 1, Sweep = 2, BuyNum = 3, Choujiang = 4, ReqRankingList = 5 };

// The tower's one request, by OperateType.
struct CSOpenrateBabel : Protocol<CSOpenrateBabel, 224, 1> {
  int operate_type = 0;
  void Fields(auto& wire) { wire(U8(operate_type)); }
};

struct BabelRankRow {
  std::string name;
  int floor = 0;
  void Fields(auto& wire) { wire(name, U16(floor)); }
};

// The tower's ranking, in rank order.
struct SCBabelRankingListData : Protocol<SCBabelRankingListData, 224, 2> {
  std::vector<BabelRankRow> ranking_list_data;
  int my_rank = 0;  // 0 or less: not ranked
  void Fields(auto& wire) { wire(Counted<uint8_t>(ranking_list_data), I16(my_rank)); }
};

// --- The daily dungeons

// The server's record of one material dungeon today.
struct CailiaoFubenRecord {
  int static_id = 0;
  int challge_count = 0;
  int vip_count = 0;
  int is_lingqu = 0;  // 1: a sweep's reward waits
  int old_index = 0;  // the tier of the waiting reward
  void Fields(auto& wire) { wire(U16(static_id), U8(challge_count), U8(vip_count), U8(is_lingqu), U8(old_index)); }
};

struct SCCailiaoFubenInfo : Protocol<SCCailiaoFubenInfo, 224, 3> {
  int fuben_event_id = 0;  // 4: ask again
  std::vector<CailiaoFubenRecord> fuben_info_data;
  void Fields(auto& wire) { wire(U8(fuben_event_id), Counted<uint8_t>(fuben_info_data)); }
};

struct SCFubenOneKeyCpltResult : Protocol<SCFubenOneKeyCpltResult, 224, 4> {
  int result = 0;       // 1: done
  int fuben_index = 0;  // 0-based row of the material dungeons
  void Fields(auto& wire) { wire(U8(result), U8(fuben_index)); }
};

// The material dungeons' requests: 2 sweeps, 3 asks for the records, 4 collects.
struct CSCailiaoFubenReq : Protocol<CSCailiaoFubenReq, 139, 172> {
  int enter_type = 0;
  int fuben_id = 0;     // the row's static_id
  int fuben_index = 0;  // the tier, or the reward choice
  int rew_type = 0;     // only for enter type 4
  void Fields(auto& wire) {
    wire(U8(enter_type), U16(fuben_id), U8(fuben_index));
    if (enter_type == 4) wire(U8(rew_type));
  }
};

// The purgatory's operations, by DUNGEONDATA_LIANYU_OPRATE_TYPE; `reward_index` is the chosen multiple of a collect.
struct CSEnterLianYuFuben : Protocol<CSEnterLianYuFuben, 224, 2> {
  int operate_type = 0;
  int reward_index = 0;
  void Fields(auto& wire) { wire(U8(operate_type), U8(reward_index)); }
};

// Buys one more entry of the experience dungeon.
struct CSBuyExpFubenTime : Protocol<CSBuyExpFubenTime, 224, 3> {
  void Fields(auto&) {}
};

}  // namespace tavo
