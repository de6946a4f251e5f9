/*
 * Reads, writes, copies, moves and hashes files for the game. Paths to be read go through Locate,
 * which resolves them against the search paths, while paths to be written or removed are used as
 * given. Failure is answered with an empty optional, false or 0, and moveFile falls back on
 * copyFile and removeFile.
 */
#include "host/util_ex.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "host/crypto.h"
#include "host/file_utils.h"
#include "host/files.h"

namespace tavo::UtilEx {
namespace {
namespace fs = std::filesystem;

std::string Locate(std::string_view path) { return FileUtils::getInstance().fullPathForFilename(path); }

}  // namespace

const std::string& getDataPath() { return FileUtils::getInstance().getDataPath(); }

std::optional<std::string> readText(std::string_view path) { return ReadFile(Locate(path)); }

std::optional<std::string> readZipText(std::string_view path) {
  const std::string full_path = Locate(path);
  // A path that resolves to nothing is not logged; only an archive that was found and could not be
  // unpacked is.
  if (full_path.empty()) return std::nullopt;
  auto text = ReadZippedFile(full_path);
  if (!text) Log("damaged zip file {}", full_path);
  return text;
}

bool writeText(const std::string& path, std::string_view text) {
  std::string why;
  const bool written = WriteFile(path, text, &why);
  if (!written) ErrorLog("cannot write {}: {}", path, why);
  return written;
}

bool copyFile(std::string_view from, const std::string& to) {
  const auto content = readText(from);
  if (!content) Log("cannot copy {}: it cannot be read", from);
  return content && writeText(to, *content);
}

bool moveFile(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::create_directories(fs::path(to).parent_path(), error);
  // This call sets `error` anew, so a folder that could not be made shows only through the rename
  // that fails for it.
  fs::rename(from, to, error);
  // Renaming does not reach across file systems.
  return !error || (copyFile(from, to) && removeFile(from));
}

bool removeFile(const std::string& path) {
  std::error_code error;
  // A path that does not exist is no error for remove_all, so removing something twice succeeds.
  fs::remove_all(path, error);
  if (error) ErrorLog("cannot remove {}: {}", path, error.message());
  return !error;
}

bool checkFile(std::string_view path, std::string_view md5, int64_t size) {
  const std::string full_path = Locate(path);
  std::error_code error;
  const auto actual_size = static_cast<int64_t>(fs::file_size(full_path, error));
  // The size is compared first, which spares reading and hashing a file that already differs.
  if (error || (size != kAnySize && size != actual_size)) return false;
  if (md5.empty()) return true;
  std::ifstream file(full_path, std::ios::binary);
  // Only the expected digest is lowered, so it may be given in capitals.
  return std::ranges::equal(Md5Hex(file), md5, {}, {}, [](unsigned char c) { return std::tolower(c); });
}

std::string md5Data(std::string_view text) { return Md5Hex(text); }

int32_t getFileKey(std::string_view path, size_t length) {
  const auto content = readText(path);
  if (!content) return 0;
  // The size goes in front as decimal text: a file holding "abc" with a length of 2 is hashed as
  // "3ab".
  const std::string digest = Md5Hex(std::to_string(content->size()) + content->substr(0, length));
  // Eight hexadecimal digits make a 32-bit number. The remainder is at most INT32_MAX - 1, so
  // adding 1 cannot overflow and keeps 0 for a missing file: "ffffffff" leaves 1 and gives 2.
  return static_cast<int32_t>(std::stoul(digest.substr(0, 8), nullptr, 16) % INT32_MAX) + 1;
}

}  // namespace tavo::UtilEx
