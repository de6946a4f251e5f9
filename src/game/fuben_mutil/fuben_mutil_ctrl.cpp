/*
 * Routes the server's team messages into FubenTeamData and FubenMutilData, and owns the lobby
 * window and both alerts. The constructor registers the handlers; one whose message names a
 * dungeon kind first passes it through KindOf and drops the message if that gives null. The data
 * classes then store the change and fire their own events. The alert functions that are static
 * reach the controller through Find and do nothing when there is none.
 */
#include "game/fuben_mutil/fuben_mutil_ctrl.h"

#include "base/log.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/fuben_mutil/fuben_mutil_views.h"
#include "game/scene/scene.h"
#include "game/tip/tip_ctrl.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"

namespace tavo {
namespace {

constexpr char kEnterCond[] = "CondId102";
constexpr int kTipType = 1;

// Null, with a log line, for a kind that forms no teams.
std::optional<FubenMutilType> KindOf(int fuben_type) {
  // The message carries the kind as a plain int, and only 2 and 4 are accepted. A bare cast would
  // let a 3 through as an enum value and give it a team list of its own.
  if (fuben_type == static_cast<int>(FubenMutilType::Team)) return FubenMutilType::Team;
  if (fuben_type == static_cast<int>(FubenMutilType::Hhjd)) return FubenMutilType::Hhjd;
  Log("[FubenMutilCtrl] a team message of the unknown dungeon kind {}", fuben_type);
  return std::nullopt;
}

MenberInfo ToMenber(const FubenMenberRecord& r) {
  return {.id = r.id, .name = r.name, .is_leader = r.is_leader, .is_ready = r.is_ready};
}

}  // namespace

// Members are built in declaration order, so both data objects exist before the window is made,
// and they are destroyed after it.
FubenMutilCtrl::FubenMutilCtrl() : view_(std::make_unique<FubenMutilView>()) {
  // The lambdas hold a reference to a member of this object, so they must not run once the
  // controller is gone.
  FubenTeamData& teams = team_data_;
  RegisterProtocol<SCEnterFubenTimes>([this](const SCEnterFubenTimes& m) {
    if (const auto kind = KindOf(m.fuben_type)) data_.SetFubenUsedTimes(*kind, m.enter_times);
  });
  RegisterProtocol<SCFubenMutilTeamInfo>([&teams](const SCFubenMutilTeamInfo& m) {
    if (const auto kind = KindOf(m.fuben_type)) teams.SetTeamInfos(*kind, m.team_info);
  });
  RegisterProtocol<SCTeamDetailInfo>([&teams](const SCTeamDetailInfo& m) {
    const auto kind = KindOf(m.fuben_type);
    if (!kind) return;
    std::vector<MenberInfo> members;
    for (const FubenMenberRecord& r : m.menber_info_list) members.push_back(ToMenber(r));
    // The records replace the stored member list as a whole; they are not merged into it.
    teams.SetTeamDetailInfo(*kind, m.fuben_id, m.fuben_layer, m.team_id, std::move(members));
  });
  RegisterProtocol<SCMenberDecrease>([&teams](const SCMenberDecrease& m) {
    if (const auto kind = KindOf(m.fuben_type)) teams.DeleteMenber(*kind, m.fuben_id, m.fuben_layer, m.menber_id);
  });
  RegisterProtocol<SCMenberDecInFuben>([&teams](const SCMenberDecInFuben& m) {
    const auto kind = KindOf(m.fuben_type);
    if (!kind) return;
    teams.DeleteMenber(*kind, m.fuben_id, m.fuben_layer, m.menber_id);
    // Fired after the deletion, so a listener that reads the team finds the member already gone.
    if (*kind == FubenMutilType::Hhjd) Fire(MainUIEventType::TASK_OTHER_DATA_CHANGE);
  });
  RegisterProtocol<SCTeamDissolve>([&teams](const SCTeamDissolve& m) {
    if (const auto kind = KindOf(m.fuben_type)) teams.DissolveTeam(*kind, m.fuben_id, m.fuben_layer, m.team_id);
  });
  RegisterProtocol<SCMenberIncrease>([&teams](const SCMenberIncrease& m) {
    const auto kind = KindOf(m.fuben_type);
    if (!kind) return;
    MenberInfo member = ToMenber(m.info);
    // Someone who joins is stored as a plain member whatever the record says; ChangeLeader is what
    // moves the lead.
    member.is_leader = 0;
    teams.AddMenber(*kind, m.fuben_id, m.fuben_layer, m.team_id, member);
  });
  RegisterProtocol<SCTeamLeaderChanged>([&teams](const SCTeamLeaderChanged& m) {
    if (const auto kind = KindOf(m.fuben_type)) {
      teams.ChangeLeader(*kind, m.fuben_id, m.fuben_layer, m.team_id, m.menber_id);
    }
  });
  RegisterProtocol(*this, &FubenMutilCtrl::OnTeamStateChanged);
  RegisterProtocol<SCTeamCreated>([&teams](const SCTeamCreated& m) {
    const auto kind = KindOf(m.fuben_type);
    if (!kind) return;
    // The starting state depends on the kind: 0 is an open Hhjd team, 1 a forming Team one. With
    // 1, a new team passes the default state filter of FubenMutilData::GetTeamInfoList.
    teams.AddTeamInfo(*kind, m.fuben_id, m.fuben_layer,
                      {.team_id = m.team_id,
                       .fuben_layer = m.fuben_layer,
                       .max_men_count = m.max_men_count,
                       .state = *kind == FubenMutilType::Hhjd ? 0 : 1,
                       .leader_name = m.leader_name,
                       .menber_count = m.menber_count});
  });
  RegisterProtocol(*this, &FubenMutilCtrl::OnPreEnterFuben);
  RegisterProtocol<SCMonsterKilledCount>([this](const SCMonsterKilledCount& m) {
    // Stored before the event, so GetCurKilledNum already agrees with the number the event
    // carries.
    data_.SetCurKilledNum(m.killed_count);
    Fire(OtherEventType::FIRST_FLOOR_KILL_COUNT, m.killed_count);
  });
  RegisterProtocol<SCFirstFloorResult>(
      [](const SCFirstFloorResult& m) { Fire(OtherEventType::FIRST_FLOOR_RESULT, m.result); });
  // Asks for the used entries of the Team kind alone, the kind whose red dot depends on them.
  // Until a count is stored, GetFubenUsedTimes answers 0.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] {
    if (GameCondMgr::Instance().GetValue(kEnterCond)) SendGetFubenEnterTimes(FubenMutilType::Team);
  });
}

