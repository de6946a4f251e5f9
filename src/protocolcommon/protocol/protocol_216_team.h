// System 216, from command 121: the team. Members, applicants, inviters and nearby teams are TeamInfo records
// (common_reader.h).
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/common_reader.h"
#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct CSCreateTeamReq : Protocol<CSCreateTeamReq, 216, 121> {
  void Fields(auto&) {}
};

struct CSDismissTeam : Protocol<CSDismissTeam, 216, 122> {
  void Fields(auto&) {}
};

struct CSQuitTeamReq : Protocol<CSQuitTeamReq, 216, 123> {
  void Fields(auto&) {}
};

struct CSInviteJoinTeam : Protocol<CSInviteJoinTeam, 216, 124> {
  std::string role_name;
  void Fields(auto& wire) { wire(role_name); }
};

// Asks to join the team of that player.
struct CSApplyJoinTeam : Protocol<CSApplyJoinTeam, 216, 125> {
  std::string role_name;
  void Fields(auto& wire) { wire(role_name); }
};

struct CSSetTeamLeader : Protocol<CSSetTeamLeader, 216, 126> {
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(role_id); }
};

struct CSRemoveTeammate : Protocol<CSRemoveTeammate, 216, 127> {
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(role_id); }
};

// 1 team, 2 in turn, 3 free, 4 the leader decides.
struct CSSetTeamPickupMode : Protocol<CSSetTeamPickupMode, 216, 128> {
  int mode = 0;
  void Fields(auto& wire) { wire(U8(mode)); }
};

struct CSSetTeamPickupItemLv : Protocol<CSSetTeamPickupItemLv, 216, 129> {
  int item_lv = 0;
  void Fields(auto& wire) { wire(U16(item_lv)); }
};

// The leader gives the dropped item of that series to a member.
struct CSSetTeamLeaderChooseBelong : Protocol<CSSetTeamLeaderChooseBelong, 216, 130> {
  ItemSeries series;
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(series, role_id); }
};

struct CSCallTeammate : Protocol<CSCallTeammate, 216, 131> {
  std::string role_name;
  void Fields(auto& wire) { wire(role_name); }
};

struct CSGetNearTeamReq : Protocol<CSGetNearTeamReq, 216, 132> {
  void Fields(auto&) {}
};

// The team dungeons set the dungeon they ask about; 0 otherwise.
struct CSGetTeamInfo : Protocol<CSGetTeamInfo, 216, 133> {
  int fuben_type = 0;
  int fuben_id = 0;
  void Fields(auto& wire) { wire(U8(fuben_type), U16(fuben_id)); }
};

// result 1 agrees, 0 refuses.
struct CSJoinTeamApplyReply : Protocol<CSJoinTeamApplyReply, 216, 134> {
  uint32_t role_id = 0;
  int result = 0;
  void Fields(auto& wire) { wire(role_id, U8(result)); }
};

// is_auto is 1 when the player's team option answered.
struct CSJoinTeamInviteReply : Protocol<CSJoinTeamInviteReply, 216, 135> {
  std::string role_name;
  int result = 0;
  int is_auto = 0;
  void Fields(auto& wire) { wire(role_name, U8(result), U8(is_auto)); }
};

struct SCTeamInfo : Protocol<SCTeamInfo, 216, 121> {
  int mode = 0;
  uint32_t leader_id = 0;
  std::vector<TeamInfo> teammate_list;
  int item_lv_limit = 0;
  uint32_t team_id = 0;
  int fb_id = 0;
  int team_state = 0;
  void Fields(auto& wire) {
    wire(U8(mode), leader_id, Counted<uint8_t>(teammate_list), U16(item_lv_limit), team_id, U16(fb_id), U8(team_state));
  }
};

struct SCAddTeammate : Protocol<SCAddTeammate, 216, 122> {
  TeamInfo member_info;
  void Fields(auto& wire) { wire(member_info); }
};

struct SCRemoveTeammate : Protocol<SCRemoveTeammate, 216, 123> {
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(role_id); }
};

struct SCSetTeamLeader : Protocol<SCSetTeamLeader, 216, 124> {
  uint32_t leader_id = 0;
  void Fields(auto& wire) { wire(leader_id); }
};

struct SCSetPickUpMode : Protocol<SCSetPickUpMode, 216, 125> {
  int mode = 0;
  void Fields(auto& wire) { wire(U8(mode)); }
};

struct SCSetPickUpItemLv : Protocol<SCSetPickUpItemLv, 216, 126> {
  int item_pickup_lv = 0;
  void Fields(auto& wire) { wire(U16(item_pickup_lv)); }
};

struct SCTeammateOutline : Protocol<SCTeammateOutline, 216, 127> {
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(role_id); }
};

// Someone asks to join the team that the main role leads.
struct SCOneTeamApply : Protocol<SCOneTeamApply, 216, 128> {
  TeamInfo apply_info;
  void Fields(auto& wire) { wire(apply_info); }
};

struct SCOneTeamInvite : Protocol<SCOneTeamInvite, 216, 129> {
  TeamInfo invite_info;
  void Fields(auto& wire) { wire(invite_info); }
};

// die_or_relive: 1 alive, 0 dead.
struct SCTeammateDieOrRelive : Protocol<SCTeammateDieOrRelive, 216, 130> {
  uint32_t role_id = 0;
  int die_or_relive = 0;
  void Fields(auto& wire) { wire(role_id, U8(die_or_relive)); }
};

struct SCTeammatePos : Protocol<SCTeammatePos, 216, 131> {
  uint32_t role_id = 0;
  int scene_id = 0;
  int x = 0;
  int y = 0;
  int is_out_exp_range = 0;
  void Fields(auto& wire) { wire(role_id, U16(scene_id), U16(x), U16(y), U8(is_out_exp_range)); }
};

// The teams near the main role, by their leaders.
struct SCNearbyTeam : Protocol<SCNearbyTeam, 216, 132> {
  std::vector<TeamInfo> team_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(team_list)); }
};

}  // namespace tavo
