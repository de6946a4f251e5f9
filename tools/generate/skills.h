// The tables of every skill and skill level, from one line a skill.
#pragma once

#include <filesystem>

namespace tavo::generate {

// Throws for a malformed list.
void WriteSkills(const std::filesystem::path& list, const std::filesystem::path& output);

}  // namespace tavo::generate
