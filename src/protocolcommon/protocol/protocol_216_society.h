// System 216, from command 101: friends, enemies and the blacklist; player search and trace; the marriage prompt.
// Commands below 101 belong to the chat window and mail.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// One member of the relation lists. `type` names every list that holds the member (0 friends, 1 enemies,
// 2 blacklist); the server may name several.
struct RelationInfo {
  std::vector<int> type;
  uint32_t role_id = 0;
  std::string name;
  int prof = 0;
  int level = 0;
  int avatar_id = 0;
  int feel = 0;
  int sex = 0;
  std::string guild_name;
  int is_online = 0;
  int intimacy = 0;
  int circle = 0;

  void Fields(auto& wire) {
    wire(Counted<uint8_t>(type, [&](int& t) { wire(I8(t)); }), role_id, name, U8(prof), U16(level), I16(avatar_id),
         feel, U8(sex), guild_name, U8(is_online), intimacy, U16(circle));
  }
};

// A player found by name.
struct SocietySearchInfo {
  uint32_t role_id = 0;
  std::string name;
  int level = 0;
  int role_circle = 0;
  int role_profession = 0;
  int sex = 0;
  std::string guild_name;

  void Fields(auto& wire) {
    wire(role_id, name, U16(level), U16(role_circle), U8(role_profession), U8(sex), guild_name);
  }
};

// A player who killed the main role.
struct EnemyInfo {
  uint32_t role_id = 0;
  std::string name;
  uint32_t kill_time = 0;

  void Fields(auto& wire) { wire(role_id, name, kill_time); }
};

struct CSGetRelationshipList : Protocol<CSGetRelationshipList, 216, 101> {
  void Fields(auto&) {}
};

struct CSSearchSomeOne : Protocol<CSSearchSomeOne, 216, 102> {
  std::string search_name;
  void Fields(auto& wire) { wire(search_name); }
};

// opt_type 0 adds, 1 removes; relate_column is the relation type.
struct CSAddOrDelSomeOne : Protocol<CSAddOrDelSomeOne, 216, 103> {
  int opt_type = 0;
  int relate_column = 0;
  uint32_t role_id = 0;
  std::string role_name;
  void Fields(auto& wire) { wire(U8(opt_type), U8(relate_column), role_id, role_name); }
};

// The answer to a friend request: 1 agrees, 0 refuses.
struct CSIsAgreeAdd : Protocol<CSIsAgreeAdd, 216, 104> {
  int answer_result = 0;
  int relate_column = 0;
  uint32_t opposite_id = 0;
  void Fields(auto& wire) { wire(U8(answer_result), U8(relate_column), opposite_id); }
};

struct CSTracePlayer : Protocol<CSTracePlayer, 216, 105> {
  std::string beTraced_name;
  void Fields(auto& wire) { wire(beTraced_name); }
};

struct CSGetTraceInfo : Protocol<CSGetTraceInfo, 216, 106> {
  void Fields(auto&) {}
};

struct CSGetEnemyList : Protocol<CSGetEnemyList, 216, 107> {
  void Fields(auto&) {}
};

// op_type 1 checks, 2 deletes the enemy of that kill.
struct CSRequestHandleEnemy : Protocol<CSRequestHandleEnemy, 216, 108> {
  int op_type = 1;
  uint32_t kill_time = 0;
  void Fields(auto& wire) { wire(U8(op_type), kill_time); }
};

struct CSExpressMood : Protocol<CSExpressMood, 216, 109> {
  std::string mood_content;
  void Fields(auto& wire) { wire(mood_content); }
};

// 1 accepts the proposal, 0 refuses it.
struct CSReplyMarry : Protocol<CSReplyMarry, 216, 110> {
  int reply_result = 0;
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(U8(reply_result), role_id); }
};

// The whole lists, at entry and on request.
struct SCGetRelationshipList : Protocol<SCGetRelationshipList, 216, 101> {
  std::vector<RelationInfo> relation_info_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(relation_info_list)); }
};

// Members whose records changed.
struct SCIssueUpdateRelationList : Protocol<SCIssueUpdateRelationList, 216, 102> {
  std::vector<RelationInfo> relation_info_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(relation_info_list)); }
};

struct SCGetSearchResult : Protocol<SCGetSearchResult, 216, 103> {
  std::vector<SocietySearchInfo> search_result_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(search_result_list)); }
};

// Someone asks to become the main role's friend.
struct SCAddSomeOneWaitAgree : Protocol<SCAddSomeOneWaitAgree, 216, 104> {
  uint32_t self_id = 0;
  std::string self_name;
  int level = 0;
  int prof = 0;
  std::string guild_name;
  int sex = 0;
  int circle = 0;
  void Fields(auto& wire) { wire(self_id, self_name, U16(level), U8(prof), guild_name, U8(sex), U16(circle)); }
};

// A member joined (op_type 0, with the record) or left (1, by role id) a list.
struct SCAddOrDelNeedInfo : Protocol<SCAddOrDelNeedInfo, 216, 105> {
  int relate_column = 0;
  int op_type = 0;
  RelationInfo opposite_info;
  uint32_t role_id = 0;
  void Fields(auto& wire) {
    wire(U8(relate_column), U8(op_type));
    if (op_type == 0) {
      wire(opposite_info);
    } else {
      wire(role_id);
    }
  }
};

struct SCGetTraceInfo : Protocol<SCGetTraceInfo, 216, 106> {
  uint32_t role_id = 0;
  std::string name;
  int scene_id = 0;
  std::string scene_name;
  int pos_x = 0;
  int pos_y = 0;
  void Fields(auto& wire) { wire(role_id, name, U16(scene_id), scene_name, U16(pos_x), U16(pos_y)); }
};

struct SCSendEnemyList : Protocol<SCSendEnemyList, 216, 107> {
  std::vector<EnemyInfo> enemy_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(enemy_list)); }
};

struct SCHandleEnemyResult : Protocol<SCHandleEnemyResult, 216, 108> {
  int op_type = 0;
  void Fields(auto& wire) { wire(U8(op_type)); }
};

struct SCCurrentMood : Protocol<SCCurrentMood, 216, 109> {
  void Fields(auto&) {}
};

struct SCRequestMarry : Protocol<SCRequestMarry, 216, 110> {
  uint32_t role_id = 0;
  std::string role_name;
  void Fields(auto& wire) { wire(role_id, role_name); }
};

}  // namespace tavo
