// A picture in main memory. It needs no renderer, so any thread may make or decode one.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace tavo {

// A block of whole pixels. Unlike the scene, pictures count y downward from their top row.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  PixelRect intersection(const PixelRect& other) const;
  PixelRect united(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// Pixels are RGBA with straight (not premultiplied) alpha, top row first, without padding.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color4B fill = {0, 0, 0, 0});

  // Reads PNG, JPEG or SVG bytes. Nothing when they are corrupt: the caller knows the name to log.
  static std::optional<Bitmap> decode(std::string_view bytes);
  std::string encodePng() const;
  bool savePng(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  PixelRect bounds() const { return {0, 0, width_, height_}; }

  Color4B& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Color4B& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  std::span<Color4B> pixels() { return pixels_; }
  std::span<const Color4B> pixels() const { return pixels_; }

  // Put `source` with its top-left corner at (x, y), replacing what is there or laid over it.
  void paste(const Bitmap& source, int x, int y);
  void blend(const Bitmap& source, int x, int y);
  Bitmap cropped(const PixelRect& area) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color4B> pixels_;
};

}  // namespace tavo
