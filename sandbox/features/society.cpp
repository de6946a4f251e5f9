// Friends, enemies and the blacklist of every role, friend requests between players, search by name, trace and the
// marriage prompt. A scripted player takes a friend request a moment after it comes, unless "@bot NAME agree" or
// "@bot NAME refuse" answers it first.
#include <algorithm>
#include <map>
#include <set>

#include "base/log.h"
#include "config/scene_config.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_216_society.h"
#include "sandbox/accounts.h"
#include "sandbox/game_server.h"
#include "sandbox/guilds.h"
#include "sandbox/relations.h"
#include "sandbox/scripted.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

// These values are both the keys of Relations::lists and the `relate_column` of the messages.
// AddOrDelete takes the range from kFriend to kBlacklist as valid, so they must stay contiguous,
// with these two at the ends.
constexpr int kFriend = 0;
constexpr int kEnemy = 1;
constexpr int kBlacklist = 2;
// How long a scripted player takes to answer a friend request.
constexpr double kAnswerSeconds = 2;

// role.State<Relations>()
struct Relations {
  // Each role keeps its own side: friendship is two entries, one in each role's list, while an
  // enemy or a blacklisted role need not know of it. An id stays listed even when its role cannot
  // be found.
  std::map<int, std::vector<uint32_t>> lists;  // by relation type, in the order added
  // Kept on the role that was asked. An entry goes when the request is accepted or refused, and
  // its absence tells a late answer that there is nothing left to decide.
  std::set<uint32_t> asked_by;                 // roles whose friend requests wait for this one's answer
};

// Looks at this role's side only. A type never used gets an empty list here, and the answer is
// false.
bool Holds(Role& role, int type, uint32_t other) {
  const auto& list = role.State<Relations>().lists[type];
  return std::ranges::find(list, other) != list.end();
}

RelationInfo InfoOf(Role& other, std::vector<int> types = {}) {
  return {.type = std::move(types),
          .role_id = other.id,
          .name = other.name,
          .prof = static_cast<int>(other.Get(OBJ_ATTR::ACTOR_PROF)),
          .level = static_cast<int>(other.Get(OBJ_ATTR::CREATURE_LEVEL)),
          .sex = static_cast<int>(other.Get(OBJ_ATTR::ACTOR_SEX)),
          .guild_name = other.State<RoleFacts>().guild_name,
          .is_online = IsOnline(other) ? 1 : 0,
          .circle = static_cast<int>(other.Get(OBJ_ATTR::ACTOR_CIRCLE))};
}

void SendLists(GameServer& server, Role& role) {
  // Turns the lists round, from ids by type to types by id, so that a role on several lists goes
  // out once. If 7 is a friend and an enemy, the one entry for 7 carries the types {0, 1}.
  std::map<uint32_t, std::vector<int>> types;
  for (const auto& [type, ids] : role.State<Relations>().lists) {
    for (const uint32_t id : ids) types[id].push_back(type);
  }
  SCGetRelationshipList message;
  for (const auto& [id, of] : types) {
    // An id whose role is not found is left out of the message but not out of the list.
    if (Role* other = server.FindRole(id)) message.relation_info_list.push_back(InfoOf(*other, of));
  }
  role.Send(message);
}

// A second add leaves the list as it was, keeping one entry for each role, but the client is told
// again. Consent and the other lists are the caller's concern.
void Add(Role& role, int type, Role& other) {
  auto& list = role.State<Relations>().lists[type];
  if (std::ranges::find(list, other.id) == list.end()) list.push_back(other.id);
  role.Send(SCAddOrDelNeedInfo{.relate_column = type, .op_type = 0, .opposite_info = InfoOf(other, {type})});
}

// Changes only this role's list and tells only this role; the other side keeps its entry. An id
// that is not listed is no error, and the message still goes out. Op type 1 carries the bare id,
// where an add carries the full info.
void Remove(Role& role, int type, uint32_t other) {
  std::erase(role.State<Relations>().lists[type], other);
  role.Send(SCAddOrDelNeedInfo{.relate_column = type, .op_type = 1, .role_id = other});
}

void BecomeFriends(Role& a, Role& b) {
  // Both directions are cleared, as two requests may have crossed. One left behind could be
  // answered later, by the scripted player's timer for instance, and announce the same friendship
  // again.
  a.State<Relations>().asked_by.erase(b.id);
  b.State<Relations>().asked_by.erase(a.id);
  Add(a, kFriend, b);
  Add(b, kFriend, a);
}

// `answerer` takes the request of `asker`, who hears it: the word that tells what became of the request sent.
void Accept(Role& answerer, Role& asker) {
  BecomeFriends(answerer, asker);
  asker.Hint(answerer.name + "同意了你的好友申请");
}

