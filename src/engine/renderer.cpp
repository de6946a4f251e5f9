/*
 * Takes drawing in a node's own coordinates, where y runs up, and passes it to RenderDevice as
 * quads and fans in device pixels. state_ holds the transform, colour and modes in force; methods
 * that change it for a while put it back before they return. Drawing is tested against clip_,
 * shaded with the state's colour and then sent on. What is drawn between a beginMask that returned
 * true and endMask is cut to the stencil.
 */
#include "engine/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/node.h"
#include "engine/render_device.h"

namespace tavo {
namespace {

constexpr float kGlowReach = 2;
constexpr int kGlowOpacity = 153;

Rect toRect(const PixelRect& rect) { return Rect(rect.x, rect.y, rect.width, rect.height); }

RenderDevice::Quad toQuad(const Transform& t, const Rect& dest, bool flip_x, bool flip_y) {
  // The picture's top-left corner lies at dest.y + dest.height, and its left edge runs towards
  // smaller y. A flip starts from the opposite side and negates the edge.
  const float width = flip_x ? -dest.width : dest.width, height = flip_y ? dest.height : -dest.height;
  return {t.apply(Vec2{flip_x ? dest.x + dest.width : dest.x, flip_y ? dest.y : dest.y + dest.height}),
          {t.a * width, t.b * width},
          {t.c * height, t.d * height}};
}

// Where a nine-slice is cut along one axis, in the picture and in the box it is stretched over.
struct Cuts {
  Cuts(int length, int middle_start, int middle_length, float stretched) {
    if (middle_length <= 0 || middle_start < 0 || middle_start >= length) {
      // A middle that does not fit gives way to thirds: a length of 10 is cut at 3 and 7.
      middle_start = length / 3;
      middle_length = length - 2 * middle_start;
    }
    source = {0, middle_start, std::min(middle_start + middle_length, length), length};
    const auto before = static_cast<float>(source[1]), after = static_cast<float>(length - source[2]);
    // Ends that do not fit shrink in proportion: two of 10 in a box of 15 get 7.5 each, and the
    // middle vanishes.
    const float shrink = before + after > stretched ? stretched / (before + after) : 1;
    dest = {0, before * shrink, stretched - after * shrink, stretched};
  }

