// Every loaded picture, atlas and animation, by path.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/handle.h"
#include "engine/asset_source.h"
#include "engine/texture.h"

namespace tavo {

struct Animation {
  TexturePtr texture;
  std::vector<AnimationData::Frame> frames;  // Never empty.
  bool additive = false;
  mutable std::vector<PixelRect> solid_parts = {};  // Each frame without its margins, found when first needed.
};
using AnimationPtr = std::shared_ptr<const Animation>;

class TextureCache {
 public:
  // The director's cache.
  static TextureCache& getInstance();

  // The source must outlive the cache or be replaced first. Without one, nothing can be loaded.
  void setSource(AssetSource* source);

  // The frame of that name in a loaded atlas, else the picture at that path, loaded now if need be.
  // An empty path gives an empty frame; so does a missing picture, which is logged once.
  SpriteFrame getFrame(const std::string& path);
  // Whether getFrame would answer without loading.
  bool hasFrame(const std::string& path) const;
  // Takes a picture that was loaded in the background, or has changed on disk.
  SpriteFrame addPicture(const std::string& path, PictureData picture);
  void removePicture(const std::string& path);

  // Sprites that show a frame keep its texture after the atlas is removed.
  void addAtlas(const std::string& path, AtlasData atlas);
  void removeAtlas(const std::string& path);
  bool hasAtlas(const std::string& path) const { return atlases_.contains(path); }

  // Calls `done` with the animation, or with null when it cannot be loaded: at once when that is known
  // already, else when the load ends. Requests for one animation share a load.
  Handle loadAnimation(const std::string& path, const std::string& name, std::function<void(AnimationPtr)> done);

  // Free what no node shows any more, and give failed loads another chance.
  void removeUnusedTextures();
  void removeUnusedAnimations();

  size_t getTotalBytes() const;
  // One line for each texture, then the total.
  std::string getDescription() const;

 private:
  struct AnimationEntry {
    bool loading = true;
    AnimationPtr animation;
    Handle load;
    std::vector<std::shared_ptr<Callback<AnimationPtr>>> waiters;
  };
  using Sheet = std::unordered_map<std::string, AnimationEntry>;

  void finishAnimation(const std::string& path, const std::string& name, std::optional<AnimationData> data);
  AnimationPtr makeAnimation(const std::string& path, AnimationData data);
  std::map<const Texture*, std::string> namedTextures() const;

  AssetSource* source_ = nullptr;
  std::unordered_map<std::string, SpriteFrame> pictures_;
  std::unordered_map<std::string, SpriteFrame> atlas_frames_;
  std::unordered_map<std::string, TexturePtr> atlases_;
  std::unordered_set<std::string> missing_;
  std::unordered_map<std::string, Sheet> sheets_;
  std::unordered_map<std::string, std::weak_ptr<Texture>> shared_sheets_;
};

}  // namespace tavo
