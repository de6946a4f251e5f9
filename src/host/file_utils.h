// The search paths, through which a relative name finds an updated or a packaged file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavo {

class FileUtils {
 public:
  static FileUtils& getInstance();

  // `package_path` holds the folders "data" and "generated". The search paths start as InitSearchPath(true) sets them.
  FileUtils(std::string data_path, std::string package_path);

  // The writable folder. Like every folder named here, it ends with a separator.
  const std::string& getDataPath() const { return data_path_; }
  // Where downloaded files that replace or add to the packaged data go.
  std::string getUpdatedDataPath() const { return data_path_ + "main/data/"; }

  // Updated data first, then packaged data. With `update` the root of the updated files, where the version file and
  // the list file lie, is searched as well.
  void InitSearchPath(bool update);
  const std::vector<std::string>& getSearchPaths() const { return search_paths_; }

  // The first file of that name on the search paths, or "". A full path is only tested.
  std::string fullPathForFilename(std::string_view name) const;
  bool isFileExist(std::string_view name) const { return !fullPathForFilename(name).empty(); }
  // The files below a folder on all search paths: sorted names, each beginning with that folder.
  std::vector<std::string> listFiles(std::string_view folder) const;

  // The search paths that point into the package.
  std::vector<std::string> GetInnerPathList() const;
  bool isPackaged(std::string_view name) const;

 private:
  std::string data_path_;
  std::string package_path_;
  std::vector<std::string> search_paths_;
};

}  // namespace tavo
