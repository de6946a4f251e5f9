// Makes what the resource manager finds in no file.
#pragma once

#include <optional>
#include <string>

#include "engine/asset_source.h"

namespace tavo {

// It is called from the frame thread and from the loading threads, at the same time. "Nothing" means that it has no
// rule for the path.
class AssetFallback {
 public:
  virtual ~AssetFallback() = default;

  // Whether it has a picture meant for that path, and not merely a placeholder.
  virtual bool hasPicture(const std::string& /*path*/) const { return false; }
  virtual std::optional<PictureData> makePicture(const std::string& path) const = 0;
  virtual std::optional<AnimationData> makeAnimation(const std::string& path, const std::string& name) const = 0;
  // The bytes of a sound or a particle file.
  virtual std::optional<std::string> makeFile(const std::string& path) const = 0;
};

}  // namespace tavo
