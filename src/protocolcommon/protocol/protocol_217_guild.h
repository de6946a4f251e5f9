// System 217: the guild. Its information, members, the guilds of the server with their relations and wars, join
// requests, invitations, league requests and summons, the storage, the events, the red envelope and the offer tasks.
// The guild boss and the impeachment record keep the game server's pairs of system 10; the crest slots are the
// messages of protocol_223_boss.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocolcommon/item_record.h"
#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// --- Records

// The own guild. Posts are the codes of SOCIAL_MASK_DEF.
struct GuildInfoRecord {
  int collect_times = 0;
  int64_t contribution = 0;
  int cur_guild_level = 0;
  int cur_member_num = 0;
  int exorcism_times = 0;
  std::string founder_name;
  std::string guild_QQ_id;
  std::string guild_affiche;
  int64_t guild_bankroll = 0;
  int64_t guild_exp = 0;
  int64_t guild_flag_exp = 0;
  int guild_flag_level = 0;
  int guild_join_handle = 0;
  int guild_max_level = 0;
  std::string guild_name;
  int guild_rank = 0;
  int guild_title_id = 0;
  std::string leader_name;
  uint32_t leader_role_id = 0;
  int max_member_num = 0;
  int64_t personal_guild_integral = 0;
  int personal_guild_integral_rank = 0;
  std::string public_affiche;
  int64_t today_donate_val = 0;
  int64_t today_donate_ybval = 0;
  int transportation_times = 0;
  std::string voice_channel_declaration;
  std::string voice_channel_id;
  int voice_channel_type = 0;
  int self_position = 0;
  std::string private_affiche;
  // Left out of Fields, so it is still 0 after the record is decoded. The value arrives in
  // SCGuildDetailedInfo::is_join_guild, next to the record, and has to be copied over from there.
  int is_join_guild = 0;  // from the message, not the record

  // Runs both when the message is decoded and when it is encoded, so the argument list is the wire
  // layout. It names the members in declaration order, from collect_times to private_affiche.
  // Swapping two entries or changing a U8 to a U16 shifts what follows, and the other end has to
  // change with it. Counters are plain int in memory but take 8 or 16 bits here, so a U16 count
  // has room for 0 to 65535.
  void Fields(auto& wire) {
    wire(U16(collect_times), contribution, U16(cur_guild_level), U16(cur_member_num), U16(exorcism_times), founder_name,
         guild_QQ_id, guild_affiche, guild_bankroll, guild_exp, guild_flag_exp, U16(guild_flag_level),
         U8(guild_join_handle), U16(guild_max_level), guild_name, U16(guild_rank), U16(guild_title_id), leader_name,
         leader_role_id, U16(max_member_num), personal_guild_integral, U16(personal_guild_integral_rank),
         public_affiche, today_donate_val, today_donate_ybval, U16(transportation_times), voice_channel_declaration,
         voice_channel_id, U8(voice_channel_type), U8(self_position), private_affiche);
  }
};

// One row of the roster. SCGuildMemberList brings these in bulk and SCEditGuildMemberInfo one at a
// time. SCGuildMemberInfoChange and SCGuildPositionChange carry just some of the fields, with
// role_id as the key to find the row.
struct GuildMemberRecord {
  uint32_t role_id = 0;
  ObjId obj_id = 0;
  std::string name;
  int sex = 0;
  int level = 0;
  int prof = 0;
  int position = 0;
  int is_online = 0;
  int64_t login_time = 0;  // server seconds of the last login
  int64_t capacity = 0;
  int64_t contribution = 0;
  void Fields(auto& wire) {
    wire(role_id, obj_id, name, U8(sex), U16(level), U8(prof), U8(position), U8(is_online), login_time, capacity,
         contribution);
  }
};

