// The state of the team dungeons: the ten-floor team dungeon's table, the entries used by kind, the kills on the
// floor and its red dot (FubenMutilData); and the lobby lists of teams of both kinds with their members
// (FubenTeamData), kept apart from the social team.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/award.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_224_fuben_mutil.h"

namespace tavo {

// The two dungeon kinds that form teams in a lobby.
enum class FubenMutilType { Team = 2, Hhjd = 4 };

// The dungeon ids and floor scenes, from the team dungeon table.
namespace FubenMutilId {
int Team();
int Hhjd1();
}  // namespace FubenMutilId

namespace FubenMutilSceneId {
// The scene of floor `floor` (from 1) of the team dungeon; 0 for a floor it does not have.
int Team(int floor = 1);
}  // namespace FubenMutilSceneId

// The floor under which the forbidden area's teams are listed.
inline constexpr int kHhjd1Layer = 1;

namespace RemindName {
inline constexpr char DuoRenFuBen[] = "DuoRenFuBen";
}  // namespace RemindName

struct MenberInfo {
  int id = 0;
  std::string name;
  int is_leader = 0;
  int is_ready = 0;
};

struct FubenTeamInfo {
  int team_id = 0;
  int fuben_layer = 0;
  int max_men_count = 0;  // the server's; the window shows a limit of its own
  int state = 0;          // team dungeon: 1 forming, 2 entered; forbidden area: 0 open, else fighting
  std::string leader_name;
  int menber_count = 0;
  std::vector<MenberInfo> menber_infos;
  bool has_menbers = false;  // the member records came
};

class FubenTeamData : public BaseData, public Singleton<FubenTeamData> {
 public:
  static constexpr Event<> FLUSH_MUTIL_DATA{"flush_mutil_data"};
  static constexpr Event<> FLUSH_HHJD_DATA{"flush_hhjd_data"};
  static constexpr Event<> FLUSH_TEAM_DATA{"flush_team_data"};
  static constexpr Event<> FLUSH_ROLE_MODEL{"flush_role_model"};
  static constexpr Event<> REMOVE_TEAM_DATA{"remove_team_data"};
  static constexpr Event<> CREATE_TEAM_DATA{"create_team_data"};
  static constexpr Event<int> FLUSH_ALERT_STATE{"flush_alert_state"};

  // --- Writers. A team or member that is not stored changes nothing, and the event goes out all the same.
  // A team as the server lists it.
  using Received = FubenTeamRecord;
  void SetTeamInfos(FubenMutilType kind, const std::vector<Received>& list);
  void AddTeamInfo(FubenMutilType kind, int fuben_id, int floor, const Received& record);
  void ChangeTeamInfo(FubenMutilType kind, int fuben_id, int floor, const Received& record);
  void DissolveTeam(FubenMutilType kind, int fuben_id, int floor, int team_id);
  void SetTeamDetailInfo(FubenMutilType kind, int fuben_id, int floor, int team_id, std::vector<MenberInfo> members);
  void DeleteMenber(FubenMutilType kind, int fuben_id, int floor, int menber_id);
  void AddMenber(FubenMutilType kind, int fuben_id, int floor, int team_id, const MenberInfo& member);
  void ChangeReadyState(FubenMutilType kind, int fuben_id, int floor, int team_id, int menber_id, int is_ready);
  void ChangeLeader(FubenMutilType kind, int fuben_id, int floor, int team_id, int menber_id);
  void ChangeTeamState(FubenMutilType kind, int floor, int team_id, int state);

  // --- Queries; a kind or floor never received answers from an empty list.
  std::vector<FubenTeamInfo>& CheckTeamInfo(FubenMutilType kind, int floor);
  // Every state, the role's own team first when it leads one.
  const std::vector<FubenTeamInfo>& GetTeamInfoList(FubenMutilType kind, int floor) {
    return CheckTeamInfo(kind, floor);
  }
  int GetTeamCount(FubenMutilType kind, int floor);
  std::vector<MenberInfo> GetTeamDetailInfo(FubenMutilType kind, int floor, int team_id);
  const MenberInfo* GetMenberById(FubenMutilType kind, int fuben_id, int floor, int menber_id);
  bool IsMyCreatedTeam(FubenMutilType kind, int floor);
  bool IsLeaderForMe(FubenMutilType kind, int floor, int team_id);
  bool IsContainByName(const std::string& name, FubenMutilType kind, int fuben_id, int floor, int team_id);
  bool IsContainMe(FubenMutilType kind, int fuben_id, int floor, int team_id);
  const FubenTeamInfo* GetMyTeamInfo(FubenMutilType kind, int floor);
  bool IsInMyTeam(FubenMutilType kind, int fuben_id, int floor, int menber_id);
  int GetReadyCount(FubenMutilType kind, int fuben_id, int floor, int team_id);
  // The first team of that id; null when there is none.
  FubenTeamInfo* FindTeam(FubenMutilType kind, int floor, int team_id);

  static const std::string& MyName();

 private:
  void Insert(std::vector<FubenTeamInfo>& list, FubenTeamInfo team) const;
  void DispatchChange(FubenMutilType kind);

  std::map<FubenMutilType, std::map<int, std::vector<FubenTeamInfo>>> team_info_list_;
};

class FubenMutilData : public BaseData, public Singleton<FubenMutilData> {
 public:
  // The used entries of the team dungeon changed.
  static constexpr Event<> LEFT_ENTER_TIMES{"left_enter_times"};

  FubenMutilData();

  // --- The table, for the kinds' floors from 1.
  static int GetFubenMaxEnterTimes(FubenMutilType kind);
  static int GetFubenLimitLevel(FubenMutilType kind, int floor);
  static std::vector<Award> GetFubenShowAwards(FubenMutilType kind, int floor);
  static std::vector<Award> GetFubenAwardList(FubenMutilType kind, int floor) {
    return GetFubenShowAwards(kind, floor);
  }
  static std::vector<Award> GetFubenRealAwardList(FubenMutilType kind, int floor);
  static std::vector<Award> GetFubenPannelAwardList(FubenMutilType kind);
  // Seconds of one turn of the floor.
  static int GetTurnsRefreshTimes(FubenMutilType kind, int floor);
  // Seconds that the floor of the current scene lasts.
  static int GetFloorRefreshTimes(FubenMutilType kind);
  // Beyond the second floor the argument names the dungeon, and the floor of the current scene counts.
  static int GetNeedKilledNum(FubenMutilType kind, int floor);
  // The kill target of that floor, whatever the scene.
  static int GetFloorKillTarget(FubenMutilType kind, int floor);
  static std::string GetFubenName(FubenMutilType kind);
  // The floor, from 1, whose scene this is; none for a scene that is no floor.
  static std::optional<int> FubenMutilLayer(int scene_id);
  // The floor of the current scene, 1 outside the dungeon.
  static int GetLayerByCurScene();
  static int GetDrfbRemindIndex();

  void SetFubenUsedTimes(FubenMutilType kind, int times);
  int GetFubenUsedTimes(FubenMutilType kind) const;
  void SetCurKilledNum(int count) { cur_kill_num_ = count; }
  int GetCurKilledNum() const { return cur_kill_num_; }
  // The role's own team of the team dungeon holds its record, marked ready.
  bool IsReadyForMe() const;
  // The teams of that kind and floor in that state, in stored order.
  std::vector<FubenTeamInfo> GetTeamInfoList(FubenMutilType kind, int floor, int state = 1) const;

 private:
  std::map<FubenMutilType, int> fuben_used_times_;
  int cur_kill_num_ = 0;
};

}  // namespace tavo
