/*
 * Reads whole files and zip entries into memory, and writes through a temporary file that is
 * renamed onto its target. `WriteFile` and the probe in `FolderUnwritable` both rest on
 * `StagedFile`: it opens on construction, takes bytes through `append`, and takes the real name in
 * `commit`. Without a commit its destructor removes the temporary. After a kill no destructor
 * runs, and `RemoveStaleTemporaries` finds what is left by the shape of its name.
 */
#include "host/files.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

namespace tavo {
namespace fs = std::filesystem;

std::string ExecutableFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? "." : executable.parent_path().string();
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  // A read that comes up short, as when the file shrank after its size was taken, counts as a
  // failure rather than giving padded content.
  if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

std::optional<std::string> ReadZippedFile(const std::string& path) {
  // A few kilobytes of archive can unpack to more than there is memory.
  constexpr size_t kMaxSize = 64 << 20;

  // The archive is only read, so it is discarded at the end instead of being closed with changes.
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr),
                                                               zip_discard);
  if (!archive) return std::nullopt;
  zip_uint64_t index = 0;
  // Folder entries end with a slash and are skipped. If nothing else is there, `index` ends one
  // past the last entry, the open below fails and the answer is empty.
  while (const char* name = zip_get_name(archive.get(), index, 0)) {
    if (!std::string_view(name).ends_with('/')) break;
    ++index;
  }
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
  if (!file) return std::nullopt;

  std::string content;
  std::array<char, 16384> chunk;
  while (const auto count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    // A negative count is a read error. The size is tested before the chunk is added, so the
    // content can pass the limit by at most one chunk.
    if (count < 0 || content.size() > kMaxSize) return std::nullopt;
    content.append(chunk.data(), count);
  }
  return content;
}

bool WriteFile(const std::string& path, std::string_view content, std::string* why) {
  StagedFile file(path);
  const bool written = file.append(content) && file.commit();
  if (!written && why) *why = file.failure();
  return written;
}

namespace {

// Removes the stale temporaries in `folder`, and below it when `deep`.
void RemoveStaleIn(const fs::path& folder, bool deep, std::vector<std::string>& removed) {
  constexpr std::string_view kMark = ".tmp-";  // and the six characters of mkostemp
  const auto limit = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  const auto consider = [&](const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    const size_t mark = name.rfind(kMark);
    // For "save.json.tmp-a1B2c3" the mark is at 9 and the length is 9 + 5 + 6 = 20, so it fits. A
    // mark at 0 has no target name before it and is left alone.
    if (mark == name.npos || mark == 0 || name.size() != mark + kMark.size() + 6) return;
    std::error_code ignored;
    // When the time cannot be read, the call gives the earliest time there is, which would pass as
    // stale; the test of `ignored` keeps such a file.
    if (!entry.is_regular_file(ignored) || entry.last_write_time(ignored) > limit || ignored) return;
    if (fs::remove(entry.path(), ignored)) removed.push_back(entry.path().string());
  };
  std::error_code error;
  if (deep) {
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      consider(*entry);
    }
  } else {
    for (auto entry = fs::directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
      consider(*entry);
    }
  }
}

}  // namespace

std::vector<std::string> RemoveStaleTemporaries(const std::string& folder) {
  // The client writes only in the data folder itself and in the folders it makes there: the update's `main/` and
  // `temp/`, the downloads' `cache/` and the tools' `files/`. Whatever else the folder holds is not ours to walk.
  std::vector<std::string> removed;
  RemoveStaleIn(folder, false, removed);
  for (const char* own : {"main", "temp", "cache", "files"}) {
    std::error_code error;
    const fs::path below = fs::path(folder) / own;
    // The status of the link itself is asked for, so a symbolic link to a folder elsewhere is not
    // followed.
    if (fs::is_directory(fs::symlink_status(below, error))) RemoveStaleIn(below, true, removed);
  }
  return removed;
}

std::string FolderUnwritable(const std::string& folder) {
  fs::path path(folder);
  // "/data/" has an empty last part, so its parent "/data" is the same folder without the
  // separator.
  if (!path.has_filename()) path = path.parent_path();
  std::error_code error;
  if (fs::exists(path, error) && !fs::is_directory(path, error)) return std::generic_category().message(ENOTDIR);
  fs::create_directories(path, error);
  if (error) return error.message();
  // The probe is never committed: its destructor removes the temporary, and no file called
  // "write-test" appears.
  StagedFile probe((path / "write-test").string());
  return probe.isOpen() ? "" : probe.failure();
}

bool IsContainedPath(std::string_view name) {
  std::string path(name);
  std::ranges::replace(path, '\\', '/');
  if (path.starts_with('/') || path.find(':') != path.npos || path.find('\0') != path.npos) return false;

  // A name such as "" or "./" is the folder itself, not something below it.
  bool names_something = false;
  for (const fs::path& segment : fs::path(path)) {
    // Refused wherever it stands, so "a/../b" fails too, although it would stay inside.
    if (segment == "..") return false;
    names_something |= !segment.empty() && segment != ".";
  }
  return names_something;
}

StagedFile::StagedFile(std::string target) : target_(std::move(target)) {
  std::error_code error;
  fs::create_directories(fs::path(target_).parent_path(), error);
  std::string name = target_ + ".tmp-XXXXXX";
  // Replaces the six X in `name` with the characters it chose. The temporary lies beside its
  // target, since a rename cannot cross file systems.
  descriptor_ = mkostemp(name.data(), O_CLOEXEC);
  if (isOpen()) {
    temporary_ = std::move(name);
  } else {
    // A folder that could not be made says more than the file that then could not be opened in it.
    failure_ = error ? error.message() : std::generic_category().message(errno);
  }
}

void StagedFile::fail(int error) {
  // Only the first reason is kept. Closing the descriptor makes `isOpen` false, which ends the
  // loop in `append` and makes later calls fail.
  if (failure_.empty()) failure_ = std::generic_category().message(error);
  if (isOpen()) close(std::exchange(descriptor_, -1));
}

StagedFile::~StagedFile() {
  if (isOpen()) close(descriptor_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool StagedFile::append(std::string_view bytes) {
  while (isOpen() && !bytes.empty()) {
    // The system may take only part of the bytes; the loop goes on with the rest, and repeats a
    // write that a signal interrupted.
    const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(count);
    } else if (errno != EINTR) {
      fail(errno);
    }
  }
  return isOpen();
}

bool StagedFile::commit() {
  if (!isOpen()) return false;
  if (fsync(descriptor_) != 0) {
    fail(errno);
    return false;
  }
  // The descriptor is given up before the result of the close is known, so that neither `fail` nor
  // the destructor closes it a second time. If the rename fails, `temporary_` is still set and the
  // destructor removes the file.
  if (close(std::exchange(descriptor_, -1)) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    fail(errno);
    return false;
  }
  // The temporary name is gone now, and the destructor has nothing to unlink.
  temporary_.clear();
  return true;
}

}  // namespace tavo
