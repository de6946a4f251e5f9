// Reading and writing the generator's files.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/value.h"

namespace tavo::generate {

// Throws when the file is missing or malformed.
inline Value ReadJson(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  std::string error;
  std::optional<Value> value = Value::ParseJson(text.str(), &error);
  if (!value) throw std::runtime_error(path.string() + ": " + error);
  return *value;
}

// Makes the missing folders. Throws when the file cannot be written.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  if (!(std::ofstream(path) << text << std::endl)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tavo::generate
