// The back end of Renderer: device pixels in, SDL calls out. Only the engine needs this.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/renderer.h"
#include "engine/sdl_ptr.h"
#include "engine/texture.h"

namespace tavo {

// SDL's renderer has no shaders, so a look that needs one is a recoloured copy of the texture.
enum class TextureLook : uint8_t { Plain, Grey, Silhouette, Stencil };

// The copies of a texture that the device holds.
struct Texture::Uploads {
  struct Copy {
    TextureLook look;
    bool mirrored;  // The software renderer flips slowly, so it gets a copy that is flipped already.
    SdlPtr<SDL_Texture> texture;
    PixelRect stale;
    bool opaque = true;
  };
  RenderDevice* device = nullptr;
  std::vector<Copy> copies;
};

// With a GPU, quads that share a texture are gathered into one call. Without one, an upright quad is
// a blit, which is many times faster than two triangles.
class RenderDevice {
 public:
  struct Paint {
    Texture* texture;  // Null for plain colour.
    Color4B color;
    BlendMode blend = BlendMode::Normal;
    TextureLook look = TextureLook::Plain;
    bool tiling = false;  // The quad must meet its neighbours exactly, which a rotated blit does not.
  };
  // A picture's top-left corner and its top and left edges, as they land on the device.
  struct Quad {
    Vec2 corner;
    Vec2 across;
    Vec2 down;
  };
  struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
  };

  explicit RenderDevice(SdlPtr<SDL_Renderer> renderer);
  ~RenderDevice();

  SDL_Renderer* sdl() const { return renderer_.get(); }
  PixelRect getOutputRect() const;
  int getQuadCount() const { return quads_; }

  void beginFrame();
  void flush();
  void present();
  Bitmap readPixels(const PixelRect& area);

  void setClip(const PixelRect& clip);
  void drawQuad(const Paint& paint, const PixelRect& source, const Quad& quad);
  void drawFan(const Paint& paint, std::span<const Vertex> fan);

  // A mask draws its stencil and then its content into two layers, which are clear inside the clip;
  // mergeMask lays the content, weighted by the stencil's alpha, over what was there before.
  bool pushLayer();
  void dropLayer();
  void mergeMask();
  // Lays the top layer over the one below with its colours at the given opacity, as if over black: what it covers
  // does not show through it.
  void mergeLayer(uint8_t opacity);
  // Starts and ends noting which pixels are drawn on.
  void beginExtent() { extents_.emplace_back(); }
  PixelRect endExtent();

  void setColorFilter(std::array<float, 4> factors);
  // Every texture is sent again when it is next drawn.
  void releaseTextures();
  void release(Texture& texture);

 private:
  using Copy = Texture::Uploads::Copy;

  Copy& upload(Texture& texture, TextureLook look, bool mirrored);
  void refresh(const Bitmap& bitmap, Copy& copy) const;
  void beginBatch(const Paint& paint);
  void blit(const Paint& paint, PixelRect source, Quad quad);
  void blitRotated(const Paint& paint, const PixelRect& source, Quad quad);
  void activateTarget();
  void mergeMaskInMemory();
  void mergeLayerInMemory(uint8_t opacity);
  void putPixels(std::span<const Color4B> pixels);

  SdlPtr<SDL_Renderer> renderer_;
  bool software_ = false;
  std::array<float, 4> filter_ = {1, 1, 1, 1};
  std::unordered_set<Texture*> uploaded_;
  PixelRect clip_;
  int quads_ = 0;

  Paint batch_paint_ = {nullptr, {0, 0, 0, 0}};
  SDL_Texture* batch_texture_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;

  std::vector<SdlPtr<SDL_Texture>> layers_;
  PixelRect layer_rect_;
  size_t layer_depth_ = 0;
  std::vector<PixelRect> extents_;
};

// The whole pixels that a box touches.
PixelRect enclosingPixels(const Rect& box);
// The pixels whose centres a box covers.
PixelRect nearestPixels(const Rect& box);
uint8_t greyLevel(Color4B color);

}  // namespace tavo
