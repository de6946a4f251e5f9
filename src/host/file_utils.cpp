/*
 * Turns relative names into full paths by trying the search folders in order, so that an updated
 * file hides the packaged one of the same name. The constructor normalises both roots first,
 * because the search paths are built by plain appending to them.
 */
#include "host/file_utils.h"

#include <filesystem>
#include <set>

#include "host/files.h"
#include "host/host.h"

namespace tavo {
namespace {
namespace fs = std::filesystem;

// Joining with "" adds the separator at the end: "/opt/game" becomes "/opt/game/".
std::string AsFolder(const std::string& path) { return (fs::absolute(path) / "").lexically_normal().string(); }

std::string FindIn(const std::vector<std::string>& folders, std::string_view name) {
  for (std::string path : folders) {
    if (IsFile(path.append(name))) return path;
  }
  return "";
}

}  // namespace

FileUtils& FileUtils::getInstance() { return Host::Instance().files(); }

FileUtils::FileUtils(std::string data_path, std::string package_path)
    : data_path_(AsFolder(data_path)), package_path_(AsFolder(package_path)) {
  InitSearchPath(true);
}

void FileUtils::InitSearchPath(bool update) {
  search_paths_ = {getUpdatedDataPath()};
  if (update) search_paths_.push_back(data_path_ + "main/");
  for (std::string& folder : GetInnerPathList()) search_paths_.push_back(std::move(folder));
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
  // With "" as the one folder, a full path is tested as it stands.
  return name.starts_with('/') ? FindIn({""}, name) : FindIn(search_paths_, name);
}

std::vector<std::string> FileUtils::listFiles(std::string_view folder) const {
  std::set<std::string> names;
  for (const std::string& root : search_paths_) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(root + std::string(folder), error), end; it != end; it.increment(error)) {
      // Cutting the root's length leaves the relative name, and the set merges a file that is both
      // updated and packaged.
      if (it->is_regular_file(error)) names.insert(it->path().string().substr(root.size()));
    }
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> FileUtils::GetInnerPathList() const {
  return {package_path_ + "data/", package_path_ + "generated/"};
}

bool FileUtils::isPackaged(std::string_view name) const { return !FindIn(GetInnerPathList(), name).empty(); }

}  // namespace tavo
