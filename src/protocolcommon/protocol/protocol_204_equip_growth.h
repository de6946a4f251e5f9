// System 204: equipment growth of the ten base slots. Requests and notices are numbered apart.
#pragma once

#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// A base slot's strengthening level.
struct StrengthenRecord {
  int slot = 0;
  int strengthen_level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(strengthen_level)); }
};

struct CSEquipStrengthenInfoReq : Protocol<CSEquipStrengthenInfoReq, 204, 1> {
  void Fields(auto&) {}
};

// One step of one slot; `index` is always 0.
struct CSEquipStrengthen : Protocol<CSEquipStrengthen, 204, 2> {
  int slot = 0;
  int index = 0;
  void Fields(auto& wire) { wire(U8(slot), U8(index)); }
};

// As far as the server decides.
struct CSOnekeyStrenthenEquipReq : Protocol<CSOnekeyStrenthenEquipReq, 204, 3> {
  void Fields(auto&) {}
};

// Every slot's level.
struct SCEquipstrengthenInfo : Protocol<SCEquipstrengthenInfo, 204, 1> {
  std::vector<StrengthenRecord> strengthen_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(strengthen_list)); }
};

// 1 when the step took; `data` is the slot's record either way.
struct SCEquipstrengthenResult : Protocol<SCEquipstrengthenResult, 204, 2> {
  int result = 0;
  StrengthenRecord data;
  void Fields(auto& wire) { wire(U8(result), data); }
};

// The slots that the one-key strengthening changed.
struct SCOneKeyStrengthenEquipResult : Protocol<SCOneKeyStrengthenEquipResult, 204, 3> {
  std::vector<StrengthenRecord> strengthen_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(strengthen_list)); }
};

// A base slot's refining: its level, the experience towards the next one, and a temporary bonus to the success rate
// in hundredths of a percent.
struct AffinageRecord {
  int slot = 0;
  int level = 0;
  int exp = 0;
  int tem_rate = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(level), exp, tem_rate); }
};

struct CSGetApotheosisInfo : Protocol<CSGetApotheosisInfo, 204, 4> {
  void Fields(auto&) {}
};

struct CSOneKeyAffinageReq : Protocol<CSOneKeyAffinageReq, 204, 5> {
  void Fields(auto&) {}
};

struct SCAffinageInfo : Protocol<SCAffinageInfo, 204, 4> {
  std::vector<AffinageRecord> affinage_lv_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(affinage_lv_list)); }
};

// The slots that the one-key refining changed.
struct SCOneKeyAffinageInfo : Protocol<SCOneKeyAffinageInfo, 204, 5> {
  std::vector<AffinageRecord> affinage_lv_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(affinage_lv_list)); }
};

struct CSGetMoldingSoulInfo : Protocol<CSGetMoldingSoulInfo, 204, 6> {
  void Fields(auto&) {}
};

struct CSMoldingSoulReq : Protocol<CSMoldingSoulReq, 204, 7> {
  int equip_solt = 0;  // the base slot
  void Fields(auto& wire) { wire(U8(equip_solt)); }
};

struct CSOneKeyMoldingSoulReq : Protocol<CSOneKeyMoldingSoulReq, 204, 8> {
  void Fields(auto&) {}
};

// A soul level at each position from 1: position p is base slot p - 1.
struct SCMsStrengthInfo : Protocol<SCMsStrengthInfo, 204, 6> {
  std::vector<int> ms_strength_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(ms_strength_list)); }
};

// A slot's soul level after a step.
struct SCMoldingSoulResult : Protocol<SCMoldingSoulResult, 204, 7> {
  int slot = 0;
  int strengthen_level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(strengthen_level)); }
};

// The positions that the one-key molding changed.
struct MoldingSoulPosition {
  int position = 0;  // from 1
  int level = 0;
  void Fields(auto& wire) { wire(U8(position), U16(level)); }
};
struct SCMsStrengthOneKeyInfo : Protocol<SCMsStrengthOneKeyInfo, 204, 8> {
  std::vector<MoldingSoulPosition> ms_strength_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(ms_strength_list)); }
};

// One refining attempt; `is_pro` 1 keeps the level if it fails.
struct CSEquipAffinageReq : Protocol<CSEquipAffinageReq, 7, 20> {
  int slot = 0;
  int is_pro = 0;
  void Fields(auto& wire) { wire(U8(slot), U8(is_pro)); }
};

// The slot after an attempt, whatever came of it.
struct SCEquipAffinageResult : Protocol<SCEquipAffinageResult, 7, 23> {
  int slot = 0;
  int affinage_lv = 0;
  int affinage_exp = 0;
  int affinage_tem_rate = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(affinage_lv), affinage_exp, affinage_tem_rate); }
};

}  // namespace tavo
