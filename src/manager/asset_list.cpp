/*
 * Turns a zipped table into a map from path to type, version and size; TryReadAssetList tells a
 * failure from an empty list, and ReadAssetList does not.
 */
#include "manager/asset_list.h"

#include "base/log.h"
#include "base/value.h"
#include "host/util_ex.h"

namespace tavo {

std::optional<AssetList> TryReadAssetList(const std::string& zip_path) {
  const std::string text = UtilEx::readZipText(zip_path).value_or("");
  if (text.empty()) return std::nullopt;
  std::string error;
  const auto table = Value::ParseTable(text, &error);
  if (!table) {
    Log("list file {} is malformed: {}", zip_path, error);
    return std::nullopt;
  }

  AssetList list;
  for (const auto& [name, record] : table->Members()) {
    ListedAsset& asset = list[name];
    asset.type = static_cast<FileType>(record["t"].AsInt(FILE_TYPE_RES));
    asset.version = record["v"].AsInt64();
    // An absent size reads as -1. That, any other negative number and anything above UINT32_MAX
    // leave the size unset, which is not the same as 0.
    if (const int64_t size = record["s"].AsInt64(-1); size >= 0 && size <= UINT32_MAX) asset.size = size;
  }
  return list;
}

AssetList ReadAssetList(const std::string& zip_path) { return TryReadAssetList(zip_path).value_or(AssetList()); }

}  // namespace tavo
