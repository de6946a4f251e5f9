// Animated sprites that are handed out under a name, taken back together, and used again.
#pragma once

#include <map>
#include <string>

#include "engine/animate_sprite.h"

namespace tavo {

class AnimateSpritePool {
 public:
  using Sprites = std::vector<std::shared_ptr<AnimateSprite>>;
  // The size a pool is meant to stay within; the pool itself does not hold it to that.
  static constexpr int MAX_POOLING_SIZE = 100;

  // A spare as good as new, or else a new sprite, added to `parent` with `order` as its z-order and tag.
  std::shared_ptr<AnimateSprite> GetNode(const std::string& name, Node& parent, int order = 100);
  const Sprites& GetPool(const std::string& name) { return pools_[name]; }
  // Takes the name's sprites off the screen as spares.
  void DisposeNode(const std::string& name);
  // Drops the spares and keeps none from now on: disposed sprites then stay where they are.
  void ClearPool() { delete_pools_.reset(); }

 private:
  std::map<std::string, Sprites> pools_;
  std::optional<Sprites> delete_pools_ = Sprites();
};

}  // namespace tavo
