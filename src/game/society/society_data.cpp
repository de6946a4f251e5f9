/*
 * Keeps the state behind the society views and raises an event when a part that they show changes.
 * Server messages are copied into records held in one list per relation type, and a role may stand
 * in several lists at once. After a batch of changes SortAndSumUpRelationList must run, since the
 * group titles and InitListData rely on its order and counts. The static queries test Find() first
 * and give an empty answer when there is no model.
 */
#include "game/society/society_data.h"

#include <algorithm>
#include <set>

#include "base/log.h"
#include "base/lookup.h"
#include "game/common/hud_team.h"
#include "game/common/remind_manager.h"
#include "protocolcommon/protocol/protocol_216_society.h"

namespace tavo {
namespace {

constexpr int kTypes = SocietyData::kRelationTypes;

// The type is passed separately because one RelationInfo can belong to several lists and then
// yields one record for each.
RelationRecord ToRecord(const RelationInfo& info, SOCIETY_RELATION_TYPE type) {
  return {.type = type,
          .role_id = info.role_id,
          .name = info.name,
          .prof = info.prof,
          .level = info.level,
          .avatar_id = info.avatar_id,
          .feel = info.feel,
          .sex = info.sex,
          .guild_name = info.guild_name,
          .is_online = info.is_online,
          .intimacy = info.intimacy,
          .circle = info.circle};
}

// Lives as long as the program, so GetRelationshipList can return a reference to it for an unknown
// type.
const std::vector<RelationRecord> kNone;

}  // namespace

SocietyData::SocietyData() {
  TakeInstance();  // a second model has been reported and takes over
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::ApplyAddFriends, &GetRemindIndex));
}

// Accepts any value, unlike the private List(), which indexes unchecked and needs a type tested
// beforehand.
const std::vector<RelationRecord>& SocietyData::GetRelationshipList(SOCIETY_RELATION_TYPE type) const {
  const int at = static_cast<int>(type);
  return at >= 0 && at < kTypes ? relation_list_[at] : kNone;
}

bool SocietyData::InList(SOCIETY_RELATION_TYPE type, uint32_t role_id) const {
  return std::ranges::any_of(GetRelationshipList(type), [&](const RelationRecord& r) { return r.role_id == role_id; });
}

namespace {

// The pointer leads into the live friend list and holds only until that list is next changed or
// sorted, so callers read it at once and do not keep it.
const RelationRecord* FindFriend(const std::string& name) {
  if (!SocietyData::Find()) return nullptr;
  for (const RelationRecord& record : SocietyData::Instance().GetFriendList()) {
    if (record.name == name) return &record;
  }
  return nullptr;
}

}  // namespace

bool SocietyData::IsFriend(const std::string& name) { return FindFriend(name) != nullptr; }

// The result is 64 bits wide so that every uint32_t id stays positive and -1 can only mean that no
// friend has the name.
int64_t SocietyData::GetFriendIdByName(const std::string& name) {
  const RelationRecord* record = FindFriend(name);
  return record ? int64_t{record->role_id} : -1;
}

// A level of 0 stands for no such friend.
int SocietyData::GetFriendLevelByName(const std::string& name) {
  const RelationRecord* record = FindFriend(name);
  return record ? record->level : 0;
}

std::vector<TraceInfo> SocietyData::GetTraceInfoData() {
  return Find() ? Instance().trace_target_info_ : std::vector<TraceInfo>{};
}

bool SocietyData::IsTeamMember(uint32_t role_id) {
  return std::ranges::any_of(HudTeam::Now().members, [&](const HudTeam::Member& m) { return m.role_id == role_id; });
}

