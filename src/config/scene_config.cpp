/*
 * Reads a scene's client and server tables into their structs and derives two things the tables do
 * not hold: the floor number within a name and the running keys of the decorations.
 */
#include "config/scene_config.h"

#include <charconv>

namespace tavo {

// Takes the first run of digits, so "Tower 3-2" gives 3. Without digits, or when the number
// overflows an int, from_chars leaves floor at 0.
int SceneConfig::Floor() const {
  int floor = 0;
  const size_t digits = name.find_first_of("0123456789");
  if (digits != std::string::npos) std::from_chars(name.data() + digits, name.data() + name.size(), floor);
  return floor;
}

void SceneConfig::Fields(TableReader& r) {
  r("id", id)("name", name)("width", width)("height", height);
  r.Opt("scene_type", scene_type).Opt("decorations", decorations);
  // Numbers the decorations from 1 in list order. This must follow the read above, which fills the
  // list.
  for (int key = 0; SceneDecoration & decoration : decorations) decoration.key = ++key;
}

void ServerSceneConfig::Door::Fields(TableReader& r) {
  Place::Fields(r);
  r("toSceneid", toSceneid)("name", name).Opt("toPosx", toPosx).Opt("toPosy", toPosy);
}

// The argument is evaluated first, so id is read before the fields of Place, on the same reader.
void ServerSceneConfig::Npc::Fields(TableReader& r) { Place::Fields(r("id", id)); }

void ServerSceneConfig::Monster::Fields(TableReader& r) {
  Place::Fields(r);
  r("id", id).Opt("count", count).Opt("radius", radius);
}

void ServerSceneConfig::Fields(TableReader& r) {
  r("entry", entry).Opt("teleport", teleport).Opt("npc", npc).Opt("monster", monster).Opt("area", area);
  r.Opt("oneKeyPickUp", oneKeyPickUp).Opt("openAutoFight", openAutoFight).Opt("hideRoleHead", hideRoleHead);
  r.Opt("hideMainTaskBar", hideMainTaskBar).Opt("hideFindBossIcon", hideFindBossIcon);
  r.Opt("showSecondKillIcon", showSecondKillIcon)("needGuideBiSha", needGuideBiSha).Opt("tipUseSkill", tipUseSkill);
}

}  // namespace tavo