// Here a guild has both id and name, while GuildWarEntry has the name alone. Matching a war entry
// to a row of this list therefore goes by guild_name.
struct GuildListRecord {
  uint32_t guild_id = 0;
  int guild_rank = 0;
  std::string guild_name;
  std::string leader_name;
  int guild_level = 0;
  int guild_member_num = 0;
  int relationship = 0;       // GUILD_RELATIONSHIP
  int64_t war_left_time = 0;  // seconds
  void Fields(auto& wire) {
    wire(guild_id, U16(guild_rank), guild_name, leader_name, U16(guild_level), U16(guild_member_num), U8(relationship),
         war_left_time);
  }
};

// Keeps both ids of the applicant because CSGuildAuditingResult sends both back with the verdict.
struct GuildJoinReqRecord {
  ObjId obj_id = 0;
  uint32_t role_id = 0;
  std::string role_name;
  int level = 0;
  int prof = 0;
  void Fields(auto& wire) { wire(obj_id, role_id, role_name, U16(level), U8(prof)); }
};

// Carries no id. An invitation built from this record can fill role_name of CSInviteJoinGuildReq,
// but the obj_id has to come from elsewhere.
struct GuildQualifiedPlayer {
  std::string role_name;
  int level = 0;
  int prof = 0;
  void Fields(auto& wire) { wire(role_name, U16(level), U8(prof)); }
};

struct GuildEventRecord {
  int64_t time = 0;     // seconds since the epoch
  std::string content;  // markup that the server writes
  void Fields(auto& wire) { wire(time, content); }
};

struct GuildWarEntry {
  std::string guild_name;
  int relationship = 0;
  int64_t war_left_time = 0;
  void Fields(auto& wire) { wire(guild_name, U8(relationship), war_left_time); }
};

// One taker of a red envelope and the gold received. SCGuildRecInfo and SCSentRedEnvelopeResult
// share this layout, so a change here alters both messages.
struct GuildHbReceiver {
  std::string name;
  int64_t gold_num = 0;
  void Fields(auto& wire) { wire(name, gold_num); }
};

struct GuildOfferTask {
  int task_id = 0;
  int task_state = 0;  // 2 finished
  int complete_num = 0;
  // Separate from task_state, so a finished task (state 2) can be told apart by whether its reward
  // flag is set.
  int is_reward = 0;
  void Fields(auto& wire) { wire(U16(task_id), U8(task_state), U32(complete_num), U8(is_reward)); }
};

struct GuildBossEntry {
  int boss_index = 0;
  int boss_id = 0;
  int64_t boss_hp = 0;
  int boss_survive = 0;  // 1 killed this week
  void Fields(auto& wire) { wire(U8(boss_index), U32(boss_id), boss_hp, U8(boss_survive)); }
};

struct GuildBossRankEntry {
  uint32_t user_id = 0;
  std::string user_name;
  int ranking = 0;
  int64_t damage = 0;
  void Fields(auto& wire) { wire(user_id, user_name, U16(ranking), damage); }
};

// The ranking of one boss. The inner list has its own 8-bit count, so each boss can bring up to
// 255 rows, and boss_index ties the rows to the GuildBossEntry with the same index.
struct GuildBossRankList {
  int boss_index = 0;
  std::vector<GuildBossRankEntry> list;
  void Fields(auto& wire) { wire(U8(boss_index), Counted<uint8_t>(list)); }
};

// --- Notifications

struct SCGuildDetailedInfo : Protocol<SCGuildDetailedInfo, 217, 1> {
  // Test that it holds a value before reading it; the default is empty. is_join_guild lies outside
  // the optional and is transmitted in both cases.
  std::optional<GuildInfoRecord> info;  // absent: the role has no guild
  int is_join_guild = 0;
  void Fields(auto& wire) { wire(info, U8(is_join_guild)); }
};

// No result code is carried, so the arrival of the message is all that the receiver learns from
// it.
struct SCCreateGuildResult : Protocol<SCCreateGuildResult, 217, 2> {
  void Fields(auto&) {}
};

