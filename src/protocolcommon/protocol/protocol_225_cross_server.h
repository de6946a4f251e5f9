// System 225: going over to a cross server and coming home, the six-world battle, the cross equipment and the flop
// cards; and the fixed pairs of the cross bosses (26 and 144).
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// Where the cross server is; the client logs the same role in there.
struct SCCrossServerAddress : Protocol<SCCrossServerAddress, 225, 1> {
  int server_id = 0;
  std::string server_ip;
  int server_port = 0;
  void Fields(auto& wire) { wire(U16(server_id), server_ip, U16(server_port)); }
};

// Sent on the cross server: the client goes back to its home server.
struct SCReturnOriginalServer : Protocol<SCReturnOriginalServer, 225, 2> {
  void Fields(auto&) {}
};

struct CSJoinCrossServerReq : Protocol<CSJoinCrossServerReq, 225, 1> {
  int cross_server_type = 0;  // CROSS_SERVER_TYPE
  int entrance_index = 0;     // From 1.
  void Fields(auto& wire) { wire(U8(cross_server_type), U8(entrance_index)); }
};

// The role's devil-slaying value in the six-world battle, and what one purchase of more costs and gives.
struct SCNeedValSceneInfo : Protocol<SCNeedValSceneInfo, 225, 3> {
  int val = 0;
  int can_buy_times = 0;
  int consume = 0;
  int get_val = 0;
  void Fields(auto& wire) { wire(val, U8(can_buy_times), consume, get_val); }
};

struct CSCrossServerEntranceStateReq : Protocol<CSCrossServerEntranceStateReq, 225, 2> {};

// The grade and stars of the cross accessories, by accessory position.
struct CrossEquipEntry {
  int pos = 0;
  int total_star = 0;
  int grade = 0;
  void Fields(auto& wire) { wire(U8(pos), U16(total_star), U8(grade)); }
};

struct SCCrossEquipInfo : Protocol<SCCrossEquipInfo, 225, 4> {
  int result = 0;    // 0 when it succeeded
  int opt_type = 0;  // 1 the whole list, 2 one change
  std::vector<CrossEquipEntry> equip_info_list;
  void Fields(auto& wire) { wire(U8(result), U8(opt_type), Counted<uint8_t>(equip_info_list)); }
};

// opt_type 2 with opt_type2 1 upgrades or activates the accessory at eq_pos, with 2 forges a star.
struct CSCrossEqInfoReq : Protocol<CSCrossEqInfoReq, 225, 3> {
  int opt_type = 0;
  int eq_pos = 0;
  int opt_type2 = 0;
  void Fields(auto& wire) { wire(U8(opt_type), U8(eq_pos), U8(opt_type2)); }
};

// The flop cards: the deal's cards and the recent flips of every player ("name#flip#pool#item;...", newest last).
struct CrossBrandEntry {
  int card_idx = 0;    // from 1
  int item_index = 0;  // 0 while face down
  int pool_idx = 0;
  void Fields(auto& wire) { wire(U8(card_idx), U8(item_index), U8(pool_idx)); }
};

struct SCCrossBrandInfo : Protocol<SCCrossBrandInfo, 225, 5> {
  int flop_num = 0;
  std::string flop_record;
  bool is_can_draw = false;
  int flop_opt = 0;  // the card this report turned, 0 for none
  std::vector<CrossBrandEntry> brands_data;
  void Fields(auto& wire) {
    wire(U16(flop_num), flop_record, is_can_draw, U8(flop_opt), Counted<uint8_t>(brands_data));
  }
};

// opt_type 1 turns the card at brand_index, 2 ends the deal.
struct CSCrossTurnBrandReq : Protocol<CSCrossTurnBrandReq, 225, 4> {
  int opt_type = 0;
  int brand_index = 0;
  void Fields(auto& wire) { wire(U8(opt_type), U8(brand_index)); }
};

// How many more bosses the role may fight in the cross boss scenes of one kind (CrossSceneKind): 1 scene 158, 2 scene
// 159, 3 scene 160, 4 scenes 161 to 166.
struct SCCrossBossSceneCount : Protocol<SCCrossBossSceneCount, 225, 6> {
  int kind = 0;
  int count = 0;
  void Fields(auto& wire) { wire(U8(kind), U16(count)); }
};

// Idles in the cross idle land.
struct CSCrossLandGuajiReq : Protocol<CSCrossLandGuajiReq, 225, 5> {};

// --- The cross bosses: the bosses of one cross copy.

struct CrossBossRecord {
  int boss_id = 0;  // its monster id
  int boss_type = 0;
  int scene_id = 0;
  double refresh_time = 0;  // on the game clock: up from then on
  int state = 0;            // 1 while present
  void Fields(auto& wire) { wire(boss_id, U8(boss_type), scene_id, CD(refresh_time), U8(state)); }
};

struct CrossCopyScene {
  int scene_id = 0;
  int boss_num = 0;  // bosses up there
  void Fields(auto& wire) { wire(scene_id, U8(boss_num)); }
};

struct SCCrossCopyBosses : Protocol<SCCrossCopyBosses, 26, 86> {
  int copy_id = 0;
  int scene_num = 0;
  std::vector<CrossCopyScene> scene_list;
  std::vector<CrossBossRecord> boss_list;
  void Fields(auto& wire) {
    wire(U16(copy_id), U8(scene_num), Counted<uint8_t>(scene_list), Counted<uint16_t>(boss_list));
  }
};

struct CSCrossCopyBossesReq : Protocol<CSCrossCopyBossesReq, 26, 86> {
  int copy_id = 0;
  void Fields(auto& wire) { wire(U16(copy_id)); }
};

// The merged cross bosses: kills and states by boss id.
struct MergeCrossBossTimes {
  int boss_id = 0;
  int times = 0;
  void Fields(auto& wire) { wire(boss_id, U16(times)); }
};

struct SCMergeCrossBossTimes : Protocol<SCMergeCrossBossTimes, 144, 11> {
  std::vector<MergeCrossBossTimes> boss_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(boss_list)); }
};

struct MergeCrossBossState {
  int boss_id = 0;
  int state = 0;  // 1 or 2 announce a refresh
  void Fields(auto& wire) { wire(boss_id, U8(state)); }
};

struct SCMergeCrossBossStates : Protocol<SCMergeCrossBossStates, 144, 12> {
  std::vector<MergeCrossBossState> boss_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(boss_list)); }
};

// Goes to a merged cross boss.
struct CSGoToMergeCrossBoss : Protocol<CSGoToMergeCrossBoss, 144, 12> {
  int boss_id = 0;
  void Fields(auto& wire) { wire(boss_id); }
};

// type 1: asked after a change of the combined-server day.
struct CSMergeCrossBossReq : Protocol<CSMergeCrossBossReq, 144, 13> {
  int type = 0;
  void Fields(auto& wire) { wire(U8(type)); }
};

}  // namespace tavo