// The header only forward-declares the window and the alerts, and unique_ptr needs their full
// types to delete them, so the destructor has to be defined here.
FubenMutilCtrl::~FubenMutilCtrl() = default;

void FubenMutilCtrl::SendGetFubenEnterTimes(FubenMutilType kind) {
  Send(CSGetFubenEnterTimes{.fuben_type = static_cast<int>(kind)});
}

void FubenMutilCtrl::SendExitFubenRequest(int fuben_id) { Send(CSExitFubenReq{.fuben_id = fuben_id}); }

void FubenMutilCtrl::OnTeamStateChanged(const SCTeamStateChanged& m) {
  const auto kind = KindOf(m.fuben_type);
  if (!kind) return;
  // The tip is for the role's own team only. Membership is judged by the stored member records, so
  // they must have come before this message.
  if (m.state == static_cast<int>(MenberOpenType::ENTER_FUBEN) && *kind == FubenMutilType::Team &&
      team_data_.IsContainMe(*kind, FubenMutilId::Team(), m.fuben_layer, m.team_id)) {
    // The floor comes from the current scene, not from the message; while that scene is no floor
    // of the dungeon, floor 1 is used.
    const int floor = FubenMutilData::GetLayerByCurScene();
    TipCtrl::ShowFubenTip(FubenMutilData::GetFubenShowAwards(*kind, floor),
                          FubenMutilData::GetNeedKilledNum(*kind, floor), kTipType,
                          FubenMutilData::GetTurnsRefreshTimes(*kind, floor));
  }
  team_data_.ChangeTeamState(*kind, m.fuben_layer, m.team_id, m.state);
}

