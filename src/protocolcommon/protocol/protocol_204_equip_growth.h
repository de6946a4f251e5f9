// System 204: equipment growth of the ten base slots. Requests and notices are numbered apart.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/item_series.h"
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

// --- Gems. An equipment index is the base slot + 1; a hole counts from 1.

// A hole: the gem set in it (0 for none) and whether that gem is bound.
struct StoneHole {
  int stone_index = 0;
  int stone_is_blind = 0;
  void Fields(auto& wire) { wire(U16(stone_index), U8(stone_is_blind)); }
};

// The holes of one equipment index.
struct StoneInlay {
  int equip_index = 0;
  std::vector<StoneHole> holes;
  void Fields(auto& wire) { wire(U8(equip_index), Counted<uint8_t>(holes)); }
};

struct CSEquipInsetInfoReq : Protocol<CSEquipInsetInfoReq, 204, 9> {
  void Fields(auto&) {}
};

// Sets the bag gem of that series into the hole; a gem already there goes back to the bag.
struct CSEquipInsetReq : Protocol<CSEquipInsetReq, 204, 10> {
  int equip_slot = 0;
  int stone_slot = 0;
  ItemSeries stone_series;
  void Fields(auto& wire) { wire(U8(equip_slot), U8(stone_slot), stone_series); }
};

struct CSEquipUnloadStoneReq : Protocol<CSEquipUnloadStoneReq, 204, 11> {
  int equip_slot = 0;
  int stone_slot = 0;
  void Fields(auto& wire) { wire(U8(equip_slot), U8(stone_slot)); }
};

// Raises the gem in the hole by one level, in place.
struct CSStoneUpgrade : Protocol<CSStoneUpgrade, 204, 12> {
  int equip_slot = 0;
  int stone_slot = 0;
  void Fields(auto& wire) { wire(U8(equip_slot), U8(stone_slot)); }
};

struct SCEquipInsetInfo : Protocol<SCEquipInsetInfo, 204, 9> {
  std::vector<StoneInlay> stone_info;
  void Fields(auto& wire) { wire(Counted<uint8_t>(stone_info)); }
};

struct SCEquipInsetResult : Protocol<SCEquipInsetResult, 204, 10> {
  int equip_slot = 0;
  int stone_slot = 0;
  int stone_index = 0;
  int stone_is_blind = 0;
  void Fields(auto& wire) { wire(U8(equip_slot), U8(stone_slot), U16(stone_index), U8(stone_is_blind)); }
};

struct SCEquipUnloadStoneResult : Protocol<SCEquipUnloadStoneResult, 204, 11> {
  int equip_slot = 0;
  int stone_slot = 0;
  void Fields(auto& wire) { wire(U8(equip_slot), U8(stone_slot)); }
};

struct SCStoneUpgradeResult : Protocol<SCStoneUpgradeResult, 204, 12> {
  int equip_slot = 0;
  int stone_slot = 0;
  void Fields(auto& wire) { wire(U8(equip_slot), U8(stone_slot)); }
};

// --- Appraisal. A slot's five lines; each has a tier (1 to 5), an attribute row and a star (1 to 15), and the same
// three of the pending line that the last appraisal rolled. Zeros are an empty line.

struct AuthenticateLine {
  int jd_type = 0;
  int attr_type = 0;
  int attr_index = 0;
  int ls_jd_type = 0;
  int ls_attr_type = 0;
  int ls_attr_index = 0;
  void Fields(auto& wire) {
    wire(U8(jd_type), U16(attr_type), U8(attr_index), U8(ls_jd_type), U16(ls_attr_type), U8(ls_attr_index));
  }
  bool operator==(const AuthenticateLine&) const = default;
};

struct AuthenticateSlot {
  int equip_index = 0;  // the base slot + 1
  std::vector<AuthenticateLine> lines;
  void Fields(auto& wire) { wire(U8(equip_index), Counted<uint8_t>(lines)); }
};

