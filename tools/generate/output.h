// Writing the generator's files.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tavo::generate {

// Makes the missing folders. Throws when the file cannot be written.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  if (!(std::ofstream(path) << text << std::endl)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tavo::generate
