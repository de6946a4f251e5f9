// Paints the pictures of a map from its plan, so that what is seen is what can be walked on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/bitmap.h"

namespace tavo {
struct MapPlan;
}

namespace tavo::standin {

// Any thread may ask.
class Terrain {
 public:
  using MapReader = std::function<std::optional<std::string>(const std::string& file)>;
  // Draws the picture of a rule such as "terrain/ground/grass".
  using Artist = std::function<Bitmap(const std::string& key)>;

  Terrain(MapReader read_map, Artist artist) : read_map_(std::move(read_map)), artist_(std::move(artist)) {}

  // "res/scene/N/front/picC_R.jpg" or "res/scene/N/small.jpg". Nothing for another path, or when there is no map N.
  std::optional<Bitmap> Paint(const std::string& path) const;

  // The picture of a rule, `shrink` times smaller. It is drawn once and kept.
  const Bitmap& Art(const std::string& key, int shrink) const;

 private:
  std::shared_ptr<const MapPlan> Plan(int map_id) const;

  MapReader read_map_;
  Artist artist_;
  mutable std::recursive_mutex mutex_;
  mutable std::map<std::pair<std::string, int>, Bitmap> art_;
  mutable int last_map_id_ = 0;
  mutable std::shared_ptr<const MapPlan> last_plan_;
};

}  // namespace tavo::standin