// Records the request before prompting the player, since every way of answering looks for it in
// asked_by. Asking again keeps one entry but prompts again. Nothing is checked here: callers
// decide whether the request may be made.
void AskFriend(Role& from, Role& to) {
  to.State<Relations>().asked_by.insert(from.id);
  to.Send(SCAddSomeOneWaitAgree{.self_id = from.id,
                                .self_name = from.name,
                                .level = static_cast<int>(from.Get(OBJ_ATTR::CREATURE_LEVEL)),
                                .prof = static_cast<int>(from.Get(OBJ_ATTR::ACTOR_PROF)),
                                .sex = static_cast<int>(from.Get(OBJ_ATTR::ACTOR_SEX)),
                                .circle = static_cast<int>(from.Get(OBJ_ATTR::ACTOR_CIRCLE))});
}

void AddOrDelete(GameServer& server, Role& role, const CSAddOrDelSomeOne& request) {
  const int type = request.relate_column;
  // Checked first, because indexing the lists with an unknown type would create a list for it.
  if (type < kFriend || type > kBlacklist) return Log("[sandbox] no relation list {}", type);
  // A nonzero id wins over the name; the name is used only when the id is 0.
  Role* other = request.role_id ? server.FindRole(request.role_id) : server.FindRole(request.role_name);
  if (!other || other == &role) return role.Hint("找不到该玩家");
  // Deletion comes before the split by type and the online test, so it works on all three lists
  // and for a role that is away.
  if (request.opt_type == 1) return Remove(role, type, other->id);
  if (type != kFriend) {
    // Blacklisting ends a friendship.
    if (type == kBlacklist && Holds(role, kFriend, other->id)) Remove(role, kFriend, other->id);
    // Enemies and blacklisted roles are added at once, without asking them. Only friend requests
    // go on from here.
    return Add(role, type, *other);
  }
  SeatGuildMembers(server);
  if (Holds(role, kFriend, other->id)) return role.Hint("对方已经是你的好友");
  // The other's blacklist is read, not the sender's: it is the asked player who has shut the
  // sender out.
  if (Holds(*other, kBlacklist, role.id)) return role.Hint("对方拒绝了你的好友申请");
  if (!IsOnline(*other)) return TellOffline(role);
  // Asked by the other already: that is an answer.
  if (role.State<Relations>().asked_by.contains(other->id)) return Accept(role, *other);
  AskFriend(role, *other);
  role.Hint("好友申请已发送");
  if (!IsScripted(*other)) return;
  // Ids are captured rather than the references, since either role may be gone when the timer
  // fires; both are looked up anew.
  server.After(kAnswerSeconds, [&server, asker = role.id, bot = other->id] {
    Role* player = server.FindRole(asker);
    Role* scripted = server.FindRole(bot);
    // Answered already, by a GM line or by the request crossing one of the bot's own.
    if (!player || !scripted || !scripted->State<Relations>().asked_by.contains(asker)) return;
    // The request is left in asked_by, still unanswered, when the scripted player has gone offline
    // in the meantime.
    if (!IsOnline(*scripted)) return;
    Accept(*scripted, *player);
  });
}

void Trace(GameServer& server, Role& role, const std::string& name) {
  Role* other = server.FindRole(name);
  if (!other) return role.Hint("找不到该玩家");
  if (!IsOnline(*other)) return TellOffline(role);
  const Place& place = World::PlaceOf(*other);
  // The scene may be missing from the table; the place is then sent with an empty scene name.
  const auto scene = server.Tables().GetIfAny(kSceneTable, place.map.scene_id);
  role.Send(SCGetTraceInfo{.role_id = other->id,
                           .name = other->name,
                           .scene_id = place.map.scene_id,
                           .scene_name = scene ? scene->name : "",
                           .pos_x = place.tile.x,
                           .pos_y = place.tile.y});
}

}  // namespace

// True if `other` is on this role's own list; the other side is not consulted.
bool AreFriends(Role& role, uint32_t other) { return Holds(role, kFriend, other); }

