// Turns drawings into pixels.
#pragma once

#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/asset_source.h"
#include "standin/drawing.h"

namespace tavo::standin {

Bitmap Rasterize(const Drawing& drawing);

// Many paths come to the same drawing (the plate behind every item, the still frames of an effect, a figure that two
// windows show): each is rasterized once, and the newest keep their pixels up to `max_bytes`. Drawings that differ only
// in their labels (the icons of items, which share the halo and differ in the emoji) share the SVG's pixels, which cost
// the most. Any thread may ask.
class RasterCache {
 public:
  explicit RasterCache(size_t max_bytes) : max_bytes_(max_bytes) {}

  Bitmap Rasterize(const Drawing& drawing);

 private:
  using Entry = std::pair<std::string, Bitmap>;

  std::optional<Bitmap> Find(const std::string& key);
  void Keep(std::string key, const Bitmap& drawn);

  std::mutex mutex_;
  size_t max_bytes_, bytes_ = 0;
  std::list<Entry> newest_first_;
  std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
};

// Trims the frames of their empty margins and packs them into one sheet. `pivot` is measured in an untrimmed frame.
AnimationData PackFrames(const std::vector<Bitmap>& frames, Vec2 pivot);

}  // namespace tavo::standin
