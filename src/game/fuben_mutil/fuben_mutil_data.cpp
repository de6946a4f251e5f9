/*
 * Stores the lobby teams by kind and floor, and answers questions about floors from the config
 * table. Writers of FubenTeamData change the stored list first and dispatch events afterwards, so
 * listeners read the new state. Teams are found by id within one kind and floor, while the role is
 * recognised by its name in leader names and member records. FubenMutilData keeps the used entries
 * and the kill count, and its red dot is recounted when the entries of the Team kind change.
 * Pointers handed out point into the stored vectors and last only until the list changes.
 */
#include "game/fuben_mutil/fuben_mutil_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "config/fuben_cfg.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/remind_manager.h"
#include "game/fuben_mutil/fuben_mutil_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// There are just two rows, and a kind other than Hhjd reads the team row.
const TeamFubenRow& RowOf(FubenMutilType kind) {
  const TeamFubenTable& table = Config(ZuDuiFuBenCfg);
  return kind == FubenMutilType::Hhjd ? table.hhjd : table.team;
}

// Floors count from 1 and the table from 0, so floor 1 is index 0. Callers treat null as a floor
// without a row and answer with 0 or an empty value.
const TeamFloor* FloorOf(FubenMutilType kind, int floor) { return FindAt(RowOf(kind).sceneInfo, floor - 1); }

// The result points into the team's vector; adding or erasing a member can invalidate it.
MenberInfo* FindMenber(FubenTeamInfo& team, int menber_id) {
  const auto it = std::ranges::find(team.menber_infos, menber_id, &MenberInfo::id);
  return it != team.menber_infos.end() ? &*it : nullptr;
}

// The forbidden area's task tracker shows its team; it follows every change of one.
void RefreshTaskFollow() { GlobalEventSystem().Fire(MainUIEventType::TASK_OTHER_DATA_CHANGE); }

}  // namespace

int FubenMutilId::Team() { return Config(ZuDuiFuBenCfg).team.fubenId; }
int FubenMutilId::Hhjd1() { return Config(ZuDuiFuBenCfg).hhjd.fubenId; }

int FubenMutilSceneId::Team(int floor) {
  const TeamFloor* row = FloorOf(FubenMutilType::Team, floor);
  return row ? row->sceneId : 0;
}

// --- FubenTeamData

const std::string& FubenTeamData::MyName() {
  // A static empty string, so the returned reference stays valid even when there is no role data.
  static const std::string kNone;
  return RoleData::Find() ? RoleData::Instance().GetRoleName() : kNone;
}

// Creates an empty list for a kind or floor not seen before, which is why the queries built on it
// cannot be const. The list itself stays in place when other floors are added, until SetTeamInfos
// erases its kind.
std::vector<FubenTeamInfo>& FubenTeamData::CheckTeamInfo(FubenMutilType kind, int floor) {
  return team_info_list_[kind][floor];
}

void FubenTeamData::Insert(std::vector<FubenTeamInfo>& list, FubenTeamInfo team) const {
  // Two empty names compare equal, so without the first test a team with no leader name would
  // count as the role's own while the role's name is still unknown.
  const bool mine = !team.leader_name.empty() && team.leader_name == MyName();
  // The role's own team goes to the front and others to the end: with A and B stored, own team M
  // gives M, A, B, and a later C gives M, A, B, C.
  list.insert(mine ? list.begin() : list.end(), std::move(team));
}

FubenTeamInfo* FubenTeamData::FindTeam(FubenMutilType kind, int floor, int team_id) {
  std::vector<FubenTeamInfo>& list = CheckTeamInfo(kind, floor);
  const auto it = std::ranges::find(list, team_id, &FubenTeamInfo::team_id);
  return it != list.end() ? &*it : nullptr;
}

void FubenTeamData::DispatchChange(FubenMutilType kind) {
  DispatchEvent(kind == FubenMutilType::Hhjd ? FLUSH_HHJD_DATA : FLUSH_TEAM_DATA);
}