// `jd_event` 1 appraises (or re-rolls one line), 2 takes the pending lines over. `jd_type` is 1 for an appraisal and
// the tier 2 to 5 that a re-roll works in; `attr_index` the line and `jl_index` the chosen cost of a re-roll.
struct CSAuthenticate : Protocol<CSAuthenticate, 204, 13> {
  int jd_event = 0;
  int equip_index = 0;  // the base slot
  int jd_type = 1;
  int attr_index = 1;
  int jl_index = 1;
  int attr_idx = 5;
  std::vector<int> lock_list;  // five flags, 1 locked; empty for a re-roll
  void Fields(auto& wire) {
    wire(U8(jd_event), U8(equip_index), U8(jd_type), U8(attr_index), U8(jl_index), U8(attr_idx),
         Counted<uint8_t>(lock_list));
  }
};

struct SCAuthenticateResult : Protocol<SCAuthenticateResult, 204, 13> {
  int slot = 0;  // the base slot
  std::vector<AuthenticateLine> authenticate;
  double total_score = 0;
  void Fields(auto& wire) { wire(U8(slot), Counted<uint8_t>(authenticate), total_score); }
};

// Pushed at login: every slot that has lines.
struct SCAllEquipAutResult : Protocol<SCAllEquipAutResult, 204, 14> {
  std::vector<AuthenticateSlot> all_equip;
  double total_score = 0;
  void Fields(auto& wire) { wire(Counted<uint8_t>(all_equip), total_score); }
};

// --- The forge: spirit attaching and the elements of god-saving. `is_in_bag` 0 for a worn piece.

struct CSEquipFulingReq : Protocol<CSEquipFulingReq, 204, 14> {
  int is_in_bag = 0;
  ItemSeries fuling_equip;
  ItemSeries consume_equip;
  void Fields(auto& wire) { wire(U8(is_in_bag), fuling_equip, consume_equip); }
};

// Moves the attaching of `consume_equip` onto `fuling_equip`.
struct CSEquipFulingShiftReq : Protocol<CSEquipFulingShiftReq, 204, 15> {
  int is_in_bag = 0;
  ItemSeries fuling_equip;
  ItemSeries consume_equip;
  void Fields(auto& wire) { wire(U8(is_in_bag), fuling_equip, consume_equip); }
};

// `elem_index` counts the elements from 1.
struct CSElementUpgrade : Protocol<CSElementUpgrade, 204, 16> {
  int is_in_bag = 0;
  ItemSeries series;
  int elem_index = 0;
  void Fields(auto& wire) { wire(U8(is_in_bag), series, U8(elem_index)); }
};

struct SCGodSaveResult : Protocol<SCGodSaveResult, 204, 15> {
  int level = 0;
  void Fields(auto& wire) { wire(U8(level)); }
};

// --- The points exchange and the server-wide notices of what was exchanged.

struct ExchangeNotice {
  std::string role_name;
  int item_id = 0;
  void Fields(auto& wire) { wire(role_name, item_id); }
  bool operator==(const ExchangeNotice&) const = default;
};

struct CSIntegralExchangeBagReq : Protocol<CSIntegralExchangeBagReq, 204, 17> {
  int type_index = 0;
  int index_id = 0;
  void Fields(auto& wire) { wire(U8(type_index), U16(index_id)); }
};

struct CSGetFullScaleAnnouncementInfReq : Protocol<CSGetFullScaleAnnouncementInfReq, 204, 18> {
  void Fields(auto&) {}
};

struct SCFullScaleInfo : Protocol<SCFullScaleInfo, 204, 16> {
  std::vector<ExchangeNotice> info_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(info_list)); }
};

struct SCAddAllServerInfo : Protocol<SCAddAllServerInfo, 204, 17> {
  ExchangeNotice info;
  void Fields(auto& wire) { wire(info); }
};

}  // namespace tavo
