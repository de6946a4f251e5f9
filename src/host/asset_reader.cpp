/*
 * Turns paths into decoded pictures, animations, atlases or raw bytes. Pictures, animations and
 * files are looked for on disk first, and the fallback, when there is one, is asked when that
 * gives nothing. Animations and atlases both go through readSheet, which joins a JSON index with
 * the picture beside it and hands out a sheet only once its frames are known to lie inside that
 * picture.
 */
#include "host/asset_reader.h"

#include <filesystem>
#include <map>

#include "base/log.h"
#include "base/table_reader.h"
#include "host/asset_fallback.h"
#include "host/files.h"

namespace tavo {
namespace {

// [x, y, width, height]
struct Box : PixelRect {
  void Read(TableReader& r) {
    uint16_t left = 0, top = 0, across = 0, down = 0;
    r.At(0, left).At(1, top).At(2, across).At(3, down);
    static_cast<PixelRect&>(*this) = {left, top, across, down};
  }

  // An empty box never fits. One that sticks out is cut by the intersection and so differs from
  // itself: left 60 and width 10 in a 64 wide area leave a width of 4.
  bool fitsIn(const PixelRect& area) const { return !empty() && intersection(area) == *this; }
};

struct FrameRecord {
  Box rect;
  std::optional<Box> cap_insets;
  // In pixels of the frame, not as a fraction; animation() puts the frame's centre where it is
  // absent.
  std::optional<Vec2> pivot;

  void Fields(TableReader& r) { r("rect", rect)("cap_insets", cap_insets)("pivot", pivot); }
};

struct AnimationRecord {
  std::vector<FrameRecord> frames;
  bool additive = false;

  void Fields(TableReader& r) { r("frames", frames).Opt("additive", additive); }
};

}  // namespace

// The bitmap has to be in place before Fields runs, because check measures the frames against it.
struct AssetReader::Sheet {
  Bitmap bitmap;
  std::map<std::string, FrameRecord> pictures;
  std::map<std::string, AnimationRecord> animations;

  // Either table may be absent. One bad frame, or an animation without frames, fails the whole
  // sheet and not just its own entry.
  void Fields(TableReader& r) {
    r.Opt("pictures", pictures).Opt("animations", animations);
    for (const auto& [name, frame] : pictures) check(r, name, frame);
    for (const auto& [name, animation] : animations) {
      if (animation.frames.empty()) r.Fail(name + " has no frames");
      for (const FrameRecord& frame : animation.frames) check(r, name, frame);
    }
  }

  void check(TableReader& r, const std::string& name, const FrameRecord& frame) const {
    // Cap insets count from the frame's own corner, not the sheet's: in a 32 by 16 frame [8, 4,
    // 16, 8] fits, while [8, 4, 32, 8] would reach 40 and fails.
    const bool caps_fit = !frame.cap_insets || frame.cap_insets->fitsIn({0, 0, frame.rect.width, frame.rect.height});
    if (!caps_fit || !frame.rect.fitsIn(bitmap.bounds())) r.Fail(name + " lies outside the picture");
  }
};

std::string SheetPicturePath(const std::string& path) { return std::filesystem::path(path).replace_extension(".png"); }

std::string SheetIndexPath(const std::string& path) { return std::filesystem::path(path).replace_extension(".json"); }

std::optional<PictureData> AssetReader::picture(const std::string& path) const {
  if (auto bitmap = readBitmap(path)) return PictureData{std::move(*bitmap)};
  return fallback_ ? fallback_->makePicture(path) : std::nullopt;
}

std::optional<AnimationData> AssetReader::animation(const std::string& path, const std::string& name) const {
  auto sheet = readSheet(path);
  // A sheet that lacks this name is treated like a missing sheet, so the fallback can supply
  // single animations.
  if (!sheet || !sheet->animations.contains(name)) {
    return fallback_ ? fallback_->makeAnimation(path, name) : std::nullopt;
  }
  const AnimationRecord& record = sheet->animations.at(name);
  // Moving the bitmap out leaves `record` valid, since that refers into the sheet's animations.
  AnimationData animation{.bitmap = std::move(sheet->bitmap), .additive = record.additive, .shared_sheet = true};
  for (const FrameRecord& frame : record.frames) {
    const Vec2 centre = {frame.rect.width / 2.0f, frame.rect.height / 2.0f};
    animation.frames.push_back({frame.rect, frame.pivot.value_or(centre)});
  }
  return animation;
}

std::optional<std::string> AssetReader::file(const std::string& path) const {
  if (auto content = ReadFile(files_.fullPathForFilename(path))) return content;
  return fallback_ ? fallback_->makeFile(path) : std::nullopt;
}

std::optional<AtlasData> AssetReader::atlas(const std::string& path) const {
  auto sheet = readSheet(path);
  if (!sheet) return std::nullopt;
  // Frames are named as if the sheet were a folder: picture "sword" of "res/xui/bag.plist" becomes
  // "res/xui/bag/sword".
  const std::filesystem::path folder = std::filesystem::path(path).replace_extension();
  AtlasData atlas{std::move(sheet->bitmap)};
  for (const auto& [name, frame] : sheet->pictures) {
    atlas.frames.push_back({folder / name, frame.rect, frame.cap_insets});
  }
  return atlas;
}

std::optional<Bitmap> AssetReader::readBitmap(const std::string& path) const {
  const auto bytes = ReadFile(files_.fullPathForFilename(path));
  if (!bytes) return std::nullopt;
  auto bitmap = Bitmap::decode(*bytes);
  if (!bitmap) Log("damaged picture {}", path);
  return bitmap;
}

std::optional<AssetReader::Sheet> AssetReader::readSheet(const std::string& path) const {
  const auto text = ReadFile(files_.fullPathForFilename(SheetIndexPath(path)));
  // Without an index the picture is not even read, so a lone picture is no sheet.
  auto bitmap = text ? readBitmap(SheetPicturePath(path)) : std::nullopt;
  if (!bitmap) return std::nullopt;

  Sheet sheet{std::move(*bitmap)};
  std::string error;
  // Parsing and reading report into the same string, so an empty one afterwards means that both
  // went well.
  if (const auto index = Value::ParseJson(*text, &error)) TableReader(*index, error).Read(sheet);
  if (error.empty()) return sheet;
  Log("damaged sheet {}: {}", SheetIndexPath(path), error);
  return std::nullopt;
}

}  // namespace tavo