// A long list comes in pages; the last carries the whole list.
struct SCCurServerGuildList : Protocol<SCCurServerGuildList, 217, 3> {
  // Since the last page repeats the whole list, it must replace what earlier pages brought.
  // Appending it would show the guilds of those pages twice.
  int cur_page = 0;
  int total_pages = 0;
  std::vector<GuildListRecord> list;
  // The count takes 16 bits, which allows 65535 rows; an 8-bit count as in SCQualifiedInvitePlayer
  // would stop at 255.
  void Fields(auto& wire) { wire(U16(cur_page), U16(total_pages), Counted<uint16_t>(list)); }
};

struct SCJoinGuildReqList : Protocol<SCJoinGuildReqList, 217, 4> {
  std::vector<GuildJoinReqRecord> join_req_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(join_req_list)); }
};

struct SCGuildMemberList : Protocol<SCGuildMemberList, 217, 5> {
  std::vector<GuildMemberRecord> list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(list)); }
};

struct SCOpenCallGuildMember : Protocol<SCOpenCallGuildMember, 217, 6> {
  int call_type = 0;
  std::string role_name;
  int scene_id = 0;
  std::string scene_name;
  int x = 0;
  int y = 0;
  void Fields(auto& wire) { wire(U8(call_type), role_name, U16(scene_id), scene_name, U16(x), U16(y)); }
};

struct SCQualifiedInvitePlayer : Protocol<SCQualifiedInvitePlayer, 217, 7> {
  std::vector<GuildQualifiedPlayer> player_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(player_list)); }
};

// guild_id and obj_id have to be kept until the player decides, because CSGuildInviteAnswer
// returns both along with the answer.
struct SCJoinGuildInvite : Protocol<SCJoinGuildInvite, 217, 8> {
  uint32_t guild_id = 0;
  ObjId obj_id = 0;
  std::string guild_name;
  std::string role_name;
  int cur_member_num = 0;
  int guild_total_num = 0;
  void Fields(auto& wire) { wire(guild_id, obj_id, guild_name, role_name, U16(cur_member_num), U16(guild_total_num)); }
};

// A bare signal without any new values. To get those, the client has to ask, for instance with
// CSGetGuildDetailedInfoReq.
struct SCUpdateGuildInfo : Protocol<SCUpdateGuildInfo, 217, 9> {
  void Fields(auto&) {}
};

struct SCOnWarGuildList : Protocol<SCOnWarGuildList, 217, 10> {
  std::vector<GuildWarEntry> on_war_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(on_war_list)); }
};

// Says that the list changed but not how; the rows themselves travel in SCCurServerGuildList.
struct SCGuildListUpdate : Protocol<SCGuildListUpdate, 217, 11> {
  void Fields(auto&) {}
};

// An invitation between guilds, unlike SCJoinGuildInvite: the person is told by role_id and not by
// an ObjId. CSGuildLeaguesAnswer has matching fields for the guild and the role.
struct SCGuildLeagueReq : Protocol<SCGuildLeagueReq, 217, 12> {
  uint32_t guild_id = 0;
  uint32_t role_id = 0;
  std::string guild_name;
  std::string role_name;
  int cur_member_num = 0;
  int max_member_num = 0;
  void Fields(auto& wire) { wire(guild_id, role_id, guild_name, role_name, U16(cur_member_num), U16(max_member_num)); }
};

struct SCGuildStorageItem : Protocol<SCGuildStorageItem, 217, 13> {
  std::vector<ItemDataWrapper> item_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(item_list)); }
};

// Does not name the item that was moved. A client that needs it must remember the series it sent
// in CSMoveToGuildStorageFromBag.
struct SCMoveToGuildStorageFromBag : Protocol<SCMoveToGuildStorageFromBag, 217, 14> {
  void Fields(auto&) {}
};