void FubenTeamData::SetTeamInfos(FubenMutilType kind, const std::vector<Received>& list) {
  // The message is the whole picture of a kind. Floors it does not mention end up empty, and
  // member records stored earlier go too, with has_menbers back to false.
  team_info_list_.erase(kind);
  for (const Received& r : list) {
    Insert(CheckTeamInfo(kind, r.fuben_layer), {.team_id = r.team_id,
                                                .fuben_layer = r.fuben_layer,
                                                .max_men_count = r.max_men_count,
                                                .state = r.state,
                                                .leader_name = r.leader_name,
                                                .menber_count = r.menber_count});
  }
  // The Team kind stops here and requests no member records.
  if (kind == FubenMutilType::Team) return DispatchEvent(FLUSH_MUTIL_DATA);
  for (const Received& r : list) {
    // The new entries have no member records, so they are asked for team by team; the replies
    // arrive through SetTeamDetailInfo.
    FubenMutilCtrl::SendGetTeamDetailInfo(FubenMutilType::Hhjd, FubenMutilId::Hhjd1(), r.team_id);
  }
  DispatchEvent(FLUSH_HHJD_DATA);
}

void FubenTeamData::AddTeamInfo(FubenMutilType kind, int /*fuben_id*/, int floor, const Received& r) {
  // The floor is taken from the argument, not from the record, which keeps fuben_layer equal to
  // the key the team is stored under.
  Insert(CheckTeamInfo(kind, floor), {.team_id = r.team_id,
                                      .fuben_layer = floor,
                                      .max_men_count = r.max_men_count,
                                      .state = r.state,
                                      .leader_name = r.leader_name,
                                      .menber_count = r.menber_count});
  if (kind == FubenMutilType::Hhjd) {
    RefreshTaskFollow();
    return DispatchEvent(FLUSH_HHJD_DATA);
  }
  DispatchEvent(FLUSH_TEAM_DATA);
  // Sent only when the role leads the new team, and after the list refresh.
  if (r.leader_name == MyName()) DispatchEvent(CREATE_TEAM_DATA);
}

void FubenTeamData::ChangeTeamInfo(FubenMutilType kind, int /*fuben_id*/, int floor, const Received& r) {
  // Takes over the size limit, the leader name and the count; the state and the member records
  // stay as they were.
  if (FubenTeamInfo* team = FindTeam(kind, floor, r.team_id)) {
    team->max_men_count = r.max_men_count;
    team->leader_name = r.leader_name;
    team->menber_count = r.menber_count;
  }
}

void FubenTeamData::DissolveTeam(FubenMutilType kind, int /*fuben_id*/, int floor, int team_id) {
  std::vector<FubenTeamInfo>& list = CheckTeamInfo(kind, floor);
  // Erasing shifts the teams behind it, so pointers from FindTeam must not be kept across this
  // call.
  if (const auto it = std::ranges::find(list, team_id, &FubenTeamInfo::team_id); it != list.end()) list.erase(it);
  if (kind == FubenMutilType::Team) {
    // Only the member list of that team goes; another team's stays open.
    if (FubenMutilCtrl* ctrl = FubenMutilCtrl::Find()) ctrl->CloseMenListAlertOf(kind, floor, team_id);
  } else {
    DispatchEvent(FLUSH_HHJD_DATA);
  }
  // Goes out for both kinds, once the team is out of the list.
  DispatchEvent(REMOVE_TEAM_DATA);
}

void FubenTeamData::SetTeamDetailInfo(FubenMutilType kind, int /*fuben_id*/, int floor, int team_id,
                                      std::vector<MenberInfo> members) {
  if (FubenTeamInfo* team = FindTeam(kind, floor, team_id)) {
    team->menber_infos = std::move(members);
    // Set even for an empty list: it says that the records came, not that there are any. AddMenber
    // relies on it to choose how to count.
    team->has_menbers = true;
  }
  if (kind == FubenMutilType::Team) DispatchEvent(FLUSH_ROLE_MODEL);
}

