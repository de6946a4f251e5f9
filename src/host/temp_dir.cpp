/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * content on destruction; failing to make it or to write into it throws.
 */
#include "host/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "host/files.h"

namespace tavo {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "tavo-XXXXXX") {
  // mkdtemp fills in the six X's in place and needs them at the very end, so the separator is
  // added afterwards.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  path_ += '/';
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, std::string_view content) const {
  if (!WriteFile(path_ + name, content)) throw std::runtime_error("cannot write " + path_ + name);
  return path_ + name;
}

std::optional<std::string> TempDir::Read(const std::string& name) const { return ReadFile(path_ + name); }

}  // namespace tavo