struct SCGuildEventList : Protocol<SCGuildEventList, 217, 15> {
  std::vector<GuildEventRecord> record_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(record_list)); }
};

struct SCGuildDonateVal : Protocol<SCGuildDonateVal, 217, 16> {
  int64_t donate_val = 0;
  void Fields(auto& wire) { wire(donate_val); }
};

// result 1: a share was taken.
struct SCRobGuildEnvelopeResult : Protocol<SCRobGuildEnvelopeResult, 217, 17> {
  int result = 0;
  void Fields(auto& wire) { wire(U8(result)); }
};

// opt_type 1 adds the member, 2 removes it.
struct SCEditGuildMemberInfo : Protocol<SCEditGuildMemberInfo, 217, 18> {
  int opt_type = 0;
  // The full record follows for a removal too, since the layout does not depend on opt_type.
  // Skipping it for opt_type 2 would break decoding.
  GuildMemberRecord data;
  void Fields(auto& wire) { wire(U8(opt_type), data); }
};

// Holds the changeable part of a GuildMemberRecord. Name, sex, prof, capacity and login_time are
// not included, so the existing row is to be patched and not replaced.
struct SCGuildMemberInfoChange : Protocol<SCGuildMemberInfoChange, 217, 19> {
  uint32_t role_id = 0;
  int is_online = 0;
  int level = 0;
  int64_t contribution = 0;
  int position = 0;
  void Fields(auto& wire) { wire(role_id, U8(is_online), U16(level), contribution, U8(position)); }
};

struct SCGuildTitleResult : Protocol<SCGuildTitleResult, 217, 20> {
  void Fields(auto&) {}
};

struct SCGuildPositionChange : Protocol<SCGuildPositionChange, 217, 21> {
  uint32_t role_id = 0;
  int position = 0;
  void Fields(auto& wire) { wire(role_id, U8(position)); }
};

// Somebody applied to join: the officers ask for the list again.
struct SCFeedbackSomebodyReqJoinGuild : Protocol<SCFeedbackSomebodyReqJoinGuild, 217, 22> {
  void Fields(auto&) {}
};

struct SCFireSomeMemberResult : Protocol<SCFireSomeMemberResult, 217, 23> {
  // Absent is different from a role id of 0, so check for a value before looking up a member.
  std::optional<uint32_t> role_id;
  void Fields(auto& wire) { wire(role_id); }
};

struct SCPlayerHelpReqInfo : Protocol<SCPlayerHelpReqInfo, 217, 24> {
  void Fields(auto&) {}
};

struct SCGuildRecInfo : Protocol<SCGuildRecInfo, 217, 25> {
  std::string sent_name;
  int hb_num = 0;
  // A number of its own, sent apart from the count of all_hb_rec_info. Loops over the receivers
  // should go by the size of the list.
  int rec_hb_role_num = 0;
  std::vector<GuildHbReceiver> all_hb_rec_info;
  void Fields(auto& wire) { wire(sent_name, U16(hb_num), U16(rec_hb_role_num), Counted<uint16_t>(all_hb_rec_info)); }
};

struct SCSentRedEnvelopeResult : Protocol<SCSentRedEnvelopeResult, 217, 26> {
  std::string sender_name;
  int left_num = 0;
  // Time left at the moment of sending, not a deadline. It is 64 bits in memory but travels as 32.
  int64_t left_time = 0;            // seconds
  // Not part of the wire data. It gives left_time its starting point: with left_time 60 and 12
  // seconds passed since this stamp, 48 seconds remain.
  double get_data_client_time = 0;  // stamped on receipt
  int64_t total_gold_num = 0;
  std::vector<GuildHbReceiver> rec_hb_list;
  void Fields(auto& wire) {
    wire(sender_name, U16(left_num), U32(left_time), total_gold_num, Counted<uint16_t>(rec_hb_list));
    // decltype(wire) is a reference type, and kReading can be named only after decay_t strips the
    // reference. With if constexpr the stamp is dropped entirely for a writer, which therefore
    // needs no Now() and leaves the field untouched.
    if constexpr (std::decay_t<decltype(wire)>::kReading) get_data_client_time = wire.Now();
  }
};

