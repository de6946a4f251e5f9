// Reading and writing files by their full paths. Nothing here logs, so any thread may call it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

// The folder of the running program, beside which its packaged files lie.
std::string ExecutableFolder();

bool IsFile(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);
// The content of the first file in a zip archive; nothing when the archive is damaged.
std::optional<std::string> ReadZippedFile(const std::string& path);
// `why`, when given, gets the system's reason for a failure.
bool WriteFile(const std::string& path, std::string_view content, std::string* why = nullptr);
// Removes what a killed write left under a temporary name in the data folder and in the folders the client makes
// there (not in any other folder below it), when it is older than a minute
// (younger ones may belong to another copy of the program that is writing now); gives the paths removed.
std::vector<std::string> RemoveStaleTemporaries(const std::string& folder);
// The system's reason why nothing can be written in the folder, which it makes when missing; empty when it can.
std::string FolderUnwritable(const std::string& folder);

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
  // The content reaches the disk before it takes the real name, so that a power cut leaves the old file or the new.
  bool commit();
  // The system's reason for the first failure, such as "Permission denied"; empty while there is none.
  const std::string& failure() const { return failure_; }

 private:
  void fail(int error);

  std::string target_;
  std::string temporary_;
  std::string failure_;
  int descriptor_ = -1;
};

}  // namespace tavo
