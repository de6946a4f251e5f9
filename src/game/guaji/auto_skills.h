// Which skill auto-play casts, by profession.
#pragma once

#include <optional>

namespace tavo {

class SceneObj;

namespace AutoSkills {

// Skill 0 is the plain attack. Only the first profession falls back on it; the others then wait.
std::optional<int> ChooseAttack(const SceneObj& target);
// A shield or a summons that the role lacks.
std::optional<int> ChooseBuff();

}  // namespace AutoSkills
}  // namespace tavo
