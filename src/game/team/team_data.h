// The player's team (members, leader, pickup settings), the applications that reach the player as leader, the
// invitations that reach the player, and the teams nearby, as the server last sent them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/hud_team.h"

namespace tavo {

struct TeamInfo;
struct SCTeamInfo;

namespace RemindName {
inline constexpr char TeamApply[] = "TeamApply";
}  // namespace RemindName

// Where a member stood when the server last said.
struct TeamPosInfo {
  uint32_t role_id = 0;
  int scene_id = 0;
  int x = 0;
  int y = 0;
  int is_out_exp_range = 0;
};

// A member, an applicant, an inviter or a nearby team's leader: the wire's record, and what the client adds.
struct TeamMember {
  uint32_t role_id = 0;
  std::string name;
  int level = 0;
  int prof = 0;
  int avatar_id = 0;
  int sex = 0;
  std::string guild_name;
  int is_online = 1;
  int64_t capacity = 0;
  int zhuan = 0;
  int is_alive = 1;
  std::optional<TeamPosInfo> pos_info;

  static TeamMember From(const TeamInfo& info);
};

struct TeamRecord {
  uint32_t team_id = 0;
  uint32_t leader_id = 0;
  int mode = 0;
  int item_lv_limit = 0;
  int fb_id = 0;
  int team_state = 0;
  std::vector<TeamMember> member_list;
};

// How the team's drops are shared; the client stores the mode and sends a new one, and applies no rule itself.
enum class TeamItemAssignMethod {
  TeamItemStyleTeam = 1,
  TeamIteamStyleRotate = 2,  // in turn
  TeamIteamStyleFree = 3,
  TeamItemStyleCaptin = 4,  // the leader decides
};

// How invitations are answered: 0 accepted while without a team, 1 listed, 2 refused.
enum class TeamOrganize { AutoJoin = 0, Ask = 1, Refuse = 2 };

class TeamData : public BaseData, public Singleton<TeamData> {
 public:
  static constexpr Event<> TEAM_INFO_CHANGE{"team_info_change"};
  static constexpr Event<> APPLY_LIST_CHANGE{"apply_list_change"};
  static constexpr Event<> INVITE_LIST_CHANGE{"invite_list_change"};
  static constexpr int MaxMemberCount = HudTeam::MaxMemberCount;

  TeamData();

  const TeamRecord& GetTeamInfo() const { return team_info_; }
  const std::vector<TeamMember>& GetMemberList() const { return team_info_.member_list; }
  uint32_t GetLeaderId() const { return team_info_.leader_id; }
  int GetMemberCount() const { return static_cast<int>(team_info_.member_list.size()); }
  bool HasTeam() const { return !team_info_.member_list.empty(); }
  // The main role when no id is given.
  bool IsLeader(std::optional<uint32_t> role_id = {}) const;
  int GetPickUpMode() const { return pick_up_mode_; }
  int GetPickUpItemLv() const { return item_pickup_lv_; }
  const std::vector<TeamMember>& GetTeamApplyList() const { return apply_list_; }
  const std::vector<TeamMember>& GetTeamInivteList() const { return invite_list_; }
  const std::vector<TeamMember>& GetNearTeamList() const { return near_team_list_; }
  const TeamPosInfo* GetTeammatePosInfo(uint32_t role_id) const;
  static TeamOrganize GetOrganizeType();
  // Writes both switches of the type in one change of the settings.
  static void SetOrganizeType(int type);
  void SetSelectData(std::optional<TeamMember> record) { select_data_ = std::move(record); }
  void ResetSelectData() { select_data_.reset(); }
  const std::optional<TeamMember>& GetSelectData() const { return select_data_; }
  int GetRemindIndex() const;
  static uint32_t MainRoleId();
  // The team record of a player without a team.
  static TeamRecord InitTeamInfo() { return {}; }

  void SetTeamInfo(const SCTeamInfo& message);
  // A list made here, as the team would be with these members: kept for local callers.
  void SetMemberList(std::vector<TeamMember> members, uint32_t leader_id);
  void AddTeammate(const TeamInfo& info);
  // Leaves the team when it is the main role.
  void RemoveTeammate(uint32_t role_id);
  void SetLeaderId(uint32_t leader_id);
  void SetPickUpMode(int mode) { pick_up_mode_ = mode; }
  void SetPickUpItemLv(int level) { item_pickup_lv_ = level; }
  void SetTeammateOutLine(uint32_t role_id);
  void SetTeammateDie(uint32_t role_id, int die_or_relive);
  void SetTeammatePosInfo(const TeamPosInfo& pos);
  void SetNearTeamList(const std::vector<TeamInfo>& teams);
  // False, and nothing changes, for one from a role whose request is listed.
  bool AddTeamInvite(const TeamInfo& info);
  bool AddTeamApply(const TeamInfo& info);
  // An empty key removes every one.
  void DeleteOneInvite(std::optional<std::string> role_name);
  void DeleteOneApply(std::optional<uint32_t> role_id);

 private:
  void SortTeamMember();
  // Logs a role that is not in the team.
  TeamMember* FindMember(uint32_t role_id);

  TeamRecord team_info_;
  int pick_up_mode_ = 0;
  int item_pickup_lv_ = 0;
  std::vector<TeamMember> apply_list_;
  std::vector<TeamMember> invite_list_;
  std::vector<TeamMember> near_team_list_;
  std::optional<TeamMember> select_data_;
};

}  // namespace tavo
