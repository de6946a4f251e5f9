// Reading and writing files by their full paths. Nothing here logs, so any thread may call it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavo {

// The folder of the running program, beside which its packaged files lie.
std::string ExecutableFolder();

bool IsFile(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);
// The content of the first file in a zip archive; nothing when the archive is damaged.
std::optional<std::string> ReadZippedFile(const std::string& path);
bool WriteFile(const std::string& path, std::string_view content);

// Whether a name that came from outside stays below the folder it is appended to: it is not absolute and has
// no drive prefix and no ".." segment, with either separator.
bool IsContainedPath(std::string_view name);

// A file that is written under a temporary name and takes its real one only when it is whole, so that neither a
// kill nor a failure leaves half of it there. Missing folders are made.
class StagedFile {
 public:
  explicit StagedFile(std::string target);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  bool isOpen() const { return descriptor_ >= 0; }
  bool append(std::string_view bytes);
  bool commit();

 private:
  std::string target_;
  std::string temporary_;
  int descriptor_ = -1;
};

}  // namespace tavo