// Replaces the earlier results as a whole; an empty answer therefore empties the list, and the
// event is raised all the same.
void SocietyData::SetSearchResultData(const SCGetSearchResult& message) {
  search_result_.clear();
  for (const SocietySearchInfo& info : message.search_result_list) {
    search_result_.push_back({.role_id = info.role_id,
                              .name = info.name,
                              .level = info.level,
                              .role_circle = info.role_circle,
                              .role_profession = info.role_profession,
                              .sex = info.sex,
                              .guild_name = info.guild_name});
  }
  DispatchEvent(SOCIETY_LIST_CHANGE);
}

// Raises no event, so a view showing the results keeps its row until its next flush.
void SocietyData::DelSearchResultData(uint32_t role_id) {
  std::erase_if(search_result_, [&](const SearchRecord& r) { return r.role_id == role_id; });
}

void SocietyData::SetApplyListData(const SCAddSomeOneWaitAgree& message) {
  // self_id is the asking player's id. A repeated request from the same role changes nothing: the
  // first record stays and no event is raised.
  if (std::ranges::any_of(apply_list_, [&](const FriendRequest& r) { return r.role_id == message.self_id; })) return;
  apply_list_.push_back({.role_id = message.self_id,
                         .name = message.self_name,
                         .level = message.level,
                         .role_profession = message.prof,
                         .society_name = message.guild_name,
                         .sex = message.sex,
                         .role_circle = message.circle});
  DispatchEvent(SOCIETY_LIST_CHANGE);
  RecountRemind(RemindName::ApplyAddFriends);
}

// Neither raises an event nor recounts the reminder; AddOrDelSomeOneData does both after calling
// it.
void SocietyData::DelAskAddSendData(uint32_t role_id) {
  std::erase_if(apply_list_, [&](const FriendRequest& r) { return r.role_id == role_id; });
}

// Merges the infos into the lists and leaves roles that are not mentioned as they were. An info
// with types 0, 1 and 7 updates lists 0 and 1 and skips 7.
void SocietyData::UpdateRelationshipList(const std::vector<RelationInfo>& list) {
  std::set<int> touched;
  for (const RelationInfo& info : list) {
    for (const int type : info.type) {
      // Relation types that the client does not know are left to the server.
      if (type < 0 || type >= kTypes) continue;
      SetRelationListData(static_cast<SOCIETY_RELATION_TYPE>(type), ToRecord(info, SOCIETY_RELATION_TYPE(type)));
      touched.insert(type);
    }
  }
  // The set gives one event per changed list, however many of its members were updated.
  for (const int type : touched) DispatchEvent(RERATION_INFO_CHANGE, static_cast<SOCIETY_RELATION_TYPE>(type));
  SortAndSumUpRelationList();
}

// The type argument overrides the record's own, so a record always names the list it stands in. A
// role already in the list is replaced, not added twice.
void SocietyData::SetRelationListData(SOCIETY_RELATION_TYPE type, RelationRecord record) {
  if (static_cast<int>(type) < 0 || static_cast<int>(type) >= kTypes) return;
  record.type = type;
  Upsert(List(type), &RelationRecord::role_id, std::move(record));
}

// Any operation other than ADD is taken as a removal. The two read the role from different fields:
// an addition from opposite_info.role_id, a removal from role_id.
void SocietyData::AddOrDelSomeOneData(const SCAddOrDelNeedInfo& message) {
  if (message.relate_column < 0 || message.relate_column >= kTypes) {
    Log("[SocietyData] a relation change names the unknown list {}", message.relate_column);
    return;
  }
  const auto type = static_cast<SOCIETY_RELATION_TYPE>(message.relate_column);
  if (message.op_type == static_cast<int>(SOCIETY_OPERATE_TYPE::ADD)) {
    SetRelationListData(type, ToRecord(message.opposite_info, type));
    // Joining any of the three lists, the blacklist included, ends that role's waiting friend
    // request.
    DelAskAddSendData(message.opposite_info.role_id);
  } else {
    std::vector<RelationRecord>& list = List(type);
    const auto found = std::ranges::find(list, message.role_id, &RelationRecord::role_id);
    // Removing a role that is not in the list is no error; the events below are still raised.
    if (found != list.end()) list.erase(found);
  }
  SortAndSumUpRelationList();
  DispatchEvent(RERATION_INFO_CHANGE, type);
  DispatchEvent(SOCIETY_LIST_CHANGE);
  RecountRemind(RemindName::ApplyAddFriends);
}

