// What a node draws with.
#pragma once

#include <span>

#include "base/geometry.h"
#include "engine/texture.h"
#include "engine/transform.h"

namespace tavo {

class Node;
class RenderDevice;
enum class TextureLook : uint8_t;

enum class BlendMode : uint8_t { Normal, Additive };

struct DrawStyle {
  Color4B color = {255, 255, 255, 255};  // Multiplies the picture.
  bool tinted = true;                    // False ignores the node's colour, as a text's outline does.
  bool flip_x = false;
  bool flip_y = false;
  BlendMode blend = BlendMode::Normal;
};

inline uint8_t multiplyChannels(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Coordinates are in the space of the node being drawn: y up, (0, 0) at the bottom-left corner of its
// content. Its transform, opacity, colour, grey and glow are applied here, and so is culling.
class Renderer {
 public:
  explicit Renderer(RenderDevice& device) : device_(device) {}

  void drawTexture(Texture& texture, const PixelRect& source, const Rect& dest, const DrawStyle& style = {});
  void drawFrame(const SpriteFrame& frame, const Rect& dest, const DrawStyle& style = {});
  // `cap_insets` is the part that stretches, from the frame's top-left corner; an empty one means the
  // middle third. Borders shrink when `dest` is too small for them.
  void drawNineSlice(const SpriteFrame& frame, const Rect& cap_insets, const Rect& dest, const DrawStyle& style = {});
  // Draws only the part of a frame, laid over `dest`, that a fan of triangles about its first point covers.
  void drawFrameFan(const SpriteFrame& frame, const Rect& dest, std::span<const Vec2> fan);

  void fillRect(const Rect& rect, Color4B color);
  void fillConvexPolygon(std::span<const Vec2> points, Color4B color);
  void drawLine(Vec2 from, Vec2 to, float width, Color4B color);

  // Lets a node that draws many pieces skip them all.
  bool isOnScreen(const Rect& rect) const;
  // The part of the node's space that can be seen.
  Rect getVisibleRect() const;
  // Device pixels to a design pixel: above 1 in an enlarged window.
  float getPixelScale() const;
  // The nearest point that lies on a whole device pixel.
  Vec2 snapToPixel(Vec2 local) const;

  // Draws `body` clipped to `rect`, or to the upright box around it when the node is rotated.
  void withClip(const Rect& rect, auto&& body) {
    const PixelRect outer = pushClip(rect);
    if (!clip_.empty()) body();
    setClip(outer);
  }
  // Draws `body` only where `stencil`, taken as a child of the current node, paints anything.
  void withMask(Node& stencil, auto&& body) {
    const PixelRect outer = clip_;
    if (beginMask(stencil)) {
      body();
      endMask();
    }
    setClip(outer);
  }

  // Draws a tree. `to_device` maps the space of its parent to device pixels.
  void render(Node& root, const Transform& to_device, const PixelRect& viewport);

 private:
  friend class Node;

  struct State {
    Transform to_device;
    Color4B color = {255, 255, 255, 255};
    bool grey = false;
    bool glow = false;
    bool stencil = false;
    bool tiling = false;  // Quads must meet their neighbours exactly.
  };

  PixelRect pushClip(const Rect& rect);
  void setClip(const PixelRect& clip);
  bool beginMask(Node& stencil);
  void endMask();
  Color4B shade(Color4B color, bool tinted) const;
  TextureLook look() const;
  void drawGlow(Texture& texture, const PixelRect& source, const Rect& dest, const DrawStyle& style);

  RenderDevice& device_;
  State state_;
  PixelRect clip_;
  float pixel_scale_ = 1;
};

}  // namespace tavo
