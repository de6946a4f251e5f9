// Reading and writing the generator's files.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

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

// The files written in this run, so that what an earlier run wrote and this one did not can go.
inline std::set<std::filesystem::path>& WrittenFiles() {
  static std::set<std::filesystem::path> written;
  return written;
}

// Makes the missing folders. A client may be reading the tables while they are made again, so a file is never
// missing or half written: it is left alone when it holds the text already, and replaced by a whole new one
// otherwise. Throws when the file cannot be written.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  WrittenFiles().insert(path.lexically_normal());
  const std::string whole = text + "\n";
  {
    std::ostringstream held;
    if (std::ifstream file{path, std::ios::binary}) held << file.rdbuf();
    if (held.str() == whole) return;
  }
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::path beside = path;
  beside += ".new";
  if (!(std::ofstream(beside, std::ios::binary) << whole)) throw std::runtime_error("cannot write " + beside.string());
  std::filesystem::rename(beside, path);
}

// Removes from `output` every file that this run did not write, and the folders left empty.
inline void RemoveUnwritten(const std::filesystem::path& output) {
  std::vector<std::filesystem::path> stale, folders;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(output)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    } else if (!WrittenFiles().contains(entry.path().lexically_normal())) {
      stale.push_back(entry.path());
    }
  }
  for (const auto& file : stale) std::filesystem::remove(file);
  // The deepest first, so that a folder whose folders all went is empty by its turn.
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    std::error_code not_empty;
    std::filesystem::remove(*folder, not_empty);
  }
}

}  // namespace tavo::generate