void InstallSociety(GameServer& server) {
  server.On<CSGetRelationshipList>([&server](Role& role, const CSGetRelationshipList&) {
    SeatGuildMembers(server);
    SendLists(server, role);
  });
  server.On<CSSearchSomeOne>([&server](Role& role, const CSSearchSomeOne& request) {
    // The town's other players are there to be found, with their guilds.
    EnsureCast(server);
    SeatGuildMembers(server);
    SCGetSearchResult result;
    for (Role* other : server.Roles()) {
      // An empty string is found in every name, so without this test an empty search would list
      // everyone. It ends in the "not found" hint instead.
      if (other == &role || request.search_name.empty()) continue;
      if (other->name.find(request.search_name) == std::string::npos) continue;
      result.search_result_list.push_back({.role_id = other->id,
                                           .name = other->name,
                                           .level = static_cast<int>(other->Get(OBJ_ATTR::CREATURE_LEVEL)),
                                           .role_circle = static_cast<int>(other->Get(OBJ_ATTR::ACTOR_CIRCLE)),
                                           .role_profession = static_cast<int>(other->Get(OBJ_ATTR::ACTOR_PROF)),
                                           .sex = static_cast<int>(other->Get(OBJ_ATTR::ACTOR_SEX)),
                                           .guild_name = other->State<RoleFacts>().guild_name});
    }
    // The hint comes in addition to the result, which is sent even when empty.
    if (result.search_result_list.empty()) role.Hint("找不到该玩家");
    role.Send(result);
  });
  server.On<CSAddOrDelSomeOne>(
      [&server](Role& role, const CSAddOrDelSomeOne& request) { AddOrDelete(server, role, request); });
  server.On<CSIsAgreeAdd>([&server](Role& role, const CSIsAgreeAdd& answer) {
    Role* other = server.FindRole(answer.opposite_id);
    // The erase is also the test: it yields 0 when no such request waits, so each request can be
    // answered once.
    if (!other || !role.State<Relations>().asked_by.erase(answer.opposite_id)) {
      return Log("[sandbox] {} answers a friend request that no one made", role.name);
    }
    // Any result other than 1 is a refusal; the request is already gone by then, and only the
    // asker is told.
    if (answer.answer_result == 1) {
      role.State<Relations>().asked_by.insert(other->id);
      Accept(role, *other);
    } else {
      other->Hint(role.name + "拒绝了你的好友申请");
    }
  });
  server.On<CSTracePlayer>(
      [&server](Role& role, const CSTracePlayer& request) { Trace(server, role, request.beTraced_name); });
  server.On<CSGetTraceInfo>([](Role&, const CSGetTraceInfo&) {});
  server.On<CSGetEnemyList>([&server](Role& role, const CSGetEnemyList&) {
    SCSendEnemyList list;
    // Goes out in the order added, skipping ids whose role is not found.
    for (const uint32_t id : role.State<Relations>().lists[kEnemy]) {
      if (Role* other = server.FindRole(id)) list.enemy_list.push_back({.role_id = id, .name = other->name});
    }
    role.Send(list);
  });
  server.On<CSRequestHandleEnemy>([](Role& role, const CSRequestHandleEnemy& request) {
    role.Send(SCHandleEnemyResult{.op_type = request.op_type});
  });
  server.On<CSExpressMood>([](Role& role, const CSExpressMood&) { role.Send(SCCurrentMood{}); });
  server.On<CSReplyMarry>([&server](Role& role, const CSReplyMarry& reply) {
    Role* other = server.FindRole(reply.role_id);
    if (!other) return Log("[sandbox] {} answers a proposal of no one", role.name);
    Log("[sandbox] {} {} the proposal of {}", role.name, reply.reply_result ? "accepts" : "refuses", other->name);
  });

  // The scripted players' side.
  AddBotAction(server, "befriend", [](Role& bot, Role& player, const GmArgs&) {
    if (Holds(player, kFriend, bot.id)) return Log("[sandbox] {} is a friend of {} already", bot.name, player.name);
    AskFriend(bot, player);
  });
  AddBotAction(server, "agree", [](Role& bot, Role& player, const GmArgs&) {
    // Only looks, as Accept clears the entry itself. Clearing it also makes the pending timer of
    // AskFriend's caller do nothing.
    if (!bot.State<Relations>().asked_by.contains(player.id)) return Log("[sandbox] {} was not asked", bot.name);
    Accept(bot, player);
  });
  AddBotAction(server, "refuse", [](Role& bot, Role& player, const GmArgs&) {
    // Nothing further on clears a refused request, so it is erased here; the timer then finds no
    // request and does not accept it after all.
    if (!bot.State<Relations>().asked_by.erase(player.id)) return Log("[sandbox] {} was not asked", bot.name);
    player.Hint(bot.name + "拒绝了你的好友申请");
  });
  // One-sided: the bot lands on the player's enemy list, and the bot's own lists stay as they are.
  AddBotAction(server, "kill", [](Role& bot, Role& player, const GmArgs&) { Add(player, kEnemy, bot); });
  AddBotAction(server, "marry", [](Role& bot, Role& player, const GmArgs&) {
    player.Send(SCRequestMarry{.role_id = bot.id, .role_name = bot.name});
  });
}

}  // namespace tavo::sandbox
