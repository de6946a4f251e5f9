/*
 * Connects the team messages of the server with TeamData and with the features that act on a team.
 * Incoming messages are written to data_, whose TEAM_INFO_CHANGE event is passed on to the HUD.
 * Outgoing requests are sent without touching the stored team, so that changes when the server's
 * messages arrive. Answers to applications and invitations are the exception: they also drop the
 * pending entries and refresh the HUD tip that counts them.
 */
#include "game/team/team_ctrl.h"

#include "game/common/hud_team.h"
#include "game/common/hud_tips.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/dialogs/menu_actions.h"
#include "game/team/team_view.h"
#include "protocolcommon/protocol/protocol_216_team.h"

namespace tavo {

TeamCtrl::TeamCtrl() {
  // A second controller is reported by its base and stops here; the first stays.
  if (Find() != this) return;
  // Made before the handlers are registered, because they use data_ without a null check.
  data_ = std::make_unique<TeamData>();
  view_ = std::make_unique<TeamView>();
  // The tip is refreshed after the data is written, since CheckTeamTip counts the lists as they
  // then stand.
  RegisterProtocol<SCTeamInfo>([this](const SCTeamInfo& m) {
    data_->SetTeamInfo(m);
    CheckTeamTip();
  });
  RegisterProtocol<SCAddTeammate>([this](const SCAddTeammate& m) { data_->AddTeammate(m.member_info); });
  RegisterProtocol<SCRemoveTeammate>([this](const SCRemoveTeammate& m) { data_->RemoveTeammate(m.role_id); });
  RegisterProtocol<SCSetTeamLeader>([this](const SCSetTeamLeader& m) { data_->SetLeaderId(m.leader_id); });
  RegisterProtocol<SCSetPickUpMode>([this](const SCSetPickUpMode& m) { data_->SetPickUpMode(m.mode); });
  RegisterProtocol<SCSetPickUpItemLv>([this](const SCSetPickUpItemLv& m) { data_->SetPickUpItemLv(m.item_pickup_lv); });
  RegisterProtocol<SCTeammateOutline>([this](const SCTeammateOutline& m) { data_->SetTeammateOutLine(m.role_id); });
  RegisterProtocol<SCOneTeamApply>([this](const SCOneTeamApply& m) {
    data_->AddTeamApply(m.apply_info);
    CheckTeamTip();
  });
  RegisterProtocol(*this, &TeamCtrl::OnOneTeamInvite);
  RegisterProtocol<SCTeammateDieOrRelive>(
      [this](const SCTeammateDieOrRelive& m) { data_->SetTeammateDie(m.role_id, m.die_or_relive); });
  RegisterProtocol<SCTeammatePos>([this](const SCTeammatePos& m) {
    data_->SetTeammatePosInfo(
        {.role_id = m.role_id, .scene_id = m.scene_id, .x = m.x, .y = m.y, .is_out_exp_range = m.is_out_exp_range});
  });
  RegisterProtocol<SCNearbyTeam>([this](const SCNearbyTeam& m) { data_->SetNearTeamList(m.team_list); });
  // The result tells whether the menu entry was handled here: true for the four team entries,
  // false for any other. Inviting and applying address the player by name, while removing and
  // promoting use the role id.
  Own(MenuActions::Performers().Add(20, [](MenuIndex index, const MenuTarget& target) {
    switch (index) {
      case MenuIndex::InviteToTeam: SendInviteJoinTeam(target.name); return true;
      case MenuIndex::ApplyToTeam: SendApplyJoinTeam(target.name); return true;
      case MenuIndex::RemoveFromTeam: SendRemoveTeammate(target.role_id); return true;
      case MenuIndex::MakeTeamLeader: SendSetTeamLeader(target.role_id); return true;
      default: return false;
    }
  }));
  // Builds a fresh copy from data_ at each call, so the HUD gets the team as it is at that moment
  // and holds no references into TeamData.
  Own(HudTeam::Keepers().Add(0, [this]() -> std::optional<HudTeam::Team> {
    HudTeam::Team team{.leader_id = data_->GetLeaderId()};
    for (const TeamMember& m : data_->GetMemberList())
      team.members.push_back({.role_id = m.role_id, .name = m.name, .prof = m.prof, .sex = m.sex});
    return team;
  }));
  Own(HudTeam::Creators().Add(0, [] {
    SendCreateTeamReq();
    return true;
  }));
  // Lets the HUD follow team changes through its own global event, without listening to TeamData.
  AddEvent(*data_, TeamData::TEAM_INFO_CHANGE, [] { GlobalEventSystem().Fire(HudTeam::CHANGE); });
}

TeamCtrl::~TeamCtrl() = default;

void TeamCtrl::OnRemoveTeammate(uint32_t role_id) {
  // Goes through the singleton and not through data_, and does nothing when no TeamData exists.
  if (TeamData::Find()) TeamData::Instance().RemoveTeammate(role_id);
}

void TeamCtrl::OnOneTeamInvite(const SCOneTeamInvite& message) {
  const TeamInfo& inviter = message.invite_info;
  const TeamOrganize organize = TeamData::GetOrganizeType();
  // Joins by itself just when the role has no team. With a team, an AutoJoin role gets the
  // invitation listed like any other and answers it by hand.
  if (organize == TeamOrganize::AutoJoin && !data_->HasTeam()) return SendJoinTeamInviteReply(inviter.name, 1, 1);
  // The reply carries result 0 and is_auto 1. As a refusal outside a bulk answer, it also removes
  // any listed invitation of that name and refreshes the tip.
  if (organize == TeamOrganize::Refuse) return SendJoinTeamInviteReply(inviter.name, 0, 1);
  data_->AddTeamInvite(inviter);
  CheckTeamTip();
}

// From here to SendGetTeamInfo the methods just send. None changes data_, so callers must not
// expect the new state right after the call.
void TeamCtrl::SendCreateTeamReq() { Send(CSCreateTeamReq{}); }
void TeamCtrl::SendDismissTeam() { Send(CSDismissTeam{}); }
void TeamCtrl::SendQuitTeamReq() { Send(CSQuitTeamReq{}); }
void TeamCtrl::SendInviteJoinTeam(const std::string& role_name) { Send(CSInviteJoinTeam{.role_name = role_name}); }
void TeamCtrl::SendApplyJoinTeam(const std::string& role_name) { Send(CSApplyJoinTeam{.role_name = role_name}); }
void TeamCtrl::SendSetTeamLeader(uint32_t role_id) { Send(CSSetTeamLeader{.role_id = role_id}); }
void TeamCtrl::SendRemoveTeammate(uint32_t role_id) { Send(CSRemoveTeammate{.role_id = role_id}); }
void TeamCtrl::SendSetTeamPickupMode(TeamItemAssignMethod mode) {
  Send(CSSetTeamPickupMode{.mode = static_cast<int>(mode)});
}
void TeamCtrl::SendSetTeamPickupItemLv(int item_lv) { Send(CSSetTeamPickupItemLv{.item_lv = item_lv}); }
void TeamCtrl::SendSetTeamLeaderChooseBelong(ItemSeries series, uint32_t role_id) {
  Send(CSSetTeamLeaderChooseBelong{.series = series, .role_id = role_id});
}
void TeamCtrl::SendCallTeammate(const std::string& role_name) { Send(CSCallTeammate{.role_name = role_name}); }
void TeamCtrl::SendGetNearTeamReq() { Send(CSGetNearTeamReq{}); }
void TeamCtrl::SendGetTeamInfo() { Send(CSGetTeamInfo{}); }

void TeamCtrl::CheckTeamTip() {
  // Applications and invitations share one tip: two of the first and one of the second give 3. A
  // count of 0 is passed on as well, once the last entry is gone.
  const int count = static_cast<int>(data_->GetTeamApplyList().size() + data_->GetTeamInivteList().size());
  HudTips::Invite(MAINUI_TIP_TYPE::TEAM, count, [] { ViewDef("Team#TeamApplyList").Open(); });
}

void TeamCtrl::SendJoinTeamApplyReply(uint32_t role_id, int result, bool in_bulk) {
  // A single answer drops its entry at once, without waiting for the server. In a bulk answer the
  // caller clears the list and refreshes the tip once at the end.
  if (!in_bulk) {
    data_->DeleteOneApply(role_id);
    CheckTeamTip();
  }
  Send(CSJoinTeamApplyReply{.role_id = role_id, .result = result});
}

void TeamCtrl::AllJoinTeamApplyReply(int result) {
  // Held in a vector of its own, so the loop does not depend on the stored list. Three
  // applications give three replies, but one deletion and one refresh of the tip.
  const std::vector<TeamMember> all = data_->GetTeamApplyList();
  for (const TeamMember& apply : all) SendJoinTeamApplyReply(apply.role_id, result, true);
  // nullopt stands for all entries at once; an empty list skips the call.
  if (!all.empty()) data_->DeleteOneApply(std::nullopt);
  CheckTeamTip();
}

void TeamCtrl::SendJoinTeamInviteReply(const std::string& role_name, int result, int is_auto, bool in_bulk) {
  // A single refusal removes the entry here. An acceptance leaves the list as it is, and a bulk
  // answer leaves the removal to AllJoinTeamInviteReply.
  if (result == 0 && !in_bulk) {
    data_->DeleteOneInvite(role_name);
    CheckTeamTip();
  }
  Send(CSJoinTeamInviteReply{.role_name = role_name, .result = result, .is_auto = is_auto});
  // Runs for either result and also for each reply of a bulk answer.
  RemindManager::Instance().DoRemind(RemindName::TeamApply);
}

void TeamCtrl::AllJoinTeamInviteReply(int result) {
  const std::vector<TeamMember> all = data_->GetTeamInivteList();
  // Replies go by name, not by role id as for applications. is_auto is 0 here because the player
  // chose the answer, whereas OnOneTeamInvite sends 1.
  for (const TeamMember& invite : all) SendJoinTeamInviteReply(invite.name, result, 0, true);
  // Clears every invitation in one step after the replies, whether they were accepted or refused.
  if (!all.empty()) data_->DeleteOneInvite(std::nullopt);
  CheckTeamTip();
}

}  // namespace tavo
