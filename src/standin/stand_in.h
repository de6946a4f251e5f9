// Draws the pictures, animations and sounds that have no file, from their paths, by the rules in data/standin/.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/asset_fallback.h"

namespace tavo {

class FileUtils;

// Nothing is drawn before it is asked for, and only the pieces that terrain is made of are kept. Any thread may ask.
class StandIn : public AssetFallback {
 public:
  static std::vector<std::string> PackagedFolders(const FileUtils& files);

  // The folders of rules; the first also holds the styles.
  explicit StandIn(const std::vector<std::string>& folders);
  ~StandIn() override;

  bool hasPicture(const std::string& path) const override;
  // What has no rule, or a faulty one, is logged and gets a neutral placeholder.
  std::optional<PictureData> makePicture(const std::string& path) const override;
  std::optional<AnimationData> makeAnimation(const std::string& path, const std::string& name) const override;
  std::optional<std::string> makeFile(const std::string& path) const override;

  // The paths and animation names that were asked for and have no rule, sorted.
  std::vector<std::string> unruled() const;

 private:
  class Studio;
  std::unique_ptr<Studio> studio_;
};

}  // namespace tavo