  std::array<int, 4> source;
  std::array<float, 4> dest;
};

}  // namespace

void Renderer::render(Node& root, const Transform& to_device, const PixelRect& viewport) {
  const NodeKeeper keeper;
  state_ = {to_device};
  pixel_scale_ = std::abs(to_device.a);
  setClip(viewport);
  if (root.isVisible()) root.visit(*this);
  device_.flush();
}

float Renderer::getPixelScale() const { return pixel_scale_; }

Vec2 Renderer::snapToPixel(Vec2 local) const {
  const auto inverse = state_.to_device.inverse();
  if (!inverse || !state_.to_device.isUpright()) return local;
  return inverse->apply(toRect(nearestPixels({state_.to_device.apply(local), Size()})).Origin());
}

bool Renderer::isOnScreen(const Rect& rect) const { return state_.to_device.apply(rect).Intersects(toRect(clip_)); }

Rect Renderer::getVisibleRect() const {
  const auto inverse = state_.to_device.inverse();
  return inverse ? inverse->apply(toRect(clip_)) : Rect{0, 0, 0, 0};
}

Color4B Renderer::shade(Color4B color, bool tinted) const {
  const Color4B tint = state_.color;
  if (tinted)
    color = {multiplyChannels(color.r, tint.r), multiplyChannels(color.g, tint.g), multiplyChannels(color.b, tint.b),
             color.a};
  color.a = multiplyChannels(color.a, tint.a);
  // Comes after the tint, so that the tint counts towards the grey level. The alpha above follows
  // the state even for an untinted colour.
  if (state_.grey) color.r = color.g = color.b = greyLevel(color);
  return color;
}

TextureLook Renderer::look() const {
  if (state_.stencil) return TextureLook::Stencil;
  return state_.grey ? TextureLook::Grey : TextureLook::Plain;
}

void Renderer::drawTexture(Texture& texture, const PixelRect& source, const Rect& dest, const DrawStyle& style) {
  if (!isOnScreen(dest) || source.empty()) return;
  const Color4B color = shade(style.color, style.tinted);
  if (color.a == 0) return;
  if (state_.glow) drawGlow(texture, source, dest, style);
  device_.drawQuad({&texture, color, style.blend, look(), state_.tiling}, source,
                   toQuad(state_.to_device, dest, style.flip_x, style.flip_y));
}

void Renderer::drawGlow(Texture& texture, const PixelRect& source, const Rect& dest, const DrawStyle& style) {
  const Color4B yellow = shade({255, 255, 0, multiplyChannels(kGlowOpacity, style.color.a)}, false);
  // The silhouette, moved diagonally in four directions, shows as a rim once the picture lies on
  // top. The distance is in local units, so it scales with the node.
  for (const float dx : {-kGlowReach, kGlowReach}) {
    for (const float dy : {-kGlowReach, kGlowReach}) {
      const Rect moved = {dest.x + dx, dest.y + dy, dest.width, dest.height};
      device_.drawQuad({&texture, yellow, BlendMode::Normal, TextureLook::Silhouette}, source,
                       toQuad(state_.to_device, moved, style.flip_x, style.flip_y));
    }
  }
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& dest, const DrawStyle& style) {
  if (frame) drawTexture(*frame.texture, frame.rect, dest, style);
}

void Renderer::drawNineSlice(const SpriteFrame& frame, const Rect& cap_insets, const Rect& dest,
                             const DrawStyle& style) {
  if (!frame || dest.width <= 0 || dest.height <= 0 || !isOnScreen(dest)) return;
  const PixelRect middle = frame.cap_insets.value_or(nearestPixels(cap_insets));
  const Cuts columns(frame.rect.width, middle.x, middle.width, dest.width);
  const Cuts rows(frame.rect.height, middle.y, middle.height, dest.height);
  const auto eachSlice = [&](auto&& draw) {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const PixelRect source = {frame.rect.x + columns.source[column], frame.rect.y + rows.source[row],
                                  columns.source[column + 1] - columns.source[column],
                                  rows.source[row + 1] - rows.source[row]};
        // Columns at 0, 10, 90 and 100 put a flipped first column at 100 - 10 = 90. Source rows
        // count from the top but y from the bottom, so it is the unflipped rows that are
        // subtracted.
        const float x = style.flip_x ? dest.width - columns.dest[column + 1] : columns.dest[column];
        const float y = style.flip_y ? rows.dest[row] : dest.height - rows.dest[row + 1];
        const Rect slice = {dest.x + x, dest.y + y, columns.dest[column + 1] - columns.dest[column],
                            rows.dest[row + 1] - rows.dest[row]};
        if (!source.empty() && slice.width > 0 && slice.height > 0) draw(source, slice);
      }
    }
  };

  // The whole rim goes first, or the rim of one slice would lie over its neighbour.
  const State outer = state_;
  if (state_.glow) eachSlice([&](auto& source, auto& slice) { drawGlow(*frame.texture, source, slice, style); });
  // Otherwise drawTexture would draw the rim again for each slice.
  state_.glow = false;
  state_.tiling = true;
  // Corners that are not scaled land on whole pixels, so all slices must, to meet without a seam.
  const bool upright = state_.to_device.isUpright();
  // The slices are placed in device pixels, so the transform keeps just its signs, for the flips.
  // It is its own inverse: with d at -2, a slice that belongs at 30 to 50 is placed at -50 to -30,
  // and drawTexture brings it back to 30 to 50.
  if (upright) state_.to_device = {outer.to_device.a < 0 ? -1.f : 1.f, 0, 0, outer.to_device.d < 0 ? -1.f : 1.f, 0, 0};
  eachSlice([&](const PixelRect& source, const Rect& slice) {
    const Rect placed = upright ? state_.to_device.apply(toRect(nearestPixels(outer.to_device.apply(slice)))) : slice;
    drawTexture(*frame.texture, source, placed, style);
  });
  state_ = outer;
}

