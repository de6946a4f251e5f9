// The treasure hunt, whose pairs the game server fixes in system 36: the two draw pages, the treasure warehouse, the
// points exchange, the full-server progress, the personal draw-count rewards and the rare treasure wheel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocolcommon/item_record.h"
#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// The rare place's entries: those made and those bought.
struct RareplaceCounts {
  int lhmb_enter_num = 0;
  int lhmb_buy_num = 0;
  void Fields(auto& wire) { wire(U16(lhmb_enter_num), U16(lhmb_buy_num)); }
  bool operator==(const RareplaceCounts&) const = default;
};

// One drawn item.
struct XunBaoItem {
  int item_id = 0;
  int item_num = 0;
  void Fields(auto& wire) { wire(U16(item_id), U32(item_num)); }
};

struct WorldRecordEntry {
  std::string role_name;
  int item_id = 0;
  int item_num = 1;
  int need_broadcast = 0;  // 1: the draw is announced to the whole server
  void Fields(auto& wire) { wire(role_name, U16(item_id), U32(item_num), U8(need_broadcast)); }
};

// A player of the current stage of the full-server progress.
struct WorldStageEntry {
  std::string role_name;
  int level = 0;
  std::string guild_name;
  int xb_num = 0;    // draws in the stage
  int rew_type = 0;  // above 0: a prize winner
  void Fields(auto& wire) { wire(role_name, U16(level), guild_name, U32(xb_num), U8(rew_type)); }
};

// A drawn stage prize.
struct WorldPrizeEntry {
  int rew_type = 0;  // the stage it belongs to
  std::string role_name;
  int level = 0;
  std::string guild_name;
  int xb_num = 0;
  void Fields(auto& wire) { wire(U8(rew_type), role_name, U16(level), guild_name, U32(xb_num)); }
};

struct RareTreasureRecord {
  std::string role_name;
  int item_id = 0;
  int item_type = 0;
  int item_num = 0;
  void Fields(auto& wire) { wire(role_name, U16(item_id), U8(item_type), U32(item_num)); }
  bool operator==(const RareTreasureRecord&) const = default;
};

// --- Notifications

struct SCXunBaoBlessingInfo : Protocol<SCXunBaoBlessingInfo, 36, 1> {
  int64_t bz_score = 0;
  int own_all_num = 0;
  std::optional<RareplaceCounts> lhmb;
  uint32_t own_rew_num = 0;  // bit i - 1: reward row i is claimed
  int own_xb_num = 0;
  int new_own_xb_num = 0;
  void Fields(auto& wire) {
    wire(U32(bz_score), U32(own_all_num), lhmb, own_rew_num, U32(own_xb_num), U16(new_own_xb_num));
  }
};

// A draw of the extreme page.
struct SCXunBaoResult : Protocol<SCXunBaoResult, 36, 2> {
  std::vector<XunBaoItem> xunbao_item_list;
  int64_t bz_score = 0;
  int own_all_num = 0;
  std::optional<RareplaceCounts> lhmb;
  void Fields(auto& wire) { wire(Counted<uint16_t>(xunbao_item_list), U32(bz_score), U32(own_all_num), lhmb); }
};

struct SCWearHouseData : Protocol<SCWearHouseData, 36, 4> {
  std::vector<ItemDataWrapper> storage_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(storage_list)); }
};

struct SCExchangeResult : Protocol<SCExchangeResult, 36, 5> {
  int64_t xb_score = 0;
  void Fields(auto& wire) { wire(U32(xb_score)); }
};

// 0 clears the list, 1 adds to it (with broadcasts), any other value replaces it.
struct SCXunBaoRecord : Protocol<SCXunBaoRecord, 36, 6> {
  int bool_add = 0;
  std::vector<WorldRecordEntry> record_list;
  void Fields(auto& wire) { wire(U8(bool_add), Counted<uint8_t>(record_list)); }
};

struct SCXunBaoInfo : Protocol<SCXunBaoInfo, 36, 8> {
  int64_t xunbao_jifen = 0;
  void Fields(auto& wire) { wire(U32(xunbao_jifen)); }
};

