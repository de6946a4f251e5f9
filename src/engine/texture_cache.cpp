/*
 * Loads pictures, atlases and animations through the current source and hands out shared textures
 * by path. Pictures load during the call, and a path that failed is not tried again until its
 * record is cleared. An animation passes through an entry in `sheets_`: the first request creates
 * it and starts the load, later ones queue as waiters, and finishAnimation stores the result
 * before it calls them. The cleanup methods judge use by the reference counts of the shared
 * pointers.
 */
#include "engine/texture_cache.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/director.h"

namespace tavo {
namespace {

bool fits(const PixelRect& rect, const Bitmap& bitmap) {
  // Compares with the room left after x, because x + width could overflow. In a bitmap 100 wide, x
  // = 90 with width 20 fails, as only 10 remain.
  return rect.x >= 0 && rect.y >= 0 && !rect.empty() && rect.width <= bitmap.width() - rect.x &&
         rect.height <= bitmap.height() - rect.y;
}

}  // namespace

TextureCache& TextureCache::getInstance() { return Director::getInstance().getTextureCache(); }

void TextureCache::setSource(AssetSource* source) {
  sheets_.clear();
  missing_.clear();
  source_ = source;
}

SpriteFrame TextureCache::getFrame(const std::string& path) {
  if (const auto found = atlas_frames_.find(path); found != atlas_frames_.end()) return found->second;
  if (const auto found = pictures_.find(path); found != pictures_.end()) return found->second;
  if (path.empty() || !source_ || missing_.contains(path)) return {};
  if (auto picture = source_->loadPicture(path); picture && !picture->bitmap.empty()) {
    return addPicture(path, std::move(*picture));
  }
  missing_.insert(path);
  ErrorLog("picture missing or corrupt: {}", path);
  return {};
}

bool TextureCache::hasFrame(const std::string& path) const {
  return atlas_frames_.contains(path) || pictures_.contains(path);
}

SpriteFrame TextureCache::addPicture(const std::string& path, PictureData picture) {
  const PixelRect whole = picture.bitmap.bounds();
  missing_.erase(path);
  return pictures_[path] = {Texture::create(std::move(picture.bitmap)), whole, picture.cap_insets};
}

void TextureCache::removePicture(const std::string& path) {
  pictures_.erase(path);
  missing_.erase(path);
}

void TextureCache::addAtlas(const std::string& path, AtlasData atlas) {
  // Otherwise names that the new atlas lacks would keep showing the old texture.
  removeAtlas(path);
  const TexturePtr texture = atlases_[path] = Texture::create(std::move(atlas.bitmap));
  for (const AtlasData::Frame& frame : atlas.frames) {
    if (fits(frame.rect, texture->bitmap())) {
      atlas_frames_[frame.name] = {texture, frame.rect, frame.cap_insets};
    } else {
      ErrorLog("frame {} lies outside its atlas {}", frame.name, path);
    }
  }
}

void TextureCache::removeAtlas(const std::string& path) {
  const auto atlas = atlases_.extract(path);
  // Matches by texture, not by name: if a later atlas has taken over a frame name, that entry
  // holds the other texture and stays.
  if (atlas) std::erase_if(atlas_frames_, [&](const auto& frame) { return frame.second.texture == atlas.mapped(); });
}

Handle TextureCache::loadAnimation(const std::string& path, const std::string& name,
                                   std::function<void(AnimationPtr)> done) {
  if (!source_) {
    done(nullptr);
    return {};
  }
  // try_emplace leaves an existing entry alone, so `is_new` marks the one request that has to
  // start the load.
  const auto [entry, is_new] = sheets_[path].try_emplace(name);
  if (!entry->second.loading) {
    done(entry->second.animation);
    return {};
  }
  Handle waiting(entry->second.waiters.emplace_back(std::make_shared<Callback<AnimationPtr>>(std::move(done))));
  if (is_new) {
    Handle load = source_->loadAnimation(path, name, [this, path, name](std::optional<AnimationData> data) {
      finishAnimation(path, name, std::move(data));
    });
    sheets_[path][name].load = std::move(load);
  }
  return waiting;
}

void TextureCache::finishAnimation(const std::string& path, const std::string& name,
                                   std::optional<AnimationData> data) {
  const AnimationPtr animation = data ? makeAnimation(path, std::move(*data)) : nullptr;
  if (!animation) ErrorLog("animation {} missing or corrupt: {}", name, path);
  AnimationEntry& entry = sheets_[path][name];
  // Cleared before the waiters run, so a waiter that asks for this animation again is answered at
  // once instead of queueing. A null result is stored too, and so a failed load is not repeated.
  entry.loading = false;
  entry.animation = animation;
  // The list is moved out first and `entry` is not touched afterwards, because a waiter may call
  // the cache and change `sheets_`.
  for (const auto& waiter : std::exchange(entry.waiters, {})) waiter->CallOnce(animation);
}

AnimationPtr TextureCache::makeAnimation(const std::string& path, AnimationData data) {
  // Animations on a shared sheet use one texture while any holder keeps it alive; the bitmap that
  // came with this data is then dropped. The map holds weak pointers, so it keeps no sheet alive
  // itself.
  TexturePtr texture = data.shared_sheet ? shared_sheets_[path].lock() : nullptr;
  if (!texture) texture = Texture::create(std::move(data.bitmap));
  if (data.shared_sheet) shared_sheets_[path] = texture;
  const auto inside = [&](const AnimationData::Frame& frame) { return fits(frame.rect, texture->bitmap()); };
  // One frame outside the texture rejects the whole animation.
  if (data.frames.empty() || !std::ranges::all_of(data.frames, inside)) return nullptr;
  return std::make_shared<Animation>(Animation{texture, std::move(data.frames), data.additive});
}

void TextureCache::removeUnusedTextures() {
  // A count of 1 means that only this map holds the texture.
  std::erase_if(pictures_, [](const auto& picture) { return picture.second.texture.use_count() == 1; });
  missing_.clear();
}

void TextureCache::removeUnusedAnimations() {
  for (auto& [path, sheet] : sheets_) {
    // A count of 1 is the cache's own reference, and 0 is a failed load. Entries still loading
    // stay, as their waiters have not been answered.
    std::erase_if(sheet,
                  [](const auto& entry) { return !entry.second.loading && entry.second.animation.use_count() <= 1; });
  }
  std::erase_if(sheets_, [](const auto& sheet) { return sheet.second.empty(); });
  // Comes last, since erasing the entries above may have released the last reference to a sheet.
  std::erase_if(shared_sheets_, [](const auto& sheet) { return sheet.second.expired(); });
}

// Keyed by texture, so a sheet that several animations share is counted once.
std::map<const Texture*, std::string> TextureCache::namedTextures() const {
  std::map<const Texture*, std::string> textures;
  for (const auto& [path, frame] : pictures_) textures.emplace(frame.texture.get(), path);
  for (const auto& [path, texture] : atlases_) textures.emplace(texture.get(), path);
  for (const auto& [path, sheet] : sheets_) {
    for (const auto& [name, entry] : sheet) {
      if (entry.animation) textures.emplace(entry.animation->texture.get(), path);
    }
  }
  return textures;
}

size_t TextureCache::getTotalBytes() const {
  size_t total = 0;
  for (const auto& [texture, path] : namedTextures()) total += texture->bytes();
  return total;
}

std::string TextureCache::getDescription() const {
  std::vector<std::string> lines;
  for (const auto& [texture, path] : namedTextures()) {
    lines.push_back(
        fmt::format("{} {}x{} {} KB\n", path, texture->width(), texture->height(), texture->bytes() / 1024));
  }
  // The map is ordered by address, which would shuffle the lines from run to run.
  std::ranges::sort(lines);
  std::string text;
  for (const std::string& line : lines) text += line;
  return text + fmt::format("{} textures, {} KB", lines.size(), getTotalBytes() / 1024);
}

}  // namespace tavo