void FubenTeamData::DeleteMenber(FubenMutilType kind, int /*fuben_id*/, int floor, int menber_id) {
  // No team id is given, so each team on the floor is searched for the member.
  for (FubenTeamInfo& team : CheckTeamInfo(kind, floor)) {
    const auto it = std::ranges::find(team.menber_infos, menber_id, &MenberInfo::id);
    if (it == team.menber_infos.end()) continue;
    team.menber_infos.erase(it);
    // Lowered together with the records, from 3 to 2 for example, and held at 0 at the least.
    team.menber_count = std::max(team.menber_count - 1, 0);
  }
  DispatchChange(kind);
}

void FubenTeamData::AddMenber(FubenMutilType kind, int /*fuben_id*/, int floor, int team_id, const MenberInfo& member) {
  // A member already stored is not added again, so a repeated message does not raise the count.
  // With the records of two members present, a third gives 3 from the list size. With a count of 2
  // and no records yet, the list would hold just the newcomer and its size would say 1, so the
  // count is raised to 3 instead.
  if (FubenTeamInfo* team = FindTeam(kind, floor, team_id); team && !FindMenber(*team, member.id)) {
    team->menber_infos.push_back(member);
    // Before the member records came, the count is the team's own and grows by the one who joined.
    team->menber_count = team->has_menbers ? static_cast<int>(team->menber_infos.size()) : team->menber_count + 1;
  }
  if (kind == FubenMutilType::Hhjd) RefreshTaskFollow();
  DispatchChange(kind);
}

void FubenTeamData::ChangeReadyState(FubenMutilType kind, int /*fuben_id*/, int floor, int team_id, int menber_id,
                                     int is_ready) {
  if (FubenTeamInfo* team = FindTeam(kind, floor, team_id)) {
    // A member without a stored record has nowhere to keep the mark, so it is not remembered for
    // later.
    if (MenberInfo* member = FindMenber(*team, menber_id)) member->is_ready = is_ready;
  }
  DispatchEvent(FLUSH_TEAM_DATA);
}

void FubenTeamData::ChangeLeader(FubenMutilType kind, int /*fuben_id*/, int floor, int team_id, int menber_id) {
  if (FubenTeamInfo* team = FindTeam(kind, floor, team_id)) {
    // Every flag is rewritten, so the former leader loses the mark in the same pass. Only an id is
    // given, so the new leader's name is taken from the stored record, and leader_name changes
    // only if that record is there.
    for (MenberInfo& member : team->menber_infos) {
      member.is_leader = member.id == menber_id ? 1 : 0;
      if (member.id == menber_id) team->leader_name = member.name;
    }
  }
  DispatchChange(kind);
  // The create button follows who leads.
  if (kind == FubenMutilType::Team) DispatchEvent(CREATE_TEAM_DATA);
}

void FubenTeamData::ChangeTeamState(FubenMutilType kind, int floor, int team_id, int state) {
  if (FubenTeamInfo* team = FindTeam(kind, floor, team_id)) team->state = state;
  if (kind == FubenMutilType::Hhjd) return DispatchEvent(FLUSH_HHJD_DATA);
  DispatchEvent(FLUSH_TEAM_DATA);
  // Carries the team id, so a listener can tell whether the change concerns the team it shows.
  DispatchEvent(FLUSH_ALERT_STATE, team_id);
}

int FubenTeamData::GetTeamCount(FubenMutilType kind, int floor) {
  return static_cast<int>(CheckTeamInfo(kind, floor).size());
}

std::vector<MenberInfo> FubenTeamData::GetTeamDetailInfo(FubenMutilType kind, int floor, int team_id) {
  const FubenTeamInfo* team = FindTeam(kind, floor, team_id);
  // A copy, so the caller may keep it while the stored team changes.
  return team ? team->menber_infos : std::vector<MenberInfo>();
}

const MenberInfo* FubenTeamData::GetMenberById(FubenMutilType kind, int /*fuben_id*/, int floor, int menber_id) {
  // Searches all teams of the floor and returns the first record with that id; the pointer must
  // not outlive the next change to the list.
  for (FubenTeamInfo& team : CheckTeamInfo(kind, floor)) {
    if (const MenberInfo* member = FindMenber(team, menber_id)) return member;
  }
  return nullptr;
}

bool FubenTeamData::IsMyCreatedTeam(FubenMutilType kind, int floor) {
  // Looks at the leader name alone, so a team counts in whatever state it is.
  return std::ranges::any_of(CheckTeamInfo(kind, floor),
                             [](const FubenTeamInfo& t) { return t.leader_name == MyName(); });
}

