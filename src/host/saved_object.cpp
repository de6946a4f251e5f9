/*
 * Loads a JSON object, and moves a file that does not parse to one out of the way, so that the
 * caller starts from an empty object.
 */
#include "host/saved_object.h"

#include <filesystem>

#include "base/log.h"
#include "host/files.h"

namespace tavo {

bool SetAside(const std::string& path) {
  std::error_code error;
  std::string aside = path + ".bad";
  // Counts up until a name is free, since renaming onto an earlier rescued file would replace it.
  for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = fmt::format("{}.bad{}", path, n);
  std::filesystem::rename(path, aside, error);
  if (error) {
    Log("{} is unreadable and cannot be set aside as {} ({}); it is left as it is and not read", path, aside,
        error.message());
  } else {
    Log("{} is unreadable and was set aside as {}", path, aside);
  }
  return !error;
}

Value ReadSavedObject(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return Value::Object();
  auto stored = Value::ParseJson(ReadFile(path).value_or(""));
  if (stored && stored->IsObject()) return std::move(*stored);

  SetAside(path);
  return Value::Object();
}

}  // namespace tavo
