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

enum class MapAreaAttribute {
  aaSaft = 1,
  aaCrossMan = 2,  // Roles do not stand in each other's way.
  aaCrossMonster = 3,
  aaSaftRelive = 4,
  aaNotCallZhanJiang = 5,
  aaNotHereRelive = 6,
  aaNotThroughRole = 20,  // In any area of a map: the main role never steps onto another.
};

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
