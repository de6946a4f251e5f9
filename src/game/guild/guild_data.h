// The main role's guild.
#pragma once

#include <string_view>

namespace tavo {

enum class GUILD_RELATIONSHIP { NONE = 0, UNION = 1, ENEMY = 2 };

class GuildData {
 public:
  // TODO(game/guild): the relations to other guilds. A name's trailing "[...]" does not count.
  static GUILD_RELATIONSHIP GetGuildRelationship(std::string_view /*guild_name*/) { return GUILD_RELATIONSHIP::NONE; }
  static bool HasEnemyGuild() { return false; }
};

}  // namespace tavo