struct SCJoinHandleResult : Protocol<SCJoinHandleResult, 217, 27> {
  int result = 0;
  void Fields(auto& wire) { wire(U8(result)); }
};

// The guild that took the castle.
struct SCGuildSuccessResult : Protocol<SCGuildSuccessResult, 217, 28> {
  std::string guild_name;
  std::string guild_huizhang_name;
  std::string guild_fuhuizhuang_name;
  void Fields(auto& wire) { wire(guild_name, guild_huizhang_name, guild_fuhuizhuang_name); }
};

struct SCGuildOfferResult : Protocol<SCGuildOfferResult, 217, 29> {
  int64_t score = 0;
  // With tiers 1 and 3 claimed the value is 1 + 4 = 5. Tiers count from 1, so tier 0 would give a
  // negative shift, and 32 bits hold tiers 1 to 32.
  uint32_t rew_sign = 0;  // tier i claimed: bit i - 1
  std::vector<GuildOfferTask> task_list;
  void Fields(auto& wire) { wire(score, rew_sign, Counted<uint8_t>(task_list)); }
};

// The leader's last login and logout, server seconds.
struct SCGuildImpeachInfo : Protocol<SCGuildImpeachInfo, 10, 95> {
  // Entry 0 is the login and entry 1 the logout. The length comes from the wire, so check the size
  // before indexing; an empty list is possible.
  std::vector<uint32_t> info;
  void Fields(auto& wire) { wire(Counted<uint8_t>(info)); }
};

// tag: stage i has been swept when bit i - 1 is set.
struct SCGuildBossInfo : Protocol<SCGuildBossInfo, 10, 97> {
  // Independent of the count that precedes boss_list; the two need not be equal as far as decoding
  // is concerned.
  int boss_num = 0;
  std::vector<GuildBossEntry> boss_list;
  std::vector<GuildBossRankList> boss_map_list;
  int chall_num = 0;
  int cur_scone = 0;
  // Stages 1 and 2 swept give 1 + 2 = 3; stage 3 alone gives 4.
  uint32_t tag = 0;
  void Fields(auto& wire) {
    wire(U8(boss_num), Counted<uint8_t>(boss_list), Counted<uint8_t>(boss_map_list), U8(chall_num), U8(cur_scone), tag);
  }
};

// --- Requests

struct CSGetGuildDetailedInfoReq : Protocol<CSGetGuildDetailedInfoReq, 217, 1> {
  void Fields(auto&) {}
};

// Requests and notifications are numbered separately: command 2 here has nothing to do with
// command 2 of SCCreateGuildResult. The member list itself comes as command 5.
struct CSGetGuildMemberList : Protocol<CSGetGuildMemberList, 217, 2> {
  void Fields(auto&) {}
};

// Has no page argument, so the client cannot pick a page of SCCurServerGuildList.
struct CSGetGuildList : Protocol<CSGetGuildList, 217, 3> {
  void Fields(auto&) {}
};

struct CSGetGuildStorageList : Protocol<CSGetGuildStorageList, 217, 4> {
  void Fields(auto&) {}
};

struct CSGetGuildEvents : Protocol<CSGetGuildEvents, 217, 5> {
  void Fields(auto&) {}
};

// Also the request to repeat after SCFeedbackSomebodyReqJoinGuild, which announces an applicant
// without giving any details.
struct CSJoinGuildReqInfo : Protocol<CSJoinGuildReqInfo, 217, 6> {
  void Fields(auto&) {}
};

