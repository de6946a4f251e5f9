// The controller of the team dungeons: every message of the two kinds that form teams in a lobby, their requests, the
// lobby window and the two alerts of the ten-floor team dungeon.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/fuben_mutil/fuben_mutil_data.h"
#include "protocolcommon/protocol/protocol_224_fuben_mutil.h"

namespace tavo {

class FubenMutilView;
class MenberListAlert;
class FubenActiveAlert;

// How the member list is opened: to look at a team, or to get ready and enter. 2 is also the state of a team that
// has entered.
enum class MenberOpenType { LOOK_MENBER = 1, ENTER_FUBEN = 2 };

class FubenMutilCtrl : public BaseController, public Singleton<FubenMutilCtrl> {
 public:
  FubenMutilCtrl();
  ~FubenMutilCtrl();

  static void SendOpenFubenMutilView(int is_open) { Send(CSOpenFubenMutilView{.is_open = is_open}); }
  static void SendInvateFuben(FubenMutilType kind, int msg_id) {
    Send(CSInvateFuben{.fuben_type = static_cast<int>(kind), .msg_id = msg_id});
  }
  static void SendGetFubenEnterTimes(FubenMutilType kind);
  static void SendGetFubenTeamInfo(FubenMutilType kind, int fuben_id) {
    Send(CSGetFubenTeamInfo{.fuben_type = static_cast<int>(kind), .fuben_id = fuben_id});
  }
  static void SendCreateTeam(FubenMutilType kind, int fuben_id) {
    Send(CSCreateTeam{.fuben_type = static_cast<int>(kind), .fuben_id = fuben_id});
  }
  static void SendGetTeamDetailInfo(FubenMutilType kind, int fuben_id, int team_id) {
    Send(CSGetTeamDetailInfo{.fuben_type = static_cast<int>(kind), .fuben_id = fuben_id, .team_id = team_id});
  }
  static void SendJoinTeamRequest(FubenMutilType kind, int fuben_id, int team_id, int fuben_layer) {
    Send(CSJoinTeamRequest{
        .fuben_type = static_cast<int>(kind), .fuben_id = fuben_id, .team_id = team_id, .fuben_layer = fuben_layer});
  }
  static void SendExitTeamRequest(FubenMutilType kind, int fuben_id, int team_id) {
    Send(CSExitTeamRequest{.team_id = team_id, .fuben_type = static_cast<int>(kind), .fuben_id = fuben_id});
  }
  static void SendOutMenberRequest(FubenMutilType kind, int fuben_id, int menber_id) {
    Send(CSOutMenberRequest{.menber_id = menber_id, .fuben_type = static_cast<int>(kind), .fuben_id = fuben_id});
  }
  static void SendDissolveTeam(FubenMutilType kind, int fuben_id, int team_id) {
    Send(CSDissolveTeam{.team_id = team_id, .fuben_type = static_cast<int>(kind), .fuben_id = fuben_id});
  }
  static void SendPreEnterFuben(FubenMutilType kind, int fuben_id, int team_id, int fuben_layer) {
    Send(CSPreEnterFuben{
        .fuben_type = static_cast<int>(kind), .fuben_id = fuben_id, .team_id = team_id, .fuben_layer = fuben_layer});
  }
  static void SendEnterFuben(FubenMutilType kind, int fuben_layer) {
    Send(CSEnterFuben{.fuben_type = static_cast<int>(kind), .fuben_layer = fuben_layer});
  }
  static void SendExitFubenRequest(int fuben_id);
  static void SendGetFubenAwardReq(FubenMutilType kind, int current_layer, int next_layer = 0) {
    Send(CSGetFubenAward{
        .fuben_type = static_cast<int>(kind), .current_layer = current_layer, .next_layer = next_layer});
  }

  // The member list of one team. Opened again on the same team and mode it goes on as it was; on another team or
  // mode it draws anew and, to get ready, counts down from the start.
  static void OpenMenListAlert(FubenMutilType kind, int fuben_id, int fuben_layer, int team_id, MenberOpenType type);
  static void CloseMenListAlert();
  // Closes the member list when it shows that team.
  void CloseMenListAlertOf(FubenMutilType kind, int fuben_layer, int team_id);
  // Opens the floor's progress alert unless it is open.
  static void OpenFubenActiveAlert(int current, int max, int cutdown_secs);
  static void CloseActivedAlert();

  MenberListAlert* GetMenListAlert() const { return menber_list_alert_.get(); }
  FubenActiveAlert* GetActiveAlert() const { return active_alert_.get(); }

 private:
  void OnTeamStateChanged(const SCTeamStateChanged& message);
  void OnPreEnterFuben(const SCPreEnterFuben& message);

  FubenTeamData team_data_;
  FubenMutilData data_;
  std::unique_ptr<FubenMutilView> view_;
  std::unique_ptr<MenberListAlert> menber_list_alert_;
  std::unique_ptr<FubenActiveAlert> active_alert_;
};

}  // namespace tavo
