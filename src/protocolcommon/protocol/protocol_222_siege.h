// System 222: the castle siege and the worship of the city lord, beside the worship record's pair of system 145.
// The commands are counted down from 255, as the daily activities count theirs up from 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// --- The castle siege

// The guilds signed up for the next siege.
struct SCGongChengGuildList : Protocol<SCGongChengGuildList, 222, 255> {
  int is_sign_up = 0;
  int day = 0;
  std::string sign_up_guild_name;
  int sign_up_guild_num = 0;  // the length of the list, as read
  std::vector<std::string> sign_up_guild_list;
  void Fields(auto& wire) {
    wire(U8(is_sign_up), U8(day), sign_up_guild_name, Counted<uint8_t>(sign_up_guild_list));
    if constexpr (std::decay_t<decltype(wire)>::kReading)
      sign_up_guild_num = static_cast<int>(sign_up_guild_list.size());
  }
};

// 1 while the role has a siege reward to claim.
struct SCVDLRewardMsg : Protocol<SCVDLRewardMsg, 222, 254> {
  int can_get_mark = 0;
  void Fields(auto& wire) { wire(U8(can_get_mark)); }
};

// A post holder of the guild that holds the castle; `post` is a guild post of SOCIAL_MASK_DEF.
struct VdlPostHolder {
  int post = 0;
  std::string role_name;
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(U8(post), role_name, role_id); }
  bool operator==(const VdlPostHolder&) const = default;
};

// Who holds the castle: the guild (empty when none), its post holders and its wins.
struct SCVdlBaseMsg : Protocol<SCVdlBaseMsg, 222, 253> {
  std::string guild_name;
  std::vector<VdlPostHolder> guild_main_mb_list;
  int winning_count = 0;
  void Fields(auto& wire) { wire(guild_name, Counted<uint8_t>(guild_main_mb_list), U16(winning_count)); }
};

// The war's state: 0 none, 1 and 2 while it is fought. Absent in a message that says nothing.
struct SCVdlWarState : Protocol<SCVdlWarState, 222, 252> {
  std::optional<int> state;
  void Fields(auto& wire) { wire(state); }
};

struct CSGetGongChengGuildList : Protocol<CSGetGongChengGuildList, 222, 255> {
  int day = 1;
  void Fields(auto& wire) { wire(U8(day)); }
};

struct CSGetGongChengGuildRewardMsg : Protocol<CSGetGongChengGuildRewardMsg, 222, 254> {
  void Fields(auto&) {}
};

struct CSGetVdlMag : Protocol<CSGetVdlMag, 222, 253> {
  void Fields(auto&) {}
};

struct CSGetVdlState : Protocol<CSGetVdlState, 222, 252> {
  void Fields(auto&) {}
};

// Claims the siege reward; the index says what the role was to the holding guild (1 leader ... 5 outsider).
struct CSGetGongChengGuildReward : Protocol<CSGetGongChengGuildReward, 222, 251> {
  int reward_index = 0;
  void Fields(auto& wire) { wire(U8(reward_index)); }
};

// Signs the role's guild up for the next siege; the leader and the assistant may. The sign-up list answers.
struct CSApplyGongCheng : Protocol<CSApplyGongCheng, 222, 246> {
  void Fields(auto&) {}
};

// --- Worship

// The answer to a worship or a despise: the two shares in percent, the times left and the day's gold gain.
struct SCWorshipOrDespisePost : Protocol<SCWorshipOrDespisePost, 222, 251> {
  float despise_per = 0;
  float worship_per = 0;
  int cur_times = 0;
  int64_t award_count = 0;
  void Fields(auto& wire) { wire(despise_per, worship_per, U8(cur_times), award_count); }
};

// The reward multiple after a refresh.
struct SCWorshipRefreAward : Protocol<SCWorshipRefreAward, 222, 250> {
  int award_index = 0;
  void Fields(auto& wire) { wire(U8(award_index)); }
};

struct SCWorshipReceiveAward : Protocol<SCWorshipReceiveAward, 222, 249> {
  int is_receive = 0;
  void Fields(auto& wire) { wire(U8(is_receive)); }
};

// Every worship and despise of the day: "name#index#num#type" entries joined by ";", the latest last.
struct SCWorshipRecord : Protocol<SCWorshipRecord, 222, 248> {
  std::string extend_str;
  void Fields(auto& wire) { wire(extend_str); }
};

// The city lord and the event. The shares are numeric texts, and either may be absent.
struct SCWorshipData : Protocol<SCWorshipData, 145, 47> {
  std::string castellan_name;
  std::string activity_time;
  std::string guid_name;
  int worship_multiple = 0;
  std::optional<std::string> despise_percentage;
  std::optional<std::string> worship_percentage;
  uint32_t castellan_id = 0;
  int worship_despise_num = 0;
  int64_t castellan_worship_ingot = 0;
  int castellan_worship_ingot_sign = 0;
  uint32_t refrain_castellan_id = 0;
  void Fields(auto& wire) {
    wire(castellan_name, activity_time, guid_name, U8(worship_multiple), despise_percentage, worship_percentage);
    wire(castellan_id, U16(worship_despise_num), castellan_worship_ingot, U8(castellan_worship_ingot_sign),
         refrain_castellan_id);
  }
};

// Asks SCWorshipData.
struct CSWorshipDataReq : Protocol<CSWorshipDataReq, 145, 31> {
  void Fields(auto&) {}
};

// `type`: WORSHIP_SUPPORT_TYPE.
struct CSWorshipOrDespiseReq : Protocol<CSWorshipOrDespiseReq, 222, 250> {
  int type = 0;
  void Fields(auto& wire) { wire(U8(type)); }
};

// `money_type`: WORSHIP_MONEY_TYPE.
struct CSWorshipRefreshRateReq : Protocol<CSWorshipRefreshRateReq, 222, 249> {
  int money_type = 0;
  void Fields(auto& wire) { wire(U8(money_type)); }
};

struct CSWorshipReceiveRewardsReq : Protocol<CSWorshipReceiveRewardsReq, 222, 248> {
  void Fields(auto&) {}
};

struct CSWorshipChatelainReq : Protocol<CSWorshipChatelainReq, 222, 247> {
  void Fields(auto&) {}
};

}  // namespace tavo
