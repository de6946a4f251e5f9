// The bosses, whose pairs the game server fixes in systems 26, 139 and 145.
#pragma once

#include "protocolcommon/common_reader.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct BossRecord {
  int boss_id = 0;  // Its monster id.
  int boss_type = 0;
  int scene_id = 0;
  double refresh_time = 0;  // On the game clock. It is alive from then on.
  void Fields(auto& wire) { wire(boss_id, U8(boss_type), scene_id, CD(refresh_time)); }
};

// Some or all of the bosses.
struct SCBossList : Protocol<SCBossList, 26, 64> {
  std::vector<BossRecord> boss_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(boss_list)); }
};

// Bit i is set when the reminder of row i, from 1, of that kind is off.
struct BossRemindFlags {
  int type = 0;
  uint64_t value = 0;
  void Fields(auto& wire) { wire(U8(type), value); }
};

struct SCBossRemindFlags : Protocol<SCBossRemindFlags, 139, 57> {
  std::vector<BossRemindFlags> flag_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(flag_list)); }
};

struct CSSetBossRemindFlagsReq : Protocol<CSSetBossRemindFlagsReq, 139, 48> {
  BossRemindFlags flags;
  void Fields(auto& wire) { wire(flags); }
};

// The teleport to a boss.
struct CSBossTeleportReq : Protocol<CSBossTeleportReq, 139, 121> {
  int boss_type = 0;
  int boss_id = 0;
  int scene_id = 0;
  void Fields(auto& wire) { wire(U8(boss_type), boss_id, scene_id); }
};

// --- The records of single kinds of boss.

// The rewards of the gold boss left today: count_1 for owning a kill, count_2 for taking part.
struct SCGoldBossCounts : Protocol<SCGoldBossCounts, 26, 94> {
  int count_1 = 0, count_2 = 0;
  void Fields(auto& wire) { wire(U16(count_1), U16(count_2)); }
};

// The moyu boss: count_1 the kills left today.
struct SCMoyuBossCounts : Protocol<SCMoyuBossCounts, 26, 95> {
  int count_1 = 0, count_2 = 0;
  void Fields(auto& wire) { wire(U16(count_1), U16(count_2)); }
};

// Buys more kills of the moyu boss.
struct CSMoyuBossBuyReq : Protocol<CSMoyuBossBuyReq, 26, 34> {
  int buy_type = 0;
  void Fields(auto& wire) { wire(U8(buy_type)); }
};

// When the role's time in a timed boss scene runs out, by the calTimeType of its bosses.
struct BossSceneTime {
  int cal_time_type = 0;
  int scene_id = 0;
  int64_t end_time = 0;  // server time
  void Fields(auto& wire) { wire(U8(cal_time_type), scene_id, ServerTime(end_time)); }
};

struct CSBossSceneLeftTimeReq : Protocol<CSBossSceneLeftTimeReq, 139, 5> {};

struct SCBossSceneLeftTimes : Protocol<SCBossSceneLeftTimes, 139, 5> {
  std::vector<BossSceneTime> list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(list)); }
};

// The experience boss. Index 4 asks for the record, 1 challenges the next layer, 2 enters the layer in `value`.
struct CSJinyanBossReq : Protocol<CSJinyanBossReq, 139, 10> {
  int index = 0, value = 0;
  void Fields(auto& wire) { wire(U8(index), U16(value)); }
};

struct SCJinyanBossInfo : Protocol<SCJinyanBossInfo, 139, 10> {
  int times = 0;         // challenges used today
  int cur_layer = 0;     // the layer the role stands on
  int old_layer = 0;     // the highest layer beaten
  int cur_index = 0;     // the wave of the layer
  double next_time = 0;  // on the game clock: when the next layer may be challenged
  void Fields(auto& wire) { wire(U16(times), U16(cur_layer), U16(old_layer), U16(cur_index), CD(next_time)); }
};

// How many players are in each scene of a boss kind.
struct CSBossOnlineCountReq : Protocol<CSBossOnlineCountReq, 139, 122> {
  int boss_type = 0;
  void Fields(auto& wire) { wire(U8(boss_type)); }
};

struct BossSceneOnline {
  int scene_id = 0;
  int count = 0;
  void Fields(auto& wire) { wire(scene_id, U16(count)); }
};

struct SCBossOnlineCounts : Protocol<SCBossOnlineCounts, 139, 124> {
  std::vector<BossSceneOnline> online_count_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(online_count_list)); }
};

