// The scripted players and their actions. The cast comes into the world with the first "@bot" line.
#include "sandbox/scripted.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "config/equip_slots.h"
#include "config/scene_config.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "sandbox/inventory.h"
#include "sandbox/role_level.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

constexpr char kOffline[] = "对方不在线";

struct Member {
  const char* name;
  int prof, sex;
  int circle, level;  // within the level cap of the circle
  bool online;
  // On open ground of the town, each far enough from the others that their name boards stand apart: a tile off the
  // open ground would land them all on the open tile nearest to it.
  Tile tile;
  // The weapon of its profession that its level and circle allow, which it holds, and a piece of another kind, 0 for
  // none: what it wears.
  int weapon, piece;
  CastSums sums;  // charged gold is whole 元 (200 a 元); what is spent today is part of the span's
  CastGrowth growth;
};

constexpr Member kCast[] = {
    {"s1.青锋", 1, 0, 1, 75, true, {33, 40}, 4, 0, {.charged_today = 5600, .charged = 34000, .consumed_today = 2240, .consumed = 9200},
     {.wing = 26, .prestige = 1600, .office = 5, .war_pet = 20, .gems = 18, .dragon_soul = 15, .soul_stones = 60, .dominion = 156000, .tower_floor = 8}},
    {"s1.紫烟", 2, 1, 0, 65, true, {39, 40}, 7, 7401, {.charged_today = 4000, .charged = 21400, .consumed_today = 3780, .consumed = 23800},
     {.wing = 21, .prestige = 1300, .office = 4, .war_pet = 16, .gems = 12, .dragon_soul = 9, .soul_stones = 40, .dominion = 52000, .tower_floor = 6}},
    {"s1.玄机", 3, 0, 2, 78, false, {51, 41}, 8, 0, {.charged_today = 2000, .charged = 58000, .consumed_today = 5400, .consumed = 17200},
     {.wing = 30, .prestige = 1800, .office = 6, .war_pet = 22, .gems = 24, .dragon_soul = 21, .soul_stones = 80, .dominion = 240000, .tower_floor = 11}},
    {"s1.小白", 1, 1, 0, 20, true, {45, 41}, 3, 0, {},
     {.wing = 6, .prestige = 400, .office = 1, .war_pet = 5, .gems = 3, .soul_stones = 10, .tower_floor = 4}},
};

struct Actions {
  std::map<std::string, std::pair<std::string, BotAction>, std::less<>> by_word;
  // Made again at each start: the cast comes back from the stored world, and into the new one with the first line.
  bool cast_made = false;
  static constexpr bool kKept = false;
};

void Show(GameServer& server, Role& bot) {
  if (bot.State<Scripted>().online) {
    World::Of(server).Teleport(bot, World::PlaceOf(bot));
  } else {
    World::Of(server).Remove(bot.obj_id);
  }
}

void MakeCast(GameServer& server) {
  if (std::exchange(server.State<Actions>().cast_made, true)) return;
  for (const Member& member : kCast) {
    if (Role* kept = server.FindRole(member.name)) {
      // A world stored before the cast's circles were set takes them, and the level that goes with them.
      if (kept->Get(ACTOR_CIRCLE) != member.circle || kept->Get(CREATURE_LEVEL) != member.level) {
        kept->Set(ACTOR_CIRCLE, member.circle);
        SetLevel(server, *kept, member.level);
      }
      // And the weapon that goes with them, of one stored before the cast wore its profession's.
      const auto& worn = WornEquipment(*kept);
      if (const auto weapon = worn.find(EquipSlot::itWeaponPos); weapon == worn.end() || weapon->second.item_id != member.weapon)
        Wear(server, *kept, NewItem(server, member.weapon));
      // And its own place in the town, of one stored before the cast stood apart.
      if (World::PlaceOf(*kept).map.scene_id == kTownSceneId) kept->State<Place>() = {{kTownSceneId}, member.tile};
      Show(server, *kept);
      continue;
    }
    Role& bot = server.CreateRole(
        member.name,
        {{ACTOR_PROF, 1.0 * member.prof},
         {ACTOR_SEX, 1.0 * member.sex},
         {ACTOR_CIRCLE, 1.0 * member.circle},
         {CREATURE_LEVEL, 1.0 * member.level}});
    bot.State<Scripted>() = {.cast = true, .online = member.online};
    bot.State<Place>() = {{kTownSceneId}, member.tile};
    for (const int item_id : {member.weapon, member.piece}) {
      if (item_id) Wear(server, bot, NewItem(server, item_id));
    }
    Show(server, bot);
  }
}

void Act(GameServer& server, Role& player, const GmArgs& args) {
  MakeCast(server);
  Role* const bot = server.FindRole(args.Text(0));
  if (!bot || !IsScripted(*bot)) return Log("[sandbox] no scripted player \"{}\"", args.Text(0));
  const auto& actions = server.State<Actions>().by_word;
  const auto found = actions.find(args.Text(1));
  if (found == actions.end()) {
    std::string known;
    for (const auto& [word, action] : actions) known += " " + action.first;
    return Log("[sandbox] {} cannot \"{}\"; it can:{}", bot->name, args.Text(1), known);
  }
  if (args.Text(1) == "online") {
    bot->State<Scripted>().online = true;
    return Show(server, *bot);
  }
  if (!bot->State<Scripted>().online) {
    Log("[sandbox] {} is offline", bot->name);
    return TellOffline(player);
  }
  found->second.second(*bot, player, GmArgs{{args.words.begin() + 2, args.words.end()}});
}

}  // namespace

