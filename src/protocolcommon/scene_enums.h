// The numbers of scenes and their areas. They must equal the game server's.
#pragma once

namespace tavo {

namespace SceneType {
enum : int { Common = 0, Fuben = 1, PersonalBoss = 2, GongChengZhan = 4, XianMengzhan = 5, DigOre = 6 };
}

// Maps with rules of their own.
inline constexpr int DigOreSceneId = 86;
inline constexpr int JingjiChangSceneId = 87;  // The arena.
inline constexpr int BinghuoSceneId = 88;      // The ice-and-fire battlefield.

namespace MapAreaAttribute {
enum : int {
  aaSaft = 1,        // A safe area.
  aaSaftRelive = 2,  // A safe area in which the dead revive.
  aaCrossMan = 3,    // Roles do not block their tiles.
  aaCrossMonster = 4,
  aaNotHereRelive = 5,
  aaNotCallZhanJiang = 6,
  aaNotThroughRole = 20,  // In any area of a map: the main role never steps onto another.
};
}

// The values of ACTOR_PK_MODE.
namespace GameEnum {
enum : int {
  ATTACK_MODE_PEACE,
  ATTACK_MODE_TEAM,
  ATTACK_MODE_GUILD,
  ATTACK_MODE_ALL,
  ATTACK_MODE_NAMECOLOR,
  ATTACK_MODE_CAMP,
};
}

// The values of a role's name_color_state.
namespace PKNameColorType {
enum : int { PKColorType_White, PKColorType_Yellow, PKColorType_Brown, PKColorType_Red };
}

}  // namespace tavo