// The series that left the warehouse for the bag.
struct SCMoveToBag : Protocol<SCMoveToBag, 36, 9> {
  std::vector<ItemSeries> item_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(item_list)); }
};

struct SCWorldRewardData : Protocol<SCWorldRewardData, 36, 18> {
  int xb_time = 0;  // draws inside the current stage
  int index = 0;    // the current stage
  std::vector<WorldStageEntry> xb_list;
  std::vector<WorldPrizeEntry> rew_data;
  void Fields(auto& wire) { wire(U32(xb_time), U8(index), Counted<uint8_t>(xb_list), Counted<uint8_t>(rew_data)); }
};

struct SCRareTreasureData : Protocol<SCRareTreasureData, 36, 19> {
  int end_time = 0;  // the open-server day on which the period is over
  int award_pools_index = 0;
  std::vector<RareTreasureRecord> record_list;
  int explore_times = 0;
  int award_times = 0;
  uint32_t award_tag = 0;  // bit k - 1: slot k is won
  int award_index = 0;     // the slot that this record's draw won; 0 for none
  void Fields(auto& wire) {
    wire(end_time, U8(award_pools_index), Counted<uint8_t>(record_list), U32(explore_times), U16(award_times),
         award_tag, U8(award_index));
  }
};

struct SCExploreStorageAddItem : Protocol<SCExploreStorageAddItem, 36, 20> {
  ItemDataWrapper item;
  void Fields(auto& wire) { wire(item); }
};

// A draw of the draw page, with the day's draws.
struct SCNewXunBaoResult : Protocol<SCNewXunBaoResult, 36, 21> {
  std::vector<XunBaoItem> item_list;
  int times = 0;
  void Fields(auto& wire) { wire(Counted<uint16_t>(item_list), U16(times)); }
};

struct SCExploreStorageItemNumChange : Protocol<SCExploreStorageItemNumChange, 36, 22> {
  ItemSeries series;
  int64_t count = 0;
  void Fields(auto& wire) { wire(series, U32(count)); }
};

// --- Requests

// A draw of the extreme page, tier 1 to 3; `is_replace` 1 lets the hunt currency pay for missing maps.
struct CSXunbaoReq : Protocol<CSXunbaoReq, 36, 2> {
  int type_index = 0;
  int is_replace = 0;
  void Fields(auto& wire) { wire(U8(type_index), U8(is_replace)); }
};

struct CSFirstPageDataReq : Protocol<CSFirstPageDataReq, 36, 3> {};

struct CSReturnWarehouseDataReq : Protocol<CSReturnWarehouseDataReq, 36, 4> {};

struct CSExchangeItemReq : Protocol<CSExchangeItemReq, 36, 5> {
  int exc_type = 0;
  int exc_index = 0;
  void Fields(auto& wire) { wire(U8(exc_type), U16(exc_index)); }
};

// Series 0 moves the whole warehouse.
struct CSMovetoBagReq : Protocol<CSMovetoBagReq, 36, 9> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct CSWorldInfoReq : Protocol<CSWorldInfoReq, 36, 13> {};

// Row `rew_index`, from 1, of the pool's personal draw-count rewards.
struct CSOwnNumRewardReq : Protocol<CSOwnNumRewardReq, 36, 14> {
  int rew_index = 0;
  void Fields(auto& wire) { wire(U8(rew_index)); }
};

struct CSRareTreasureReq : Protocol<CSRareTreasureReq, 36, 15> {};

struct CSEnterRareplaceReq : Protocol<CSEnterRareplaceReq, 36, 16> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

struct CSBuyRareplaceTimesReq : Protocol<CSBuyRareplaceTimesReq, 36, 17> {};

// A draw of the draw page, tier 1 to 3; `index` 1 lets the hunt currency pay for missing maps.
struct CSNewXunbaoReq : Protocol<CSNewXunbaoReq, 36, 18> {
  int type = 0;
  int index = 0;
  void Fields(auto& wire) { wire(U8(type), U8(index)); }
};

}  // namespace tavo