struct SCBossDied : Protocol<SCBossDied, 139, 204> {
  int boss_id = 0;
  void Fields(auto& wire) { wire(boss_id); }
};

// The merged server's boss: 1 while it is up.
struct SCMergeBossState : Protocol<SCMergeBossState, 145, 40> {
  int boss_state = 0;
  void Fields(auto& wire) { wire(U8(boss_state)); }
};

struct BossHurtRow {
  int rank = 0;
  std::string name;
  int64_t value = 0;  // the damage dealt
  void Fields(auto& wire) { wire(U16(rank), name, value); }
};

struct SCMergeBossRanking : Protocol<SCMergeBossRanking, 145, 41> {
  std::vector<BossHurtRow> rakning_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(rakning_list)); }
};

struct SCMergeBossMyRank : Protocol<SCMergeBossMyRank, 145, 42> {
  int rank = 0;  // 0 while unranked
  int64_t hurt_value = 0;
  void Fields(auto& wire) { wire(U16(rank), hurt_value); }
};

// A merged world boss: state 1 up, 2 dead; times its kill progress.
struct SCMergeWorldBoss : Protocol<SCMergeWorldBoss, 145, 43> {
  int merge_boss_id = 0, state = 0, times = 0;
  void Fields(auto& wire) { wire(merge_boss_id, U8(state), U16(times)); }
};

// Of the world bosses, a group is a row of RareWorldBossCfg and a position a boss of its list, both from 1.
struct WorldBossRankRecord {
  int group = 0, position = 0;
  std::vector<BossHurtRow> rank_list;
  std::string kill_people;  // the killer's name, empty while it lives
  void Fields(auto& wire) { wire(U8(group), U8(position), Counted<uint8_t>(rank_list), kill_people); }
};

struct SCWorldBossRanks : Protocol<SCWorldBossRanks, 145, 44> {
  std::vector<WorldBossRankRecord> list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(list)); }
};

struct WorldBossStateRecord {
  int group = 0, position = 0;
  int state = 0;  // 1 up
  void Fields(auto& wire) { wire(U8(group), U8(position), U8(state)); }
};

struct SCWorldBossStates : Protocol<SCWorldBossStates, 145, 45> {
  std::vector<WorldBossStateRecord> list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(list)); }
};

struct WorldBossMineRank {
  int group = 0, position = 0;
  int mine_rank = 0;  // 0 while unranked
  void Fields(auto& wire) { wire(U8(group), U8(position), U16(mine_rank)); }
};

struct SCWorldBossMyRanks : Protocol<SCWorldBossMyRanks, 145, 46> {
  std::vector<WorldBossMineRank> list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(list)); }
};

// The trip to a world boss: the group's createBossTimeType and the boss's position in the group.
struct CSWorldBossTeleportReq : Protocol<CSWorldBossTeleportReq, 145, 30> {
  int boss_type = 0, boss_index = 0;
  void Fields(auto& wire) { wire(U8(boss_type), U8(boss_index)); }
};

// --- The bounty and the altar.

struct BossOfferRecord {
  int big_type = 0;
  uint32_t kill_num = 0;  // the kills of target k in byte k - 1, from the least significant
  int is_rew = 0;         // 1 once claimed
  void Fields(auto& wire) { wire(U8(big_type), kill_num, U8(is_rew)); }
};

struct SCBossOfferInfo : Protocol<SCBossOfferInfo, 139, 20> {
  int rew_index = 1;  // the turn of the normal rewards
  std::vector<BossOfferRecord> boss_data;
  void Fields(auto& wire) { wire(U16(rew_index), Counted<uint8_t>(boss_data)); }
};

struct CSBossOfferClaimReq : Protocol<CSBossOfferClaimReq, 139, 16> {
  int big_type = 0;
  void Fields(auto& wire) { wire(U8(big_type)); }
};

// The altar: 1 asks for the count of offerings, 2 makes one.
struct CSChiYouReq : Protocol<CSChiYouReq, 139, 219> {
  int req_type = 0;
  void Fields(auto& wire) { wire(U8(req_type)); }
};

struct SCChiYouCount : Protocol<SCChiYouCount, 139, 218> {
  int64_t chiyou_time = 0;
  void Fields(auto& wire) { wire(U32(chiyou_time)); }
};

}  // namespace tavo
