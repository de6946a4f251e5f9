/*
 * Keeps the client's copy of the team, the applications, the invitations and the teams nearby, and
 * turns server records into changes of it. Wire records pass through TeamMember::From before they
 * enter a list. Changes to membership, leader or online state end in SortTeamMember, which orders
 * the members and fires TEAM_INFO_CHANGE. Changes to the two request lists fire their own event
 * and then recheck the TeamApply reminder. The state is written before an event goes out, so
 * listeners that read the getters find the finished change.
 */
#include "game/team/team_data.h"

#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "game/common/remind_manager.h"
#include "game/common/setting_type.h"
#include "game/common/sys_settings.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "protocolcommon/protocol/protocol_216_team.h"

namespace tavo {

// Leaves is_alive and pos_info at their defaults, so a list built from the wire starts with its
// members alive and without a position.
TeamMember TeamMember::From(const TeamInfo& info) {
  return {.role_id = info.role_id,
          .name = info.name,
          .level = info.level,
          .prof = info.prof,
          .avatar_id = info.avatar_id,
          .sex = info.sex,
          .guild_name = info.guild_name,
          .is_online = info.is_online,
          .capacity = info.capacity,
          .zhuan = info.zhuan};
}

TeamData::TeamData() {
  TakeInstance();  // a second model has been reported and takes over
  // The reminder reads both request lists through this callback at the time of the check, so the
  // lists must be changed before DoRemind is called.
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::TeamApply, [this] { return GetRemindIndex(); }));
}

uint32_t TeamData::MainRoleId() {
  return RoleData::Find() ? static_cast<uint32_t>(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_ID)) : 0;
}

bool TeamData::IsLeader(std::optional<uint32_t> role_id) const {
  // Compares ids only and does not ask whether there is a team; a caller for whom that matters
  // checks HasTeam as well.
  return team_info_.leader_id == role_id.value_or(MainRoleId());
}

const TeamPosInfo* TeamData::GetTeammatePosInfo(uint32_t role_id) const {
  for (const TeamMember& member : team_info_.member_list) {
    // Null means either no such member or no position received yet. The pointer leads into
    // member_list and must not be kept across a change of the list.
    if (member.role_id == role_id) return member.pos_info ? &*member.pos_info : nullptr;
  }
  return nullptr;
}

TeamOrganize TeamData::GetOrganizeType() {
  // Refusal is tested first, so it wins if both switches are on.
  if (SysSettings::IsSet(SETTING_TYPE::REFUSE_JOIN_TEAM)) return TeamOrganize::Refuse;
  if (SysSettings::IsSet(SETTING_TYPE::AUTO_JOIN_TEAM)) return TeamOrganize::AutoJoin;
  return TeamOrganize::Ask;
}

void TeamData::SetOrganizeType(int type) {
  if (type < 0 || type > 2 || !SettingCtrl::Find()) return;
  // Type 0 writes true and false, type 1 false and false, type 2 false and true, so the two
  // switches are not both on after this call.
  SettingCtrl::Instance().ChangeSetting(
      {{SETTING_TYPE::AUTO_JOIN_TEAM, type == 0}, {SETTING_TYPE::REFUSE_JOIN_TEAM, type == 2}});
}

int TeamData::GetRemindIndex() const { return apply_list_.empty() && invite_list_.empty() ? 0 : 1; }

void TeamData::SortTeamMember() {
  const uint32_t me = MainRoleId();
  const uint32_t leader = team_info_.leader_id;
  // With leader 7 and main role 5, the members 3, 5, 7 get the keys 0, 100 and 1000 and end as 7,
  // 5, 3. A main role that leads gets 1100. The rest tie at 0 and keep their order, as the sort is
  // stable.
  const auto key = [&](const TeamMember& m) { return (m.role_id == leader ? 1000 : 0) + (m.role_id == me ? 100 : 0); };
  std::stable_sort(team_info_.member_list.begin(), team_info_.member_list.end(),
                   [&](const TeamMember& a, const TeamMember& b) { return key(a) > key(b); });
  DispatchEvent(TEAM_INFO_CHANGE);
}

TeamMember* TeamData::FindMember(uint32_t role_id) {
  for (TeamMember& member : team_info_.member_list) {
    if (member.role_id == role_id) return &member;
  }
  // A message about someone else's team: it changes no member.
  Log("[TeamData] a team message names {}, who is not in the team", role_id);
  return nullptr;
}

