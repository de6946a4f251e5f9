// The list file, which names every file of an asset version: a zipped table text, read as data.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tavo {

// Any other type is copied as it is, like a resource.
enum FileType : int {
  FILE_TYPE_DIR = 0,
  FILE_TYPE_RES = 1,
  FILE_TYPE_ZIP = 3,  // Zipped text, which is installed unzipped.
};

struct ListedAsset {
  FileType type = FILE_TYPE_RES;
  int64_t version = 0;
  std::optional<int64_t> size;
};

// By path, such as "data/res/scene/1/small.jpg".
using AssetList = std::map<std::string, ListedAsset>;

// Nothing when the file is missing or damaged, or its text is empty or no table.
std::optional<AssetList> TryReadAssetList(const std::string& zip_path);
// Empty when the file is missing or cannot be read.
AssetList ReadAssetList(const std::string& zip_path);

}  // namespace tavo