// Online members come first, then higher levels, and equal members keep their order. Offline 90,
// online 50 and online 70 become online 70, online 50, offline 90, with a sum of 2 online out of
// 3.
void SocietyData::SortAndSumUpRelationList() {
  for (int type = 0; type < kTypes; ++type) {
    std::vector<RelationRecord>& list = relation_list_[type];
    std::ranges::stable_sort(list, [](const RelationRecord& a, const RelationRecord& b) {
      return a.is_online != b.is_online ? a.is_online > b.is_online : a.level > b.level;
    });
    sum_up_[type] = {.online = static_cast<int>(std::ranges::count(list, SOCIETY_ONLINE, &RelationRecord::is_online)),
                     .total = static_cast<int>(list.size())};
  }
}

void SocietyData::SetEnemyListData(const SCSendEnemyList& message) { enemy_list_ = message.enemy_list; }

// The number counts trace results of all roles together, starting at 1. Tracing a role again
// replaces its entry and gives it the new number: tracing A, B, A leaves A with 3 and B with 2.
void SocietyData::SetTraceInfoData(const SCGetTraceInfo& message) {
  ++info_index_;
  TraceInfo trace{.role_id = message.role_id,
                  .name = message.name,
                  .scene_id = message.scene_id,
                  .scene_name = message.scene_name,
                  .pos_x = message.pos_x,
                  .pos_y = message.pos_y,
                  .index = info_index_};
  Upsert(trace_target_info_, &TraceInfo::role_id, std::move(trace));
}

// The argument counts from 1 while the array counts from 0, so 2 reads sum_up_[1]. Anything
// outside 1 to 3 gives zeros.
SumUp SocietyData::GetOnlineAndTotalNum(int n) {
  if (!Find() || n < 1 || n > kTypes) return {};
  return Instance().sum_up_[n - 1];
}

// The stored flag is the opposite of the argument: false stores true, which is also the initial
// value.
void SocietyData::SetShowRules(bool online_only) {
  rules_ = !online_only;
  DispatchEvent(SHOW_RULES_CHANGE);
}

void SocietyData::SetRequestMarry(const SCRequestMarry& message) {
  request_marry_ = MarryRequest{.role_id = message.role_id, .role_name = message.role_name};
}

// A yes or no, not a count: five waiting requests still give 1.
int SocietyData::GetRemindIndex() { return Find() && !Instance().apply_list_.empty() ? 1 : 0; }

// Rebuilds list_data_ and returns a reference to it, so the groups hold only until the next call.
// An empty list still gets its header.
const std::vector<RelationGroup>& SocietyData::InitListData(const std::array<std::string, kRelationTypes>& titles) {
  list_data_.clear();
  for (int type = 0; type < kTypes; ++type) {
    // The header's role_id and type stay empty, which is how the rows tell a header from a member.
    RelationGroup group{
        .type = type + 1, .index = static_cast<SOCIETY_RELATION_TYPE>(type), .header = {.name = titles[type]}};
    const std::vector<RelationRecord>& list = relation_list_[type];
    for (int at = 0; at < std::ssize(list); ++at) {
      const RelationRecord& record = list[at];
      group.child.push_back({.name = record.name,
                             .type = record.type,
                             .tree_index = at,
                             .role_id = record.role_id,
                             .sex = record.sex,
                             .role_profession = record.prof,
                             .role_level = record.level,
                             .society_name = record.guild_name,
                             .role_circle = record.circle,
                             .is_online = record.is_online});
    }
    list_data_.push_back(std::move(group));
  }
  return list_data_;
}

}  // namespace tavo
