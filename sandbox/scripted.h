// The other players that the sandbox plays itself: a small cast with names, professions, levels and places in the
// world, some online and some not. The GM line "@bot NAME ACTION [WORDS]" makes one act towards the role that sends
// it, so that a test or a person can bring about alone what needs a second player. A feature adds what its players
// can do with one line in its own file:
//
//   AddBotAction(server, "befriend", [](Role& bot, Role& player, const GmArgs&) { ... });
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "protocolcommon/chat_enums.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {

// role.State<Scripted>()
struct Scripted {
  bool cast = false;  // false for a played role
  bool online = false;
};

// `bot` acts towards `player`; `args` are the words after the action. It is called only while the bot is online.
using BotAction = std::function<void(Role& bot, Role& player, const GmArgs& args)>;
// The usage starts with the action's word, as in "say TEXT".
void AddBotAction(GameServer& server, std::string_view usage, BotAction act);

bool IsScripted(Role& role);
// What a scripted player has charged and consumed, in gold, today and over the activities' span: one record that
// every ranking reads, so that a player stands with one sum wherever one thing is counted. Zero for a played role.
struct CastSums {
  int64_t charged_today = 0, charged = 0;
  int64_t consumed_today = 0, consumed = 0;
};
CastSums CastSumsOf(Role& role);
// What a scripted player, who grows nothing in play, has grown: one record that the rankings and the growth
// competitions read, so that a player stands with one value wherever one growth is counted. Zero for a played role.
struct CastGrowth {
  int64_t wing = 0, prestige = 0, office = 0, war_pet = 0;
  int64_t gems = 0, dragon_soul = 0, soul_stones = 0, dominion = 0;
  int64_t tower_floor = 0;  // the floors of the tower cleared
};
CastGrowth CastGrowthOf(Role& role);
// Makes the cast unless it is there, for a feature that ranks the role among them.
void EnsureCast(GameServer& server);
// A played role, or a scripted one that is online.
bool IsOnline(Role& role);
// What a real server answers when a player is asked to do something while offline.
void TellOffline(Role& player);
// A line that `bot` says on a channel, as `listener` hears it.
void SayOn(Role& bot, CHANNEL_TYPE channel, const std::string& text, Role& listener);

// The ids of those who share a channel with `speaker`, the speaker too, or none when it is in no such group. The
// feature that keeps the team or the guild sets the one for its channel.
using ChannelMembers = std::function<std::vector<uint32_t>(Role& speaker)>;
void SetChannelMembers(GameServer& server, CHANNEL_TYPE channel, ChannelMembers members);
// The played roles online that hear `speaker` on the team or guild channel; empty when it shares none.
std::vector<Role*> ChannelListeners(GameServer& server, Role& speaker, CHANNEL_TYPE channel);

}  // namespace tavo::sandbox
