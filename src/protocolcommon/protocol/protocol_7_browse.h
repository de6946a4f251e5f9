// Another player's full record, which the game server fixes in system 7.
#pragma once

#include "protocolcommon/attr_set.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// What a query for a player's record is for.
enum class OUT_LINE_SHOW_TYPE { DEFAULT = 0, GONG_CHENG = 1 };  // GONG_CHENG: the castle siege's post holders

// A number kept for a slot of some kind.
struct SlotValue {
  int slot = 0;
  int value = 0;
  void Fields(auto& wire) { wire(U8(slot), value); }
  bool operator==(const SlotValue&) const = default;
};

// The gems in a slot's sockets, socket 1 first.
struct SlotStones {
  int slot = 0;
  std::vector<int> stones;
  void Fields(auto& wire) { wire(U8(slot), Counted<uint8_t>(stones)); }
  bool operator==(const SlotStones&) const = default;
};

// A list that may be absent as a whole.
struct IntList {
  std::vector<int> values;
  void Fields(auto& wire) { wire(Counted<uint8_t>(values)); }
  bool operator==(const IntList&) const = default;
};

struct BrowseRoleVo {
  std::string name;
  std::string guild_name;
  OUT_LINE_SHOW_TYPE show_type = OUT_LINE_SHOW_TYPE::DEFAULT;
  std::vector<AttrEntry> attrs;  // keyed by OBJ_ATTR, as the main role's
  std::vector<ItemDataWrapper> equip_list;
  std::vector<SlotValue> equip_slots;  // strengthen level by equipment slot
  std::vector<SlotStones> stone_info;
  std::vector<SlotValue> soul_info;
  std::vector<SlotValue> apotheosis_info;
  std::vector<SlotValue> all_shenzhu_data;  // by shenzhu slot
  std::vector<SlotValue> all_shenge_data;
  std::vector<SlotValue> godf_eq_levels;  // by god-furnace slot 0..4
  std::vector<int> god_furnace_type_num;  // entry k belongs to furnace slot k
  std::optional<IntList> all_holy_data;   // the holy-pattern levels of all furnace slots
  std::vector<int> xinfa_data;            // entry i belongs to xinfa slot i + 1
  std::vector<ItemDataWrapper> special_ring_type_num;
  std::vector<int> special_ring_spirit;  // entry i belongs to ring slot i
  std::vector<int> steel_grain;          // entry i belongs to steel-grain slot i + 1
  std::vector<ItemDataWrapper> xing_hun_equip;
  std::vector<ItemDataWrapper> shou_hu_shen_zhuang;
  int magic_equip_order = 0;
  int magic_equip_magic = 0;
  std::vector<int> blood_info;
  std::vector<int> affinage_info;
  std::vector<ItemDataWrapper> grid_data_list;  // not sent

  void Fields(auto& wire) {
    wire(name, guild_name, As<uint8_t>(show_type), Counted<uint8_t>(attrs), Counted<uint8_t>(equip_list));
    wire(Counted<uint8_t>(equip_slots), Counted<uint8_t>(stone_info), Counted<uint8_t>(soul_info),
         Counted<uint8_t>(apotheosis_info), Counted<uint8_t>(all_shenzhu_data), Counted<uint8_t>(all_shenge_data));
    wire(Counted<uint8_t>(godf_eq_levels), Counted<uint8_t>(god_furnace_type_num));
    wire(all_holy_data);
    wire(Counted<uint8_t>(xinfa_data), Counted<uint8_t>(special_ring_type_num), Counted<uint8_t>(special_ring_spirit),
         Counted<uint8_t>(steel_grain), Counted<uint8_t>(xing_hun_equip), Counted<uint8_t>(shou_hu_shen_zhuang));
    wire(magic_equip_order, magic_equip_magic, Counted<uint8_t>(blood_info), Counted<uint8_t>(affinage_info));
  }
};

// Asks for a player's record, online or not.
struct CSOutlineRoleEquipListReq : Protocol<CSOutlineRoleEquipListReq, 7, 7> {
  std::string role_name;
  uint32_t role_id = 0;
  OUT_LINE_SHOW_TYPE show_type = OUT_LINE_SHOW_TYPE::DEFAULT;
  void Fields(auto& wire) { wire(role_name, role_id, As<uint8_t>(show_type)); }
};

// Asks for one player's equipment; no screen sends it.
struct CSOtherOneEquipInfoReq : Protocol<CSOtherOneEquipInfoReq, 7, 5> {
  std::string role_name;
  void Fields(auto& wire) { wire(role_name); }
};

struct SCOutlineRoleEquipList : Protocol<SCOutlineRoleEquipList, 7, 7> {
  std::optional<BrowseRoleVo> vo;
  std::vector<int> index_list;  // the client needs its first two entries
  void Fields(auto& wire) { wire(vo, Counted<uint8_t>(index_list)); }
};

}  // namespace tavo
