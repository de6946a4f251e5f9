// The role's looks and growth beside the wing: luxury equipment's mental methods (xinfa), the wardrobe of fashions,
// illusion weapons and zhenqi, the free-fashion packs, and the titles. The pairs of systems 7, 72 and 139 are the
// game server's; the rest take system 208 after the wing's requests 1 to 5.
#pragma once

#include <vector>

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// --- Luxury equipment.

struct HaoXinfaEntry {
  int level = 0;
  void Fields(auto& wire) { wire(U16(level)); }
};

// The xinfa levels of the eleven luxury slots, in xinfa-slot order.
struct SCHaoXinFaData : Protocol<SCHaoXinFaData, 208, 1> {
  std::vector<HaoXinfaEntry> xinfa_data;
  void Fields(auto& wire) { wire(Counted<uint8_t>(xinfa_data)); }
};

// One xinfa slot, counted from 0, rose to a level.
struct SCHaoXinFaResult : Protocol<SCHaoXinFaResult, 208, 2> {
  int slot = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(level)); }
};

// Raises the xinfa of a slot counted from 0 by one level.
struct CSHaoXinfaUpgradeReq : Protocol<CSHaoXinfaUpgradeReq, 7, 59> {
  int xinfa_slot = 0;
  void Fields(auto& wire) { wire(U8(xinfa_slot)); }
};

// Upgrades the luxury piece worn in an equipment slot.
struct CSLuxuryEquipUpgradeReq : Protocol<CSLuxuryEquipUpgradeReq, 208, 6> {
  int pos = 0;
  void Fields(auto& wire) { wire(U8(pos)); }
};

// --- The wardrobe.

// Every owned fashion, illusion weapon and zhenqi.
struct SCAllFashionData : Protocol<SCAllFashionData, 72, 1> {
  std::vector<ItemDataWrapper> fashion_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(fashion_list)); }
};

// An item came into the wardrobe.
struct SCAddFashionEquip : Protocol<SCAddFashionEquip, 208, 3> {
  ItemDataWrapper item_data;
  void Fields(auto& wire) { wire(item_data); }
};

// An item left the wardrobe (it ran out, or was resolved).
struct SCAddRecycleEquip : Protocol<SCAddRecycleEquip, 208, 4> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

// An owned item changed: its level, or whether it is shown.
struct SCUpdateEquip : Protocol<SCUpdateEquip, 208, 5> {
  ItemDataWrapper item_data;
  void Fields(auto& wire) { wire(item_data); }
};

// Puts an appearance item of the bag into the wardrobe.
struct CSSendXingXiangGuan : Protocol<CSSendXingXiangGuan, 208, 7> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

// Shows an owned item as the appearance of its kind.
struct CSHuanhuaEquip : Protocol<CSHuanhuaEquip, 208, 8> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct CSCancelHuanHuaEquip : Protocol<CSCancelHuanHuaEquip, 208, 9> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

// Raises an owned item of any kind by one level.
struct CSFashionUpgradeReq : Protocol<CSFashionUpgradeReq, 72, 5> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

// --- Free fashion.

struct FreeFashionTask {
  int task_id = 0;
  int count = 0;
  void Fields(auto& wire) { wire(U8(task_id), count); }
};

// The server's record of one pack.
struct FreeFashionRecord {
  int index = 0;  // the pack, 1 to 4
  int linqu_tag = 0;
  std::vector<FreeFashionTask> task_list;
  void Fields(auto& wire) { wire(U8(index), U8(linqu_tag), Counted<uint8_t>(task_list)); }
};

// Pack t is bit t - 1 of both words.
struct SCFreeFashionData : Protocol<SCFreeFashionData, 139, 19> {
  uint32_t buy_sign = 0;
  uint32_t award_sign = 0;
  std::vector<FreeFashionRecord> list;
  void Fields(auto& wire) { wire(buy_sign, award_sign, Counted<uint8_t>(list)); }
};

// Index 1 claims the gift of a bought pack, 2 the task reward; type_id is the pack.
struct CSFreeFashionReq : Protocol<CSFreeFashionReq, 139, 19> {
  int index = 0;
  int type_id = 0;
  void Fields(auto& wire) { wire(U8(index), U8(type_id)); }
};

// --- Titles.

// A title was gained; over_time is its end on the server's clock, 0 for none.
struct SCAchieveAddTitle : Protocol<SCAchieveAddTitle, 208, 6> {
  int title_id = 0;
  int64_t over_time = 0;
  void Fields(auto& wire) { wire(U16(title_id), over_time); }
};

struct SCAchieveLoseTitle : Protocol<SCAchieveLoseTitle, 208, 7> {
  int title_id = 0;
  void Fields(auto& wire) { wire(U16(title_id)); }
};

struct SCTimeLimitTitleInfo : Protocol<SCTimeLimitTitleInfo, 208, 8> {
  int title_id = 0;
  int64_t over_time = 0;
  void Fields(auto& wire) { wire(U16(title_id), over_time); }
};

struct TitleLevelEntry {
  int title_id = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U16(title_id), U16(level)); }
};

// Every title's level; it replaces the whole map.
struct SCTitleLevelData : Protocol<SCTitleLevelData, 139, 227> {
  std::vector<TitleLevelEntry> title_level_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(title_level_list)); }
};

// The whole worn pair asked for; 0 is an empty slot.
struct CSTitleReq : Protocol<CSTitleReq, 208, 10> {
  int title1 = 0;
  int title2 = 0;
  void Fields(auto& wire) { wire(U8(title1), U8(title2)); }
};

// Raises a title one level.
struct CSUpgradeTitleReq : Protocol<CSUpgradeTitleReq, 139, 222> {
  int title_id = 0;
  void Fields(auto& wire) { wire(U16(title_id)); }
};

}  // namespace tavo
