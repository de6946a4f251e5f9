// System 212: dungeons.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// Asks for the dungeons' entry records.
struct CSFubenEnterInfoReq : Protocol<CSFubenEnterInfoReq, 139, 140> {
  void Fields(auto&) {}
};

struct CSOutFubenReq : Protocol<CSOutFubenReq, 212, 1> {
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U32(fuben_id)); }
};

// The team dungeon's.
struct CSExitFubenReq : Protocol<CSExitFubenReq, 212, 2> {
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U32(fuben_id)); }
};

struct CSGetFubenEnterTimes : Protocol<CSGetFubenEnterTimes, 212, 3> {
  int fuben_type = 0;
  void Fields(auto& wire) { wire(U8(fuben_type)); }
};

// The leader starts the team dungeon without waiting for more members.
struct CSStartHhjdReq : Protocol<CSStartHhjdReq, 212, 4> {
  void Fields(auto&) {}
};

// Claims the reward of the dungeon just won; 1 the plain one.
struct CSRecFubenReward : Protocol<CSRecFubenReward, 212, 5> {
  int reward_type = 1;
  void Fields(auto& wire) { wire(U8(reward_type)); }
};

struct CSRecMaterialFubenReward : Protocol<CSRecMaterialFubenReward, 212, 6> {
  int reward_type = 1;
  int fuben_index = 0;
  void Fields(auto& wire) { wire(U8(reward_type), U8(fuben_index)); }
};

// Starts the waves of the tower-defence dungeon.
struct CSTafangStartReq : Protocol<CSTafangStartReq, 212, 7> {
  void Fields(auto&) {}
};

// The role is in a dungeon now: its id, name and the seconds it lasts.
struct SCEnterFubenInit : Protocol<SCEnterFubenInit, 212, 1> {
  int fuben_id = 0;
  std::string fuben_name;
  int fuben_left_time = 0;
  void Fields(auto& wire) { wire(U32(fuben_id), fuben_name, U32(fuben_left_time)); }
};

// The dungeon is won.
struct SCFinishFuBen : Protocol<SCFinishFuBen, 212, 2> {
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U32(fuben_id)); }
};

struct SCRecFuBenRewardRes : Protocol<SCRecFuBenRewardRes, 212, 3> {
  int result = 0;  // 1: taken
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U8(result), U32(fuben_id)); }
};

// When a dungeon may be entered again.
struct FubenEnterRecord {
  int fuben_id = 0;
  double cd_time = 0;      // on the game clock; 0 for none
  int64_t enter_time = 0;  // the last entry, in server seconds; 0 for none
  void Fields(auto& wire) { wire(U32(fuben_id), CD(cd_time), ServerTime(enter_time)); }
};

struct SCFuBenEnterInfo : Protocol<SCFuBenEnterInfo, 212, 4> {
  std::vector<FubenEnterRecord> fuben_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(fuben_list)); }
};

// The boss that the role called into its dungeon.
struct SCBossCallInfo : Protocol<SCBossCallInfo, 212, 5> {
  bool is_death = false;
  int boss_id = 0;
  int time = 0;  // seconds left
  void Fields(auto& wire) { wire(is_death, U32(boss_id), U32(time)); }
};

// The stage of the guild's forbidden area (HHJD_AREA_STATE).
struct SCHhjdFbInfo : Protocol<SCHhjdFbInfo, 212, 6> {
  int area_state = 0;
  void Fields(auto& wire) { wire(U8(area_state)); }
};

// The runs of the forbidden area used today.
struct SCHhjdFbLeftTimes : Protocol<SCHhjdFbLeftTimes, 212, 7> {
  int times = 0;
  void Fields(auto& wire) { wire(U8(times)); }
};

struct SCHhjdFbFinished : Protocol<SCHhjdFbFinished, 212, 8> {
  void Fields(auto&) {}
};

// --- The experience dungeon: floors of waves, 15 waves a cleared floor

struct CSReqEnterJiYanFuben : Protocol<CSReqEnterJiYanFuben, 212, 8> {
  int foor_level = 0;
  void Fields(auto& wire) { wire(U8(foor_level)); }
};

struct CSSweepJIYanFuben : Protocol<CSSweepJIYanFuben, 212, 9> {
  int foor_level = 0;
  void Fields(auto& wire) { wire(U8(foor_level)); }
};

// Claims the last run's reward at the multiple `get_index`.
struct CSGetJiYanReWard : Protocol<CSGetJiYanReWard, 212, 10> {
  int get_index = 0;
  void Fields(auto& wire) { wire(U8(get_index)); }
};

// The strength dungeon's break-through, which the end of its break countdown asks for with the step 3.
struct CSBraveMakingBreakthroughReq : Protocol<CSBraveMakingBreakthroughReq, 212, 11> {
  int step = 0;
  void Fields(auto& wire) { wire(U8(step)); }
};

// The day's record of the experience dungeon.
struct SCJinYanFubenInfo : Protocol<SCJinYanFubenInfo, 212, 9> {
  int is_had_max_Level = 0;   // the highest floor reached
  int is_had_max_bo_num = 0;  // the waves cleared on it
  int last_level = 0;         // the floor of the run whose reward waits; 0 for none
  int last_bo_num = 0;
  int had_figth_num = 0;
  int is_saodang = 0;  // 1: the answer to a sweep
  int buy_time = 0;
  void Fields(auto& wire) {
    wire(U8(is_had_max_Level), U8(is_had_max_bo_num), U8(last_level), U8(last_bo_num), U8(had_figth_num),
         U8(is_saodang), U8(buy_time));
  }
};

// The same inside the dungeon, with the wave under way.
struct SCJinYanFubenInfoOnFuben : Protocol<SCJinYanFubenInfoOnFuben, 212, 10> {
  int is_had_max_Level = 0;
  int is_had_max_bo_num = 0;
  int last_level = 0;
  int last_bo_num = 0;
  int had_figth_num = 0;
  int cur_had_bo_num = 1;
  int remain_moster_num = 0;
  int remain_time = 0;  // seconds left
  void Fields(auto& wire) {
    wire(U8(is_had_max_Level), U8(is_had_max_bo_num), U8(last_level), U8(last_bo_num), U8(had_figth_num),
         U8(cur_had_bo_num), U16(remain_moster_num), U32(remain_time));
  }
};

// --- The purgatory: one ladder of waves, with runs that can be bought

struct SCLianyuFubenData : Protocol<SCLianyuFubenData, 20, 30> {
  int enter_times = 0;
  int had_buy_num = 0;
  int had_bo_num = 0;  // the waves of the run whose reward waits
  int max_bo_num = 0;  // the best wave reached
  int is_saodang = 0;
  void Fields(auto& wire) { wire(U8(enter_times), U8(had_buy_num), U8(had_bo_num), U8(max_bo_num), U8(is_saodang)); }
};

struct SCLianyuFubenInFuben : Protocol<SCLianyuFubenInFuben, 20, 31> {
  int enter_times = 0;
  int had_buy_num = 0;
  int had_bo_num = 0;
  int max_bo_num = 0;
  int cur_bo_num = 0;
  int remain_boss_num = 0;
  int remain_num = 0;  // seconds left
  void Fields(auto& wire) {
    wire(U8(enter_times), U8(had_buy_num), U8(had_bo_num), U8(max_bo_num), U8(cur_bo_num), U16(remain_boss_num),
         U32(remain_num));
  }
};

}  // namespace tavo
