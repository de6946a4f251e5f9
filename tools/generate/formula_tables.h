// Writes the tables whose rows follow a formula.
#pragma once

#include <filesystem>

namespace tavo::generate {

void WriteFormulaTables(const std::filesystem::path& output);

}  // namespace tavo::generate
