// Writes the growth tables of the ten base equipment slots.
#pragma once

#include <filesystem>

namespace tavo::generate {

void WriteGrowthTables(const std::filesystem::path& output);

}  // namespace tavo::generate
