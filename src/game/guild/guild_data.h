// The main role's guild.
#pragma once

#include <string>
#include <string_view>

#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/game_vo_manager.h"
#include "protocolcommon/attribute_type.h"
#include "protocolcommon/role_enums.h"

namespace tavo {

// A member of the main role's guild.
struct GuildMember {
  uint32_t role_id = 0;
  std::string name;
  int level = 0;
  int prof = 0;
  int sex = 0;
  int is_online = 0;
};

enum class GUILD_RELATIONSHIP { NONE = 0, UNION = 1, ENEMY = 2 };

class GuildData : public BaseData, public Singleton<GuildData> {
 public:
  // Tells the guild's made-up buff what the guild's level gives, and where the dungeon bar stands in its boss's
  // dungeon.
  GuildData();

  // The main role's guild, as its record names it; empty for none.
  static const std::string& GetGuildName() { return GameVoManager::Instance().GetMainRoleVo().guild_name; }
  // TODO(game/guild): the relations to other guilds. A name's trailing "[...]" does not count.
  static GUILD_RELATIONSHIP GetGuildRelationship(std::string_view /*guild_name*/) { return GUILD_RELATIONSHIP::NONE; }
  static bool HasEnemyGuild() { return false; }
  // TODO(game/guild): the main role's post.
  static SOCIAL_MASK_DEF GetSelfGuildPosition() { return SOCIAL_MASK_DEF::GUILD_COMMON; }
  // The name of a post; empty for a code that names none.
  static std::string GetGuildPosition(int post);
  // TODO(game/guild): the level of the main role's guild; 0 without one.
  static int GetGuildLevel() { return 0; }
  // TODO(game/guild): the guildLevelWelfare of that level's row of GuildConfig; empty without a row.
  static std::vector<TypedAttr> GetGuildLevelWelfare(int /*level*/) { return {}; }
  // TODO(game/guild): the members of the main role's guild but the main role.
  static std::vector<GuildMember> GetGuildMemberListWithoutMe() { return {}; }
  // TODO(game/guild): whether that scene and dungeon are the guild boss's.
  static bool IsGuildBossFuben(int /*scene_id*/, int /*fuben_id*/) { return false; }
};

}  // namespace tavo