// result 1 accepts, 0 refuses.
struct CSGuildAuditingResult : Protocol<CSGuildAuditingResult, 217, 7> {
  // Both ids come from the applicant's GuildJoinReqRecord. On the wire the verdict stands between
  // them, unlike in the record.
  ObjId obj_id = 0;
  int result = 0;
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(obj_id, U8(result), role_id); }
};

struct CSSubmitJoinGuildReq : Protocol<CSSubmitJoinGuildReq, 217, 8> {
  uint32_t guild_id = 0;
  void Fields(auto& wire) { wire(guild_id); }
};

struct CSCreateGuildReq : Protocol<CSCreateGuildReq, 217, 9> {
  int cost_type = 0;
  std::string guild_name;
  void Fields(auto& wire) { wire(U8(cost_type), guild_name); }
};

// opt_type: GUILD_DONATE_OPT; donate_num: donation units.
struct CSDonateGuildBankroll : Protocol<CSDonateGuildBankroll, 217, 10> {
  int opt_type = 0;
  // Sent in 16 bits, so one request has room for at most 65535 units.
  int donate_num = 0;
  void Fields(auto& wire) { wire(U8(opt_type), U16(donate_num)); }
};

struct CSSetGuildAffiche : Protocol<CSSetGuildAffiche, 217, 11> {
  int type = 0;
  std::string content;
  void Fields(auto& wire) { wire(U8(type), content); }
};

struct CSSearchGuildQualifiedPlayer : Protocol<CSSearchGuildQualifiedPlayer, 217, 12> {
  std::string player_name;
  void Fields(auto& wire) { wire(player_name); }
};

// Addresses the player by ObjId, not by the role id that CSGuildExpelMember and
// CSGuildPositionChange use; the two are not interchangeable.
struct CSInviteJoinGuildReq : Protocol<CSInviteJoinGuildReq, 217, 13> {
  ObjId obj_id = 0;
  std::string role_name;
  void Fields(auto& wire) { wire(obj_id, role_name); }
};

// answer 1 accepts, 0 refuses.
struct CSGuildInviteAnswer : Protocol<CSGuildInviteAnswer, 217, 14> {
  int answer = 0;
  uint32_t guild_id = 0;
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(U8(answer), guild_id, obj_id); }
};

struct CSCallGuildMember : Protocol<CSCallGuildMember, 217, 15> {
  int call_type = 0;
  // Declared uint32_t and not ObjId in spite of its name. Putting a member's
  // GuildMemberRecord::obj_id here instead of role_id would address the wrong member.
  uint32_t obj_id = 0;  // the member's role id
  std::string role_name;
  void Fields(auto& wire) { wire(U8(call_type), obj_id, role_name); }
};

// Has no accept or refuse field, just a place. The widths equal those of scene_id, x and y in
// SCOpenCallGuildMember, so a received place can be passed on unchanged.
struct CSGuildCallAnswer : Protocol<CSGuildCallAnswer, 217, 16> {
  int scene_id = 0;
  int x = 0;
  int y = 0;
  void Fields(auto& wire) { wire(U16(scene_id), U16(x), U16(y)); }
};

struct CSLeaveGuild : Protocol<CSLeaveGuild, 217, 17> {
  void Fields(auto&) {}
};

// Like CSLeaveGuild, it names no guild and carries no confirmation, so any question to the player
// has to come before sending.
struct CSDeleteGuildReq : Protocol<CSDeleteGuildReq, 217, 18> {
  void Fields(auto&) {}
};

struct CSGuildExpelMember : Protocol<CSGuildExpelMember, 217, 19> {
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(role_id); }
};

struct CSGuildPositionChange : Protocol<CSGuildPositionChange, 217, 20> {
  uint32_t role_id = 0;
  int position = 0;
  void Fields(auto& wire) { wire(role_id, U8(position)); }
};

struct CSGuildLeaderYield : Protocol<CSGuildLeaderYield, 217, 21> {
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(role_id); }
};

