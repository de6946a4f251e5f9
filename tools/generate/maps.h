// Maps for the scenes that have no hand-made one.
#pragma once

#include <filesystem>

namespace tavo::generate {

void WriteMaps(const std::filesystem::path& data, const std::filesystem::path& output);

}  // namespace tavo::generate
