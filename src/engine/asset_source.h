// How the engine asks for pictures, animations and other files. It does not know where they come from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "engine/bitmap.h"

namespace tavo {

struct PictureData {
  Bitmap bitmap;
  // The part that stretches, for a picture that knows it. It wins over the insets a widget asks for.
  std::optional<PixelRect> cap_insets = {};
};

// Many pictures packed into one. Whoever loads an atlas hands it to TextureCache::addAtlas.
struct AtlasData {
  struct Frame {
    std::string name;  // The picture's full path, such as "res/xui/common/btn_100.png".
    PixelRect rect;
    std::optional<PixelRect> cap_insets = {};  // Relative to `rect`.
  };
  Bitmap bitmap;
  std::vector<Frame> frames;
};

// The frames of one named animation.
struct AnimationData {
  struct Frame {
    PixelRect rect;
    // The point that stands on the sprite's position (a figure's feet, an effect's centre), in pixels
    // from the top-left corner of `rect`, y downward.
    Vec2 pivot;
  };
  Bitmap bitmap;
  std::vector<Frame> frames;
  bool additive = false;      // Light that is added to what lies behind it.
  bool shared_sheet = false;  // `bitmap` is the whole sheet, the same for each animation of that path.
};

// Every call is made, and every callback runs, on the frame thread. "Nothing" means missing or corrupt;
// the engine then logs the name and goes on.
class AssetSource {
 public:
  using AnimationCallback = std::function<void(std::optional<AnimationData>)>;

  virtual ~AssetSource() = default;

  // Asked for a picture that no loaded atlas holds. The engine caches the answer.
  virtual std::optional<PictureData> loadPicture(const std::string& path) = 0;

  // Calls `done` once, later or before it returns, unless the handle is dropped first.
  virtual Handle loadAnimation(const std::string& path, const std::string& name, AnimationCallback done) = 0;

  // The bytes of a sound (WAV, OGG or MP3, whatever the extension says) or of a particle file.
  virtual std::optional<std::string> loadFile(const std::string& path) = 0;
};

}  // namespace tavo
