// The diamonds: the legend pets, whose pairs the game server fixes in system 74; diamond recycling and donations,
// fixed in system 139; and the discarding of a diamond box, in 226.
#pragma once

#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// --- Legend pets

struct LegendPetEntry {
  int pet_lv = 0;  // 0: not activated
  void Fields(auto& wire) { wire(U8(pet_lv)); }
};

struct SCLegendPetData : Protocol<SCLegendPetData, 74, 1> {
  int times = 0;                         // A count of the first pet, against the sixth `effects` value of its level.
  int sign = 0;                          // 1: the first pet's reward is due once `receive_time` has come.
  int index = 0;                         // The summoned pet; 0 for none.
  int time = 0;                          // Seconds from now.
  std::vector<LegendPetEntry> pet_list;  // By pet index, from 1.
  int64_t receive_time = 0;              // Unix seconds.
  void Fields(auto& wire) {
    wire(U16(times), U8(sign), U8(index), time, Counted<uint8_t>(pet_list), ServerTime(receive_time));
  }
};

// 1 raise pet `pet_index` a level, 2 summon it, 3 claim the first pet's reward, 4 recall the summoned pet.
struct CSLegendPetReq : Protocol<CSLegendPetReq, 74, 1> {
  int event_id = 0;
  int pet_index = 0;
  void Fields(auto& wire) { wire(U8(event_id), U8(pet_index)); }
};

// The walking pet's step: its tile and the direction of the step.
struct CSDiamondPetMoveReq : Protocol<CSDiamondPetMoveReq, 74, 2> {
  int pos_x = 0, pos_y = 0, dir = 0;
  void Fields(auto& wire) { wire(U16(pos_x), U16(pos_y), U8(dir)); }
};

struct CSDiamondPetPickUpItemReq : Protocol<CSDiamondPetPickUpItemReq, 74, 4> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

// Brings the summoned pet to the role.
struct CSDiamondPetFlyReq : Protocol<CSDiamondPetFlyReq, 74, 5> {};

// --- Diamond boxes

struct CSDeleteBox : Protocol<CSDeleteBox, 226, 6> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

// --- Diamond recycling

// 1 hands back suit row `back_index`, 2 one-forever row `back_index`; rows from 1.
struct CSDiamondBackReq : Protocol<CSDiamondBackReq, 139, 53> {
  int back_type = 0;
  int back_index = 0;
  void Fields(auto& wire) { wire(U8(back_type), U8(back_index)); }
};

// The list of one page: 1 one-equipment places, 4 boss first kills.
struct CSDiamondBackDataReq : Protocol<CSDiamondBackDataReq, 139, 54> {
  int dia_type = 0;
  void Fields(auto& wire) { wire(U8(dia_type)); }
};

struct OneEquipPlaces {
  int equip_id = 0;                    // An item id.
  std::vector<std::string> name_list;  // The roles that took a place.
  void Fields(auto& wire) { wire(U16(equip_id), Counted<uint8_t>(name_list)); }
};

struct SCOneEquipLimitData : Protocol<SCOneEquipLimitData, 139, 206> {
  std::vector<OneEquipPlaces> one_limit_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(one_limit_list)); }
};

struct BossFirstKillPlaces {
  int boss_id = 0;  // A monster id.
  std::vector<std::string> name_list;
  void Fields(auto& wire) { wire(U16(boss_id), Counted<uint8_t>(name_list)); }
};

struct SCBossFirstKillData : Protocol<SCBossFirstKillData, 139, 207> {
  std::vector<BossFirstKillPlaces> boss_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(boss_list)); }
};

// How often a row has been handed back, by row from 1.
struct BackCount {
  int num = 0;
  void Fields(auto& wire) { wire(U8(num)); }
};

struct SCSuitLimitBackData : Protocol<SCSuitLimitBackData, 139, 208> {
  std::vector<BackCount> suit_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(suit_list)); }
};

struct DiamondBackRecord {
  int equ_index = 0;  // Orders the records, the newest highest.
  std::string equ_name;
  int64_t min_time = 0;  // Unix seconds.
  std::string play_name;
  void Fields(auto& wire) { wire(U16(equ_index), equ_name, ServerTime(min_time), play_name); }
};

struct SCDiamondBackRecord : Protocol<SCDiamondBackRecord, 139, 209> {
  std::vector<DiamondBackRecord> back_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(back_list)); }
};

struct SCOneForeverBackData : Protocol<SCOneForeverBackData, 139, 210> {
  std::vector<BackCount> one_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(one_list)); }
};

// --- Donations

struct DonationDonor {
  int rank = 0;
  std::string name;
  uint32_t count = 0;  // In score units.
  int64_t role_id = 0;
  void Fields(auto& wire) { wire(U16(rank), name, count, role_id); }
};

// The record of one donation type: 1 gold, 2 diamonds.
struct SCDonationData : Protocol<SCDonationData, 139, 17> {
  int type = 0;
  uint32_t sum = 0;  // The server's total, in score units.
  std::vector<DonationDonor> rank_list;
  int sign = 0;       // 1: the ranking reward is due.
  int rank_sign = 0;  // 1: it has been claimed.
  int mine_rank = 0;
  uint32_t mine_count = 0;
  void Fields(auto& wire) {
    wire(U8(type), sum, Counted<uint8_t>(rank_list), U8(sign), U8(rank_sign), U16(mine_rank), mine_count);
  }
};

// 1 donates gold once, 2 diamonds once; 3 claims the gold ranking's reward, 4 the diamond ranking's.
struct CSDonationReq : Protocol<CSDonationReq, 139, 17> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

}  // namespace tavo