bool FubenTeamData::IsLeaderForMe(FubenMutilType kind, int floor, int team_id) {
  const FubenTeamInfo* team = FindTeam(kind, floor, team_id);
  // Uses the leader name, not the is_leader flags, so it works before the member records have
  // come.
  return team && team->leader_name == MyName();
}

bool FubenTeamData::IsContainByName(const std::string& name, FubenMutilType kind, int /*fuben_id*/, int floor,
                                    int team_id) {
  const FubenTeamInfo* team = FindTeam(kind, floor, team_id);
  // Searches the member records only. Before they come the answer is false, even for the leader,
  // and IsContainMe inherits this.
  return team && std::ranges::find(team->menber_infos, name, &MenberInfo::name) != team->menber_infos.end();
}

bool FubenTeamData::IsContainMe(FubenMutilType kind, int fuben_id, int floor, int team_id) {
  return IsContainByName(MyName(), kind, fuben_id, floor, team_id);
}

const FubenTeamInfo* FubenTeamData::GetMyTeamInfo(FubenMutilType kind, int floor) {
  for (const FubenTeamInfo& team : CheckTeamInfo(kind, floor)) {
    // The leader name is tried as well as the records, so a team the role leads is found before
    // its records come, while one it merely joined needs them.
    if (team.leader_name == MyName() ||
        std::ranges::find(team.menber_infos, MyName(), &MenberInfo::name) != team.menber_infos.end()) {
      return &team;
    }
  }
  return nullptr;
}

bool FubenTeamData::IsInMyTeam(FubenMutilType kind, int /*fuben_id*/, int floor, int menber_id) {
  const FubenTeamInfo* team = GetMyTeamInfo(kind, floor);
  // False too when the role has no team on that floor.
  return team && std::ranges::find(team->menber_infos, menber_id, &MenberInfo::id) != team->menber_infos.end();
}

int FubenTeamData::GetReadyCount(FubenMutilType kind, int /*fuben_id*/, int floor, int team_id) {
  const FubenTeamInfo* team = FindTeam(kind, floor, team_id);
  // Only a mark of exactly 1 counts as ready. With marks 1, 0 and 1 the result is 2.
  return team ? static_cast<int>(std::ranges::count(team->menber_infos, 1, &MenberInfo::is_ready)) : 0;
}

// --- FubenMutilData

FubenMutilData::FubenMutilData() {
  // The check captures nothing; GetDrfbRemindIndex looks up the data itself each time it runs.
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::DuoRenFuBen, [] { return GetDrfbRemindIndex(); }));
}

int FubenMutilData::GetFubenMaxEnterTimes(FubenMutilType kind) {
  // The entry limit belongs to the kind as a whole and is read from its first floor.
  const TeamFloor* first = FloorOf(kind, 1);
  return first ? first->maxTimes : 0;
}

int FubenMutilData::GetFubenLimitLevel(FubenMutilType kind, int floor) {
  const TeamFloor* row = FloorOf(kind, floor);
  return row ? row->limitLevel : 0;
}

std::vector<Award> FubenMutilData::GetFubenShowAwards(FubenMutilType kind, int floor) {
  const TeamFloor* row = FloorOf(kind, floor);
  return row ? row->showAwards : std::vector<Award>();
}

std::vector<Award> FubenMutilData::GetFubenRealAwardList(FubenMutilType kind, int floor) {
  const TeamFloor* row = FloorOf(kind, floor);
  return row ? row->awards : std::vector<Award>();
}

std::vector<Award> FubenMutilData::GetFubenPannelAwardList(FubenMutilType kind) { return RowOf(kind).pannelShowAwards; }

int FubenMutilData::GetTurnsRefreshTimes(FubenMutilType kind, int floor) {
  const TeamFloor* row = FloorOf(kind, floor);
  return row ? row->refreshTime : 0;
}

int FubenMutilData::GetFloorRefreshTimes(FubenMutilType kind) {
  const TeamFloor* row = FloorOf(kind, GetLayerByCurScene());
  return row ? row->totalTime : 0;
}

