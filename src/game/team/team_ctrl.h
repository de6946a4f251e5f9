// The controller of the team: the team messages, every team request, the answers to applications and invitations,
// the HUD's team icon, and the team window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/team/team_data.h"

namespace tavo {

class TeamView;
struct ItemSeries;
struct SCOneTeamInvite;
struct SCRemoveTeammate;

class TeamCtrl : public BaseController, public Singleton<TeamCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[TeamCtrl] attempt to create singleton twice!";

  TeamCtrl();
  ~TeamCtrl();

  // Leaves the team locally, for the main role, before the connection changes.
  static void OnRemoveTeammate(uint32_t role_id);

  static void SendCreateTeamReq();
  static void SendDismissTeam();
  static void SendQuitTeamReq();
  static void SendInviteJoinTeam(const std::string& role_name);
  static void SendApplyJoinTeam(const std::string& role_name);
  static void SendSetTeamLeader(uint32_t role_id);
  static void SendRemoveTeammate(uint32_t role_id);
  static void SendSetTeamPickupMode(TeamItemAssignMethod mode);
  static void SendSetTeamPickupItemLv(int item_lv);
  static void SendSetTeamLeaderChooseBelong(ItemSeries series, uint32_t role_id);
  static void SendCallTeammate(const std::string& role_name);
  static void SendGetNearTeamReq();
  static void SendGetTeamInfo();

  // The HUD's team icon counts the applications and the invitations.
  void CheckTeamTip();
  // result 1 agrees, 0 refuses. In a bulk answer the list is emptied once, afterwards.
  void SendJoinTeamApplyReply(uint32_t role_id, int result, bool in_bulk = false);
  void AllJoinTeamApplyReply(int result);
  void SendJoinTeamInviteReply(const std::string& role_name, int result, int is_auto, bool in_bulk = false);
  void AllJoinTeamInviteReply(int result);

 private:
  void OnOneTeamInvite(const SCOneTeamInvite& message);

  std::unique_ptr<TeamData> data_;  // the first controller's alone
  std::unique_ptr<TeamView> view_;
};

}  // namespace tavo
