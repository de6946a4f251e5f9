// The companions: the war pet's record, skills, state and equipment in 226; its signets and transforms keep the pairs
// of system 44 that the game server fixes.
#pragma once

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// Every change of a companion's level, look or transforms sends the whole record.
struct SCHeroAttrChange : Protocol<SCHeroAttrChange, 226, 1> {
  int hero_type = 0;
  int hero_id = 0;
  std::string hero_name;
  int monster_id = 0;
  int hunhuan_sign = 0;
  int model_id = 0;
  int wing_id = 0;
  int weapon_id = 0;
  int hero_level = 0;
  int max_hp = 0;
  int min_phy_atk = 0;
  int max_phy_atk = 0;
  int min_phy_def = 0;
  int max_phy_def = 0;
  int min_magic_atk = 0;
  int max_magic_atk = 0;
  int min_daoshu_atk = 0;
  int max_daoshu_atk = 0;
  int critical_chance = 0;
  int critical_value = 0;
  int paralyze_rate = 0;
  int max_mp = 0;
  int min_magic_def = 0;
  int max_magic_def = 0;
  std::vector<int> huanhua_level_list;  // by transform type, from 1
  int huanhua_type = 0;                 // the transform shown, 0 for none
  void Fields(auto& wire) {
    wire(U8(hero_type), hero_id, hero_name, monster_id, U8(hunhuan_sign), model_id, wing_id, weapon_id, U16(hero_level),
         max_hp, min_phy_atk, max_phy_atk, min_phy_def, max_phy_def, min_magic_atk, max_magic_atk, min_daoshu_atk,
         max_daoshu_atk, critical_chance, critical_value, paralyze_rate, max_mp, min_magic_def, max_magic_def);
    wire(Counted<uint8_t>(huanhua_level_list, [&](int& level) { wire(U16(level)); }), U8(huanhua_type));
  }
};

struct HeroSkill {
  int id = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U16(id), U8(level)); }
  bool operator==(const HeroSkill&) const = default;
};

struct SCHeroSkill : Protocol<SCHeroSkill, 226, 2> {
  int hero_type = 0;
  std::vector<HeroSkill> skill_data;
  void Fields(auto& wire) { wire(U8(hero_type), Counted<uint8_t>(skill_data)); }
};

struct SCIssueActivateHeroMsg : Protocol<SCIssueActivateHeroMsg, 226, 3> {
  int hero_type = 0;
  void Fields(auto& wire) { wire(U8(hero_type)); }
};

// Every piece that the war pet wears.
struct SCIssueOwnedEquipList : Protocol<SCIssueOwnedEquipList, 226, 4> {
  std::vector<ItemDataWrapper> equip_data_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(equip_data_list)); }
};

struct SCHeroPutOnEquip : Protocol<SCHeroPutOnEquip, 226, 5> {
  ItemDataWrapper item_data;
  void Fields(auto& wire) { wire(item_data); }
};

struct SCHeroPutOffEquip : Protocol<SCHeroPutOffEquip, 226, 6> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

// 1 when an upgrade took.
struct SCUpgardeHeroPostback : Protocol<SCUpgardeHeroPostback, 226, 7> {
  int is_succeed = 0;
  void Fields(auto& wire) { wire(U8(is_succeed)); }
};

struct SCIssueHeroState : Protocol<SCIssueHeroState, 226, 8> {
  int hero_type = 0;
  int hero_state = 0;
  void Fields(auto& wire) { wire(U8(hero_type), U8(hero_state)); }
};

// The signet level of every equipment slot of the war pet, by slot from 0.
struct SCHeroSignetData : Protocol<SCHeroSignetData, 44, 16> {
  std::vector<int> data_list;
  void Fields(auto& wire) {
    wire(Counted<uint8_t>(data_list, [&](int& level) { wire(U16(level)); }));
  }
};

struct CSHeroActivateReq : Protocol<CSHeroActivateReq, 226, 1> {
  int hero_type = 0;
  void Fields(auto& wire) { wire(U8(hero_type)); }
};

struct CSHeroPutOnEquipReq : Protocol<CSHeroPutOnEquipReq, 226, 2> {
  int hero_id = 0;
  ItemSeries series;
  int equip_pos = 0;
  void Fields(auto& wire) { wire(hero_id, series, U8(equip_pos)); }
};

struct CSHeroPutOffEquipReq : Protocol<CSHeroPutOffEquipReq, 226, 3> {
  int hero_id = 0;
  ItemSeries series;
  void Fields(auto& wire) { wire(hero_id, series); }
};

struct CSHeroUpgradeReq : Protocol<CSHeroUpgradeReq, 226, 4> {
  int hero_id = 0;
  void Fields(auto& wire) { wire(hero_id); }
};

struct CSSetHeroStateReq : Protocol<CSSetHeroStateReq, 226, 5> {
  int hero_id = 0;
  int hero_state = 0;
  void Fields(auto& wire) { wire(hero_id, U8(hero_state)); }
};

// Raises the signet of one equipment slot, counted from 0, by a level.
struct CSHeroSignetUpReq : Protocol<CSHeroSignetUpReq, 44, 5> {
  int hero_id = 0;
  int slot = 0;
  void Fields(auto& wire) { wire(hero_id, U8(slot)); }
};

// Activates a transform type or raises it by a level.
struct CSHeroHuanhuaUpReq : Protocol<CSHeroHuanhuaUpReq, 44, 16> {
  int hero_id = 0;
  int type = 0;
  void Fields(auto& wire) { wire(hero_id, U8(type)); }
};

// The transform type to show; 0 shows none.
struct CSHeroHuanhuaShowReq : Protocol<CSHeroHuanhuaShowReq, 44, 17> {
  int hero_id = 0;
  int type = 0;
  void Fields(auto& wire) { wire(hero_id, U8(type)); }
};

}  // namespace tavo
