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

}  // namespace tavo