void FubenMutilCtrl::OnPreEnterFuben(const SCPreEnterFuben& m) {
  const auto kind = KindOf(m.fuben_type);
  if (!kind) return;
  // The mark is stored before the list opens, so the list can draw it at once.
  team_data_.ChangeReadyState(*kind, m.fuben_id, m.fuben_layer, m.team_id, m.menber_id, m.is_ready);
  // Any member's change opens the list, not only the role's own. Further changes in the same team
  // find it open and leave its countdown running.
  if (*kind == FubenMutilType::Team && team_data_.IsContainMe(*kind, m.fuben_id, m.fuben_layer, m.team_id)) {
    OpenMenListAlert(*kind, m.fuben_id, m.fuben_layer, m.team_id, MenberOpenType::ENTER_FUBEN);
  }
}

void FubenMutilCtrl::OpenMenListAlert(FubenMutilType kind, int fuben_id, int fuben_layer, int team_id,
                                      MenberOpenType type) {
  FubenMutilCtrl* ctrl = Find();
  if (!ctrl) return;
  if (!ctrl->menber_list_alert_) ctrl->menber_list_alert_ = std::make_unique<MenberListAlert>();
  MenberListAlert& alert = *ctrl->menber_list_alert_;
  // Must be worked out before the setters below overwrite what it compares. If team 7 is open to
  // look at and is now asked for to enter, the mode differs, so the list restarts.
  const bool same = alert.IsOpen() && alert.GetOpenType() == type && alert.GetTeamId() == team_id &&
                    alert.GetFubenType() == kind && alert.GetFubenLayer() == fuben_layer;
  const bool was_open = alert.IsOpen();
  alert.SetTeamInfo(kind, fuben_id, fuben_layer, team_id);
  alert.SetOpenType(type);
  if (same) return;
  if (was_open) return alert.Restart();
  alert.Open();
  alert.Flush();
}

void FubenMutilCtrl::CloseMenListAlert() {
  FubenMutilCtrl* ctrl = Find();
  // The alert is closed but kept, and the next opening reuses the object.
  if (ctrl && ctrl->menber_list_alert_ && ctrl->menber_list_alert_->IsOpen()) ctrl->menber_list_alert_->Close();
}

void FubenMutilCtrl::CloseMenListAlertOf(FubenMutilType kind, int fuben_layer, int team_id) {
  MenberListAlert* alert = menber_list_alert_.get();
  // The team id alone does not decide; kind and floor must match too, so a list showing a team
  // from elsewhere stays open.
  if (alert && alert->IsOpen() && alert->GetFubenType() == kind && alert->GetFubenLayer() == fuben_layer &&
      alert->GetTeamId() == team_id) {
    alert->Close();
  }
}

void FubenMutilCtrl::OpenFubenActiveAlert(int current, int max, int cutdown_secs) {
  FubenMutilCtrl* ctrl = Find();
  if (!ctrl) return;
  if (!ctrl->active_alert_) ctrl->active_alert_ = std::make_unique<FubenActiveAlert>();
  FubenActiveAlert& alert = *ctrl->active_alert_;
  // An open alert keeps its numbers: a call with 5 of 10 while it shows 3 of 10 changes nothing
  // here.
  if (alert.IsOpen()) return;
  // Progress and seconds are set before opening, so the first drawing has them.
  alert.SetProgress(current, max);
  alert.SetCutdownSecs(cutdown_secs);
  alert.Open();
  alert.Flush();
}

void FubenMutilCtrl::CloseActivedAlert() {
  FubenMutilCtrl* ctrl = Find();
  if (ctrl && ctrl->active_alert_ && ctrl->active_alert_->IsOpen()) ctrl->active_alert_->Close();
}

}  // namespace tavo