void Renderer::drawFrameFan(const SpriteFrame& frame, const Rect& dest, std::span<const Vec2> fan) {
  if (!frame || dest.width <= 0 || dest.height <= 0 || !isOnScreen(dest)) return;
  const Color4B color = shade({255, 255, 255, 255}, true);
  const Rect source = toRect(frame.rect), whole = toRect(frame.texture->bitmap().bounds());
  std::vector<RenderDevice::Vertex> vertices;
  for (const Vec2 point : fan) {
    const float across = std::clamp((point.x - dest.x) / dest.width, 0.f, 1.f);
    const float down = std::clamp(1 - (point.y - dest.y) / dest.height, 0.f, 1.f);
    // Runs from the middle of the first texel to that of the last, which keeps neighbours in the
    // atlas out: a frame of 20 pixels at 10 goes from 10.5 to 29.5.
    vertices.push_back({state_.to_device.apply(point),
                        color,
                        {(source.x + 0.5f + across * (source.width - 1)) / whole.width,
                         (source.y + 0.5f + down * (source.height - 1)) / whole.height}});
  }
  device_.drawFan({frame.texture.get(), color, BlendMode::Normal, look()}, vertices);
}

void Renderer::fillRect(const Rect& rect, Color4B color) {
  color = shade(color, true);
  if (color.a > 0 && isOnScreen(rect))
    device_.drawQuad({nullptr, color}, {}, toQuad(state_.to_device, rect, false, false));
}

void Renderer::fillConvexPolygon(std::span<const Vec2> points, Color4B color) {
  // Fewer points enclose no area, and minmax must not be given an empty range.
  if (points.size() < 3) return;
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
  if (!isOnScreen({left.x, bottom.y, right.x - left.x, top.y - bottom.y})) return;
  color = shade(color, true);
  std::vector<RenderDevice::Vertex> vertices;
  for (const Vec2 point : points) vertices.push_back({state_.to_device.apply(point), color, {0, 0}});
  device_.drawFan({nullptr, color}, vertices);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Color4B color) {
  const float length = std::hypot(to.x - from.x, to.y - from.y);
  if (length == 0) return;
  // Lays the x axis along the line, so that the line becomes a plain box. From (0, 0) to (3, 4),
  // along is (0.6, 0.8) and the box's end at (5, 0) lands on (3, 4). A length of 0 would divide by
  // zero here.
  const Vec2 along = (to - from) * (1 / length);
  const Transform outer = state_.to_device;
  state_.to_device = outer * Transform{along.x, along.y, -along.y, along.x, from.x, from.y};
  fillRect({0, -width / 2, length, width}, color);
  state_.to_device = outer;
}

// Returns the outer clip, which the caller needs to restore it.
PixelRect Renderer::pushClip(const Rect& rect) {
  const PixelRect outer = clip_;
  setClip(outer.intersection(nearestPixels(state_.to_device.apply(rect))));
  return outer;
}

void Renderer::setClip(const PixelRect& clip) {
  clip_ = clip;
  // Nothing is drawn under an empty clip, which SDL would take for no clip at all.
  if (!clip.empty()) device_.setClip(clip);
}

bool Renderer::beginMask(Node& stencil) {
  if (!stencil.isVisible() || !device_.pushLayer()) return false;
  const State outer = state_;
  // The stencil takes over just the transform, so a tint or grey around the mask does not reach
  // it.
  state_ = {.to_device = outer.to_device, .stencil = true};
  device_.beginExtent();
  stencil.visit(*this);
  state_ = outer;
  // Content outside the stencil's extent would not show, so the second layer and the merge are
  // kept to it. The clip is still narrowed on return, even if the result is false from here on.
  setClip(clip_.intersection(device_.endExtent()));
  if (!clip_.empty() && device_.pushLayer()) return true;
  device_.dropLayer();
  return false;
}

// The merge covers the device's clip, so a clip pushed since beginMask must be undone first.
void Renderer::endMask() { device_.mergeMask(); }

}  // namespace tavo