void AddBotAction(GameServer& server, std::string_view usage, BotAction act) {
  const std::string word(usage.substr(0, usage.find(' ')));
  if (!server.State<Actions>().by_word.try_emplace(word, std::string(usage), std::move(act)).second) {
    ErrorLog("[sandbox] two features add the scripted action \"{}\"", word);
  }
}

bool IsScripted(Role& role) { return role.State<Scripted>().cast; }

CastSums CastSumsOf(Role& role) {
  if (!IsScripted(role)) return {};
  const auto member = std::ranges::find(kCast, role.name, [](const Member& cast) { return std::string_view(cast.name); });
  return member == std::end(kCast) ? CastSums{} : member->sums;
}

CastGrowth CastGrowthOf(Role& role) {
  if (!IsScripted(role)) return {};
  const auto member = std::ranges::find(kCast, role.name, [](const Member& cast) { return std::string_view(cast.name); });
  return member == std::end(kCast) ? CastGrowth{} : member->growth;
}

void EnsureCast(GameServer& server) { MakeCast(server); }

bool IsOnline(Role& role) { return role.GetSession() || (IsScripted(role) && role.State<Scripted>().online); }

void TellOffline(Role& player) { player.Send(SCSystemTipsMsg{.tips_type = kNoticeTip, .content = kOffline}); }

void SayOn(Role& bot, CHANNEL_TYPE channel, const std::string& text, Role& listener) {
  listener.Send(SCChannelChatAck{.channel_type = channel,
                                 .role_id = bot.id,
                                 .name = bot.name,
                                 .content = text,
                                 .sex = static_cast<int>(bot.Get(ACTOR_SEX)),
                                 .zhuansheng = static_cast<int>(bot.Get(ACTOR_CIRCLE)),
                                 .vip = static_cast<int>(bot.Get(ACTOR_VIP_GRADE))});
}

namespace {
struct ChannelMemberLists {
  static constexpr bool kKept = false;
  std::map<CHANNEL_TYPE, ChannelMembers> of;
};
}  // namespace

void SetChannelMembers(GameServer& server, CHANNEL_TYPE channel, ChannelMembers members) {
  server.State<ChannelMemberLists>().of[channel] = std::move(members);
}

std::vector<Role*> ChannelListeners(GameServer& server, Role& speaker, CHANNEL_TYPE channel) {
  std::vector<Role*> listeners;
  const auto& lists = server.State<ChannelMemberLists>().of;
  const auto members = lists.find(channel);
  if (members == lists.end()) return listeners;
  for (const uint32_t id : members->second(speaker)) {
    if (Role* member = server.FindRole(id); member && IsOnline(*member) && !IsScripted(*member)) {
      listeners.push_back(member);
    }
  }
  return listeners;
}

void InstallScripted(GameServer& server) {
  server.Gm("bot NAME ACTION [WORDS]", [&server](Role& player, const GmArgs& args) { Act(server, player, args); });
  server.Gm("bots", [&server](Role&, const GmArgs&) { MakeCast(server); });

  // Offline, the bot is gone from the world and refuses to act until "online" brings it back.
  AddBotAction(server, "online", [](Role&, Role&, const GmArgs&) {});
  AddBotAction(server, "offline", [&server](Role& bot, Role&, const GmArgs&) {
    bot.State<Scripted>().online = false;
    Show(server, bot);
  });
  AddBotAction(server, "say TEXT", [&server](Role& bot, Role&, const GmArgs& args) {
    for (Role* role : server.OnlineRoles()) {
      if (!IsScripted(*role)) SayOn(bot, CHANNEL_TYPE::WORLD, args.Rest(0), *role);
    }
  });
  // Heard by every player online, on the speaker strip over the chat.
  AddBotAction(server, "speaker TEXT", [&server](Role& bot, Role&, const GmArgs& args) {
    for (Role* role : server.OnlineRoles()) {
      if (!IsScripted(*role)) SayOn(bot, CHANNEL_TYPE::SPEAKER, args.Rest(0), *role);
    }
  });
  // Heard by those in the bot's scene.
  AddBotAction(server, "saynear TEXT", [](Role& bot, Role& player, const GmArgs& args) {
    if (World::PlaceOf(bot).map != World::PlaceOf(player).map) return Log("[sandbox] {} is not near", bot.name);
    SayOn(bot, CHANNEL_TYPE::NEAR, args.Rest(0), player);
  });
  AddBotAction(server, "whisper TEXT", [](Role& bot, Role& player, const GmArgs& args) {
    player.Send(SCPrivateChat{
        .role_id = bot.id, .name = bot.name, .content = args.Rest(0), .sex = static_cast<int>(bot.Get(ACTOR_SEX))});
  });
  // A challenge from where the bot stands; accepting it takes the player there.
  AddBotAction(server, "pk", [&server](Role& bot, Role& player, const GmArgs&) {
    const Place& place = World::PlaceOf(bot);
    const auto scene = server.Tables().GetIfAny(kSceneTable, place.map.scene_id);
    player.Send(SCPlayerPkReq{.request = {.req_name = bot.name,
                                          .scene_id = place.map.scene_id,
                                          .scene_name = scene ? scene->name : "",
                                          .x = place.tile.x,
                                          .y = place.tile.y}});
  });
  AddBotAction(server, "come", [&server](Role& bot, Role& player, const GmArgs&) {
    Place beside = World::PlaceOf(player);
    beside.tile.x += 2;
    World::Of(server).Teleport(bot, beside);
  });
}

}  // namespace tavo::sandbox
