// The VIP grades and the VIP boss chapters (218); the noble VIP grades and the king road, whose pairs the game server
// fixes in system 54; the noble investments, fixed in 139.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// --- VIP

struct SCIssueVIPInfo : Protocol<SCIssueVIPInfo, 218, 21> {
  int64_t all_server_vip_user_num = 0;
  int daily_recv_reward_flag = 1;  // 1: today's experience buff is taken
  int vip_lev = 0;
  int64_t charge_total_yuanbao = 0;
  uint32_t daysgift_tag = 0;  // bit L − 1: the day gift of grade L is bought
  void Fields(auto& wire) {
    wire(U32(all_server_vip_user_num), U8(daily_recv_reward_flag), U8(vip_lev), U32(charge_total_yuanbao),
         daysgift_tag);
  }
};

// Bit L − 1: the level reward of grade L is taken.
struct SCGetVIPLevRewardFlag : Protocol<SCGetVIPLevRewardFlag, 218, 22> {
  uint32_t recv_vip_reward_flag = 0;
  void Fields(auto& wire) { wire(recv_vip_reward_flag); }
};

// The last chapter passed and the role's challenge points.
struct SCVipBossGuanInfo : Protocol<SCVipBossGuanInfo, 218, 23> {
  int guan_num = 1;
  int64_t count = 0;
  void Fields(auto& wire) { wire(U16(guan_num), U32(count)); }
};

struct CSGetVIPInfoReq : Protocol<CSGetVIPInfoReq, 218, 21> {};
struct CSGetVIPLevRewardsFlagReq : Protocol<CSGetVIPLevRewardsFlagReq, 218, 22> {};
// Challenges the chapter after the last one passed.
struct CSChallengeVipBossReq : Protocol<CSChallengeVipBossReq, 218, 23> {};

struct CSGetVIPRewardsReq : Protocol<CSGetVIPRewardsReq, 218, 24> {
  int lev_reward = 0;  // the grade whose level reward is claimed
  void Fields(auto& wire) { wire(U8(lev_reward)); }
};

struct CSIntoVipDayGiftReq : Protocol<CSIntoVipDayGiftReq, 218, 25> {
  int level = 0;  // the grade whose day gift is bought
  void Fields(auto& wire) { wire(U8(level)); }
};

struct CSEnterVIPSceneEarnTreasuerReq : Protocol<CSEnterVIPSceneEarnTreasuerReq, 218, 26> {
  int scene_type = 0;
  void Fields(auto& wire) { wire(U8(scene_type)); }
};

// --- Noble VIP

// Bit g − 1 of each word: the free reward, or the bought gift, of grade g is taken.
struct SCZsVipFlags : Protocol<SCZsVipFlags, 54, 9> {
  uint32_t zs_reward_flag = 0;
  uint32_t th_reward_flag = 0;
  void Fields(auto& wire) { wire(zs_reward_flag, th_reward_flag); }
};

struct KingRoadRecord {
  int is_open = 0;                 // 1 once the road is opened
  int buy_tag = 0;                 // 1 once the forever part is bought
  std::array<int, 2> award_tag{};  // today's free and paid gifts; 0 while not taken
  int level = 0;
  int64_t exp = 0;          // within the level
  int times = 0;            // exchanges made today
  uint32_t level_sign = 0;  // bit L − 1: the upgrade reward of level L is taken
  void Fields(auto& wire) {
    wire(U8(is_open), U8(buy_tag), U8(award_tag[0]), U8(award_tag[1]), U16(level), U32(exp), U16(times), level_sign);
  }
};

struct SCKingRoadData : Protocol<SCKingRoadData, 54, 10> {
  std::optional<KingRoadRecord> data;
  void Fields(auto& wire) { wire(data); }
};

struct NobleInvestEntry {
  int index = 0;
  int days = 0;
  int day_tag = 0;  // 1: today's payment is taken
  int buy_tag = 0;  // 1: bought
  void Fields(auto& wire) { wire(U8(index), U16(days), U8(day_tag), U8(buy_tag)); }
};

struct SCNobleInvestInfo : Protocol<SCNobleInvestInfo, 139, 40> {
  std::vector<NobleInvestEntry> sign_list;
  int combincount = 0;  // how often the server was merged
  void Fields(auto& wire) { wire(Counted<uint8_t>(sign_list), U8(combincount)); }
};

// 1 claims the free reward of grade `gift_level`, 2 buys its gift.
struct CSGetZsVipAwardReq : Protocol<CSGetZsVipAwardReq, 218, 27> {
  int gift_type = 0;
  int gift_level = 0;
  void Fields(auto& wire) { wire(U8(gift_type), U8(gift_level)); }
};

// Enters the noble map; 0 lets the server choose the role's.
struct CSIntoZsVipMapReq : Protocol<CSIntoZsVipMapReq, 218, 28> {
  int map_idx = 0;
  void Fields(auto& wire) { wire(U8(map_idx)); }
};

// Takes today's payment of a bought investment.
struct CSGetZsVipInvestReq : Protocol<CSGetZsVipInvestReq, 218, 29> {
  int idx = 0;
  void Fields(auto& wire) { wire(U8(idx)); }
};

// 1 open the road, 2 take the free gift, 3 the paid gift, 4 the upgrade reward of level `value`, 5 one exchange,
// 6 `value` exchanges for experience.
struct CSKingRoadReq : Protocol<CSKingRoadReq, 54, 11> {
  int index = 0;
  int64_t value = 0;
  void Fields(auto& wire) { wire(U8(index), U32(value)); }
};

}  // namespace tavo
