// System 201: the server's clock and age, the role's charge sums, and small notices that belong to no feature.
#pragma once

#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct CSRenameReq : Protocol<CSRenameReq, 201, 1> {
  ItemSeries item_series;   // The rename card.
  std::string rename_name;  // With its server prefix.
  void Fields(auto& wire) { wire(item_series, rename_name); }
};

struct CSRenameGuild : Protocol<CSRenameGuild, 201, 2> {
  std::string new_guild_name;
  void Fields(auto& wire) { wire(new_guild_name); }
};

struct CSSetPlayerSystemTypeReq : Protocol<CSSetPlayerSystemTypeReq, 201, 3> {
  int type = 0;  // 1 on an iPhone or iPad.
  void Fields(auto& wire) { wire(U8(type)); }
};

struct SCServerTime : Protocol<SCServerTime, 201, 1> {
  int64_t server_time = 0, open_server_time = 0;
  int combined_day = 0;
  void Fields(auto& wire) { wire(ServerTime(server_time), ServerTime(open_server_time), combined_day); }
};

// Sent unasked, when a role enters and when the days change.
struct SCOpenServerDays : Protocol<SCOpenServerDays, 201, 2> {
  int open_server_day = 0, combined_server_day = 0;
  int64_t combined_server_time = 0, open_server_time = 0;
  void Fields(auto& wire) {
    wire(open_server_day, combined_server_day, ServerTime(combined_server_time), ServerTime(open_server_time));
  }
};

struct SCChargeInfoData : Protocol<SCChargeInfoData, 201, 3> {
  int64_t day_charge_gold_num = 0, day_consume_gold_num = 0, charge_gold_sum = 0, day_consume_diamond_num = 0;
  void Fields(auto& wire) { wire(day_charge_gold_num, day_consume_gold_num, charge_gold_sum, day_consume_diamond_num); }
};

enum class SERVER_ALERT_TYPE { RECHARGE_GOLD = 1, COMMON_DESC = 2, BUY_WINDOW = 3, USE_ITEM = 4, MULTI_BUTTON = 5 };

struct SCServerOpenAlert : Protocol<SCServerOpenAlert, 201, 4> {
  SERVER_ALERT_TYPE type{};
  std::string content;  // Markup, which may hold button and check-box marks.
  void Fields(auto& wire) { wire(U8(type), content); }
};

struct SCCrossLogin : Protocol<SCCrossLogin, 201, 5> {
  int is_cross_login = 0;
  void Fields(auto& wire) { wire(U8(is_cross_login)); }
};

struct SCSuperChestState : Protocol<SCSuperChestState, 201, 6> {
  int flag = 0;
  void Fields(auto& wire) { wire(U8(flag)); }
};

struct SCCloseGuideArrowPromote : Protocol<SCCloseGuideArrowPromote, 201, 7> {};
struct SCForceRename : Protocol<SCForceRename, 201, 8> {};
struct SCGuildRenameSuccess : Protocol<SCGuildRenameSuccess, 201, 9> {};

// Replaces the package's version unless it is 0. The game server fixes this pair.
struct SCPackageVersion : Protocol<SCPackageVersion, 26, 96> {
  int version = 0;
  void Fields(auto& wire) { wire(version); }
};

}  // namespace tavo