void TeamData::SetTeamInfo(const SCTeamInfo& message) {
  if (HasTeam() && !message.teammate_list.empty() && message.team_id != team_info_.team_id) {
    Log("[TeamData] the team {} replaces the team {}", message.team_id, team_info_.team_id);
  }
  team_info_.mode = message.mode;
  team_info_.leader_id = message.leader_id;
  team_info_.member_list.clear();
  for (const TeamInfo& info : message.teammate_list) team_info_.member_list.push_back(TeamMember::From(info));
  // HasTeam looks at the member list just filled, so this must stay below the loop. A player in a
  // team has no use for invitations, and one without a team receives no applications.
  if (HasTeam()) {
    invite_list_.clear();
  } else {
    apply_list_.clear();
  }
  team_info_.item_lv_limit = message.item_lv_limit;
  team_info_.team_id = message.team_id;
  team_info_.fb_id = message.fb_id;
  team_info_.team_state = message.team_state;
  SortTeamMember();
}

void TeamData::SetMemberList(std::vector<TeamMember> members, uint32_t leader_id) {
  team_info_.member_list = std::move(members);
  team_info_.leader_id = leader_id;
  SortTeamMember();
}

void TeamData::AddTeammate(const TeamInfo& info) {
  Upsert(team_info_.member_list, &TeamMember::role_id, TeamMember::From(info));
  SortTeamMember();
}

void TeamData::RemoveTeammate(uint32_t role_id) {
  if (role_id == MainRoleId()) {
    // Leaving drops the whole record, leader and team id included, not just the one member.
    team_info_ = InitTeamInfo();
    apply_list_.clear();
  } else if (FindMember(role_id)) {
    std::erase_if(team_info_.member_list, [&](const TeamMember& m) { return m.role_id == role_id; });
  }
  DispatchEvent(TEAM_INFO_CHANGE);
}

void TeamData::SetLeaderId(uint32_t leader_id) {
  FindMember(leader_id);  // logs a leader from outside the team, who leads all the same
  team_info_.leader_id = leader_id;
  SortTeamMember();
}

void TeamData::SetTeammateOutLine(uint32_t role_id) {
  // The pointer is used up before the sort, which moves the members about in the vector.
  if (TeamMember* member = FindMember(role_id)) member->is_online = 0;
  SortTeamMember();
}

void TeamData::SetTeammateDie(uint32_t role_id, int die_or_relive) {
  if (TeamMember* member = FindMember(role_id)) member->is_alive = die_or_relive;
}

void TeamData::SetTeammatePosInfo(const TeamPosInfo& pos) {
  if (TeamMember* member = FindMember(pos.role_id)) member->pos_info = pos;
  DispatchEvent(TEAM_INFO_CHANGE);
  RemindManager::Instance().DoRemind(RemindName::TeamApply);
}

void TeamData::SetNearTeamList(const std::vector<TeamInfo>& teams) {
  near_team_list_.clear();
  for (const TeamInfo& info : teams) near_team_list_.push_back(TeamMember::From(info));
  DispatchEvent(TEAM_INFO_CHANGE);
}

namespace {

bool Listed(const std::vector<TeamMember>& list, uint32_t role_id) {
  return std::ranges::any_of(list, [&](const TeamMember& m) { return m.role_id == role_id; });
}

}  // namespace

bool TeamData::AddTeamInvite(const TeamInfo& info) {
  if (Listed(invite_list_, info.role_id)) return false;
  invite_list_.push_back(TeamMember::From(info));
  DispatchEvent(INVITE_LIST_CHANGE);
  RemindManager::Instance().DoRemind(RemindName::TeamApply);
  return true;
}

bool TeamData::AddTeamApply(const TeamInfo& info) {
  if (Listed(apply_list_, info.role_id)) return false;
  apply_list_.push_back(TeamMember::From(info));
  DispatchEvent(APPLY_LIST_CHANGE);
  RemindManager::Instance().DoRemind(RemindName::TeamApply);
  return true;
}

void TeamData::DeleteOneInvite(std::optional<std::string> role_name) {
  // Invitations are matched by name and applications by role id, the same keys the controller's
  // replies take. Without a key the whole list goes.
  if (role_name) {
    std::erase_if(invite_list_, [&](const TeamMember& m) { return m.name == *role_name; });
  } else {
    invite_list_.clear();
  }
  DispatchEvent(INVITE_LIST_CHANGE);
  RemindManager::Instance().DoRemind(RemindName::TeamApply);
}

void TeamData::DeleteOneApply(std::optional<uint32_t> role_id) {
  if (role_id) {
    std::erase_if(apply_list_, [&](const TeamMember& m) { return m.role_id == *role_id; });
  } else {
    apply_list_.clear();
  }
  DispatchEvent(APPLY_LIST_CHANGE);
  RemindManager::Instance().DoRemind(RemindName::TeamApply);
}

}  // namespace tavo