struct CSGuildDeclarationWar : Protocol<CSGuildDeclarationWar, 217, 22> {
  uint32_t guild_id = 0;
  void Fields(auto& wire) { wire(guild_id); }
};

// relationship: GUILD_RELATIONSHIP_OPT.
struct CSSetGuildRelationship : Protocol<CSSetGuildRelationship, 217, 23> {
  int relationship = 0;
  uint32_t guild_id = 0;
  void Fields(auto& wire) { wire(U8(relationship), guild_id); }
};

// answer 1 accepts, 2 refuses.
struct CSGuildLeaguesAnswer : Protocol<CSGuildLeaguesAnswer, 217, 24> {
  // Starts as a refusal, so a request whose answer was never set does not accept by accident.
  // Refusing is 2 here but 0 in CSGuildInviteAnswer, so the codes must not be shared between the
  // two.
  int answer = 2;
  uint32_t guild_id = 0;
  uint32_t leader_role_id = 0;
  void Fields(auto& wire) { wire(U8(answer), guild_id, leader_role_id); }
};

// handle 1: applicants are taken in at once.
struct CSSetJoinHandle : Protocol<CSSetJoinHandle, 217, 25> {
  int handle = 0;
  void Fields(auto& wire) { wire(U8(handle)); }
};

// Same payload as CSMoveToBagFromGuildStorage. The command number alone, 26 or 27, tells which way
// the item goes.
struct CSMoveToGuildStorageFromBag : Protocol<CSMoveToGuildStorageFromBag, 217, 26> {
  ItemSeries item_guid;
  void Fields(auto& wire) { wire(item_guid); }
};

struct CSMoveToBagFromGuildStorage : Protocol<CSMoveToBagFromGuildStorage, 217, 27> {
  ItemSeries item_guid;
  void Fields(auto& wire) { wire(item_guid); }
};

// Takes many items at once, each by its series, with a 16-bit count. An empty list is still a
// valid message with count 0.
struct CSOnKeyDestroyStorageEq : Protocol<CSOnKeyDestroyStorageEq, 217, 28> {
  std::vector<ItemSeries> item_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(item_list)); }
};

struct CSSentRedEnvelope : Protocol<CSSentRedEnvelope, 217, 29> {
  int64_t gold_num = 0;
  int num = 0;
  void Fields(auto& wire) { wire(gold_num, U16(num)); }
};

// Does not say which envelope is meant. The outcome comes back in SCRobGuildEnvelopeResult, where
// 1 means a share was taken.
struct CSRobRedEnvelope : Protocol<CSRobRedEnvelope, 217, 30> {
  void Fields(auto&) {}
};

struct CSGetGuildRedEnvelopeInfo : Protocol<CSGetGuildRedEnvelopeInfo, 217, 31> {
  void Fields(auto&) {}
};

// offer_type 1 asks for the tasks, 3 claims a score tier, 4 a task's reward, 5 finishes a task for gold.
struct CSGuildOfferReq : Protocol<CSGuildOfferReq, 217, 32> {
  int offer_type = 0;
  // Always transmitted, even when offer_type 1 asks for the list and no task is chosen; it then
  // stays at its default 0.
  int task_id = 0;
  void Fields(auto& wire) { wire(U8(offer_type), U16(task_id)); }
};

struct CSGuildImpeachReq : Protocol<CSGuildImpeachReq, 217, 33> {
  void Fields(auto&) {}
};

// event_id 1 challenges the current stage, 3 sweeps the stage in scene_id, 4 asks for the boss information.
struct CSGuildBossEventReq : Protocol<CSGuildBossEventReq, 10, 110> {
  int event_id = 0;
  // Holds a stage number when event_id is 3. For 1 and 4 it is sent all the same, so the layout
  // does not vary with the event.
  int scene_id = 0;
  void Fields(auto& wire) { wire(U8(event_id), U16(scene_id)); }
};

}  // namespace tavo
