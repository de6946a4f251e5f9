// The main role's relations with other players: the friend, enemy and blacklist lists, the last search, the friend
// requests waiting for an answer, where traced players were last seen, and the latest marriage request.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/society/society_enums.h"

namespace tavo {

struct RelationInfo;
struct SCGetSearchResult;
struct SCAddOrDelNeedInfo;
struct SCAddSomeOneWaitAgree;
struct SCGetTraceInfo;
struct SCSendEnemyList;
struct SCRequestMarry;
struct EnemyInfo;

namespace RemindName {
inline constexpr char ApplyAddFriends[] = "ApplyAddFriends";
}  // namespace RemindName

// One member of one relation list.
struct RelationRecord {
  SOCIETY_RELATION_TYPE type = SOCIETY_RELATION_TYPE::FRIEND;
  uint32_t role_id = 0;
  std::string name;
  int prof = 0;
  int level = 0;
  int avatar_id = 0;
  int feel = 0;
  int sex = 0;
  std::string guild_name;
  int is_online = SOCIETY_OFFLINE;
  int intimacy = 0;
  int circle = 0;
};

struct FriendRequest {
  uint32_t role_id = 0;
  std::string name;
  int level = 0;
  int role_profession = 0;
  std::string society_name;
  int sex = 0;
  std::optional<int> role_circle;
};

struct SearchRecord {
  uint32_t role_id = 0;
  std::string name;
  int level = 0;
  std::optional<int> role_circle;
  int role_profession = 0;
  int sex = 0;
  std::string guild_name;
};

struct TraceInfo {
  uint32_t role_id = 0;
  std::string name;
  int scene_id = 0;
  std::string scene_name;
  int pos_x = 0;
  int pos_y = 0;
  int index = 0;  // the running number of the trace result
};

struct MarryRequest {
  uint32_t role_id = 0;
  std::string role_name;
};

struct SumUp {
  int online = 0;
  int total = 0;
};

// A row of the relation page: a group's header, or one of its members.
struct RelationRow {
  std::string name;
  std::optional<SOCIETY_RELATION_TYPE> type;  // members only
  int tree_index = 0;
  std::optional<uint32_t> role_id;
  int sex = 0;
  int role_profession = 0;
  std::optional<int> role_level;
  std::string society_name;
  std::optional<int> role_circle;
  int is_online = SOCIETY_OFFLINE;
};

struct RelationGroup {
  int type = 0;  // the group's position, from 1
  SOCIETY_RELATION_TYPE index = SOCIETY_RELATION_TYPE::FRIEND;
  RelationRow header;
  std::vector<RelationRow> child;
};

class SocietyData : public BaseData, public Singleton<SocietyData> {
 public:
  static constexpr Event<> SOCIETY_LIST_CHANGE{"society_list_change"};
  static constexpr Event<> SHOW_RULES_CHANGE{"show_rules_change"};
  // A relation list of that type changed.
  static constexpr Event<SOCIETY_RELATION_TYPE> RERATION_INFO_CHANGE{"reration_info_change"};
  static constexpr int kRelationTypes = 3;

  SocietyData();

  const std::vector<RelationRecord>& GetRelationshipList(SOCIETY_RELATION_TYPE type) const;
  const std::vector<RelationRecord>& GetFriendList() const {
    return GetRelationshipList(SOCIETY_RELATION_TYPE::FRIEND);
  }
  // The three lists, by relation type.
  const std::array<std::vector<RelationRecord>, kRelationTypes>& GetListAll() const { return relation_list_; }
  bool InList(SOCIETY_RELATION_TYPE type, uint32_t role_id) const;
  // What other features ask; they answer as for no friends while the society is absent.
  static bool IsFriend(const std::string& name);
  static int64_t GetFriendIdByName(const std::string& name);
  static int GetFriendLevelByName(const std::string& name);
  static std::vector<TraceInfo> GetTraceInfoData();
  // Whether the role is in the main role's team.
  static bool IsTeamMember(uint32_t role_id);

  void SetSearchResultData(const SCGetSearchResult& message);
  const std::vector<SearchRecord>& GetSearchResult() const { return search_result_; }
  void EmptySearchResult() { search_result_.clear(); }
  void DelSearchResultData(uint32_t role_id);

  const std::vector<FriendRequest>& GetApplyListData() const { return apply_list_; }
  void EmptyApplyList() { apply_list_.clear(); }
  void SetApplyListData(const SCAddSomeOneWaitAgree& message);
  void DelAskAddSendData(uint32_t role_id);

  void UpdateRelationshipList(const std::vector<RelationInfo>& list);
  void SetRelationListData(SOCIETY_RELATION_TYPE type, RelationRecord record);
  void AddOrDelSomeOneData(const SCAddOrDelNeedInfo& message);
  void SortAndSumUpRelationList();

  void SetEnemyListData(const SCSendEnemyList& message);
  const std::vector<EnemyInfo>& GetEnemyListData() const { return enemy_list_; }
  void SetTraceInfoData(const SCGetTraceInfo& message);
  // n 1, 2, 3 are friends, enemies and the blacklist.
  static SumUp GetOnlineAndTotalNum(int n);
  // A flag that asks for online members only; false shows all again.
  void SetShowRules(bool online_only);
  bool GetShowRules() const { return rules_; }
  void SetRequestMarry(const SCRequestMarry& message);
  const std::optional<MarryRequest>& GetRequestMarry() const { return request_marry_; }
  static int GetRemindIndex();
  // The groups of the relation page with these titles, friends first.
  const std::vector<RelationGroup>& InitListData(const std::array<std::string, kRelationTypes>& titles);

 private:
  std::vector<RelationRecord>& List(SOCIETY_RELATION_TYPE type) { return relation_list_[static_cast<int>(type)]; }

  std::array<std::vector<RelationRecord>, kRelationTypes> relation_list_;
  std::array<SumUp, kRelationTypes> sum_up_;
  std::vector<SearchRecord> search_result_;
  std::vector<FriendRequest> apply_list_;
  std::vector<TraceInfo> trace_target_info_;
  std::vector<EnemyInfo> enemy_list_;
  int info_index_ = 0;
  bool rules_ = true;
  std::vector<RelationGroup> list_data_;
  std::optional<MarryRequest> request_marry_;
};

}  // namespace tavo
