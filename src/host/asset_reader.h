// Reads pictures, atlases and animations from their files, or has the fallback make them. docs/host.md has the
// formats.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/asset_source.h"
#include "host/file_utils.h"

namespace tavo {

class AssetFallback;

// "res/xui/bag.png" and "res/xui/bag.json", for either of them or for "res/xui/bag.plist".
std::string SheetPicturePath(const std::string& path);
std::string SheetIndexPath(const std::string& path);

// It has its own copy of the search paths, so a loading thread may use it. A damaged file is logged and then treated
// as a missing one.
class AssetReader {
 public:
  AssetReader(FileUtils files, std::shared_ptr<const AssetFallback> fallback)
      : files_(std::move(files)), fallback_(std::move(fallback)) {}

  std::optional<PictureData> picture(const std::string& path) const;
  std::optional<AnimationData> animation(const std::string& path, const std::string& name) const;
  std::optional<std::string> file(const std::string& path) const;
  // The fallback makes no atlases.
  std::optional<AtlasData> atlas(const std::string& path) const;

 private:
  struct Sheet;
  std::optional<Bitmap> readBitmap(const std::string& path) const;
  std::optional<Sheet> readSheet(const std::string& path) const;

  FileUtils files_;
  std::shared_ptr<const AssetFallback> fallback_;
};

}  // namespace tavo