int FubenMutilData::GetNeedKilledNum(FubenMutilType kind, int floor) {
  // With 2 it reads floor 2 whatever the scene; with 5 while the role is on floor 3 it reads floor
  // 3. Use GetFloorKillTarget where the floor given must be taken literally.
  return GetFloorKillTarget(kind, floor > 2 ? GetLayerByCurScene() : floor);
}

int FubenMutilData::GetFloorKillTarget(FubenMutilType kind, int floor) {
  const TeamFloor* row = FloorOf(kind, floor);
  return row ? row->MonNum : 0;
}

std::string FubenMutilData::GetFubenName(FubenMutilType kind) {
  const TeamFloor* row = FloorOf(kind, GetLayerByCurScene());
  return row ? row->name : std::string();
}

std::optional<int> FubenMutilData::FubenMutilLayer(int scene_id) {
  const std::vector<TeamFloor>& floors = Config(ZuDuiFuBenCfg).team.sceneInfo;
  for (size_t at = 0; at < floors.size(); ++at) {
    // The reverse of FubenMutilSceneId::Team: a match at index 2 is floor 3. Only the Team kind's
    // floors are searched.
    if (floors[at].sceneId == scene_id) return static_cast<int>(at) + 1;
  }
  return std::nullopt;
}

int FubenMutilData::GetLayerByCurScene() {
  // Falls back to 1 both without a scene object and in a scene that is no floor, so callers get a
  // usable floor number in either case.
  return Scene::Find() ? FubenMutilLayer(Scene::Instance().GetSceneId()).value_or(1) : 1;
}

int FubenMutilData::GetDrfbRemindIndex() {
  const FubenMutilData* data = Find();
  const int used = data ? data->GetFubenUsedTimes(FubenMutilType::Team) : 0;
  // With a limit of 3, 2 used entries leave 1 and give 1, while 3 used give 0. A missing floor row
  // makes the limit 0, so no dot is shown.
  return GetFubenMaxEnterTimes(FubenMutilType::Team) - used > 0 ? 1 : 0;
}

void FubenMutilData::SetFubenUsedTimes(FubenMutilType kind, int times) {
  // Stored first, because the recount below reads this number through GetDrfbRemindIndex. For the
  // other kind nothing more follows.
  fuben_used_times_[kind] = times;
  if (kind != FubenMutilType::Team) return;
  DispatchEvent(LEFT_ENTER_TIMES);
  RecountRemind(RemindName::DuoRenFuBen);
}

int FubenMutilData::GetFubenUsedTimes(FubenMutilType kind) const {
  // Uses find because the method is const and must not create an entry; a kind with no count yet
  // answers 0.
  const auto it = fuben_used_times_.find(kind);
  return it != fuben_used_times_.end() ? it->second : 0;
}

bool FubenMutilData::IsReadyForMe() const {
  const FubenTeamData* teams = FubenTeamData::Find();
  if (!teams) return false;
  // Teams are looked up under floor 1 only.
  const FubenTeamInfo* team = FubenTeamData::Instance().GetMyTeamInfo(FubenMutilType::Team, 1);
  if (!team) return false;
  const auto it = std::ranges::find(team->menber_infos, FubenTeamData::MyName(), &MenberInfo::name);
  // Leading the team is not enough: the role's own member record must be there and marked exactly
  // 1.
  return it != team->menber_infos.end() && it->is_ready == 1;
}

std::vector<FubenTeamInfo> FubenMutilData::GetTeamInfoList(FubenMutilType kind, int floor, int state) const {
  std::vector<FubenTeamInfo> teams;
  if (!FubenTeamData::Find()) return teams;
  for (const FubenTeamInfo& team : FubenTeamData::Instance().CheckTeamInfo(kind, floor)) {
    // Returns copies of the matching teams, unlike the method of the same name in FubenTeamData,
    // which hands out the whole stored list. With states 1, 2 and 1 the default picks the first
    // and the third. Open Hhjd teams have state 0, so it has to be passed for them.
    if (team.state == state) teams.push_back(team);
  }
  return teams;
}

}  // namespace tavo
