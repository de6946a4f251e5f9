/*
 * Turns quads and fans in device pixels into SDL calls. With a GPU they gather in vertices_ and
 * indices_ until the texture, blend mode, clip or target changes, and flush sends them; the
 * software renderer copies many quads at once, after a flush that keeps the order of drawing.
 * Pictures go through upload, which holds a copy for each look and mirroring and refreshes its
 * stale part on use. Layers are merged with blend modes or, where SDL refuses these, in memory.
 * They are cleared and merged inside clip_ alone, so the clip at a merge must lie within the one
 * at the push.
 */
#include "engine/render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/log.h"

namespace tavo {
namespace {

// The format that every renderer takes as it is, and for which the software one has its fast blitters.
constexpr Uint32 kDeviceFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Rect toSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

SDL_BlendMode toSdl(BlendMode blend) { return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Keeps wild coordinates, NaN among them, inside what an int holds.
int toInt(float value) { return value > -1e8f ? static_cast<int>(std::min(value, 1e8f)) : -100000000; }

// The bias keeps a half pixel on one side, whatever rounding errors the transforms left in it.
float snap(float value) { return std::floor(value + 0.51f); }

// Ignores signs, so a flipped picture counts as unscaled. One component of each edge is enough
// only for an upright quad, which both callers make sure of.
bool isUnscaled(const PixelRect& source, const RenderDevice::Quad& quad) {
  return std::abs(std::abs(quad.across.x) - static_cast<float>(source.width)) < 0.01f &&
         std::abs(std::abs(quad.down.y) - static_cast<float>(source.height)) < 0.01f;
}

Rect boxAround(const RenderDevice::Quad& quad) {
  return Transform{quad.across.x, quad.across.y, quad.down.x, quad.down.y, quad.corner.x, quad.corner.y}.apply(
      Rect{0, 0, 1, 1});
}

void setPaint(SDL_Texture* texture, Color4B color, SDL_BlendMode blend) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureBlendMode(texture, blend);
}

// The software renderer stretches all of a picture before it clips. This drops, along one axis, the source
// pixels that land well outside the clip.
void trimAxis(int& source_start, int& source_length, int& dest_start, int& dest_length, int clip_start,
              int clip_length) {
  if (dest_length <= clip_length || dest_length == source_length) return;
  // A picture of 100 pixels stretched to 1000 from -500, under a clip from 0 to 200, has a scale
  // of 10. Pixels 49 to 72 are kept, a little more than the clip needs, and land at -10 with a
  // length of 230.
  const double scale = static_cast<double>(dest_length) / source_length;
  const int first = std::max(0, static_cast<int>((clip_start - dest_start) / scale) - 1);
  const int end =
      static_cast<int>(std::min<double>(source_length, (clip_start + clip_length - dest_start) / scale + 2));
  const int offset = static_cast<int>(std::lround(first * scale));
  source_start += first;
  source_length = end - first;
  dest_start += offset;
  dest_length = static_cast<int>(std::lround(end * scale)) - offset;
}

}  // namespace

PixelRect enclosingPixels(const Rect& box) {
  const int left = toInt(std::floor(box.x)), top = toInt(std::floor(box.y));
  return {left, top, toInt(std::ceil(box.x + box.width)) - left, toInt(std::ceil(box.y + box.height)) - top};
}

PixelRect nearestPixels(const Rect& box) {
  // Rounds the edges, not the size, so boxes that share an edge still meet: 0 to 10.4 and 10.4 to
  // 20 both get 10.
  const int left = toInt(snap(box.x)), top = toInt(snap(box.y));
  return {left, top, toInt(snap(box.x + box.width)) - left, toInt(snap(box.y + box.height)) - top};
}

// The weights add up to 256, so the shift by 8 leaves white at 255 and a grey as it was.
uint8_t greyLevel(Color4B color) { return static_cast<uint8_t>((77 * color.r + 150 * color.g + 29 * color.b) >> 8); }

RenderDevice::RenderDevice(SdlPtr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl(), &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Textures point back to this device and hold copies made by its renderer, so these links are cut
// while the renderer still exists.
RenderDevice::~RenderDevice() { releaseTextures(); }

PixelRect RenderDevice::getOutputRect() const {
  PixelRect rect;
  SDL_GetRendererOutputSize(sdl(), &rect.width, &rect.height);
  return rect;
}

void RenderDevice::beginFrame() {
  quads_ = 0;
  if (const PixelRect output = getOutputRect(); output != layer_rect_) {
    layers_.clear();
    layer_rect_ = output;
  }
  setClip(layer_rect_);
  SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
  SDL_RenderClear(sdl());
}

void RenderDevice::present() {
  flush();
  SDL_RenderPresent(sdl());
}

Bitmap RenderDevice::readPixels(const PixelRect& area) {
  flush();
  Bitmap bitmap(area.width, area.height);
  const SDL_Rect rect = toSdl(area);
  if (!bitmap.empty()) SDL_RenderReadPixels(sdl(), &rect, SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(), rect.w * 4);
  return bitmap;
}

void RenderDevice::setClip(const PixelRect& clip) {
  flush();
  clip_ = clip;
  const SDL_Rect rect = toSdl(clip);
  SDL_RenderSetClipRect(sdl(), &rect);
}

// --- Textures

void RenderDevice::setColorFilter(std::array<float, 4> factors) {
  // The filter is worked into the uploaded pixels, so a change means dropping the copies.
  if (std::exchange(filter_, factors) != factors) releaseTextures();
}

// release erases its texture from uploaded_, so the loop takes the first until the set is empty.
// The layers go while layer_depth_ stays, so no layer may be open here.
void RenderDevice::releaseTextures() {
  while (!uploaded_.empty()) release(**uploaded_.begin());
  layers_.clear();
}

void RenderDevice::release(Texture& texture) {
  // batch_texture_ points to one of the copies that are about to go, so the batch is drawn first.
  if (batch_paint_.texture == &texture) flush();
  *texture.uploads_ = {};
  uploaded_.erase(&texture);
}

RenderDevice::Copy& RenderDevice::upload(Texture& texture, TextureLook look, bool mirrored) {
  Texture::Uploads& uploads = *texture.uploads_;
  auto copy = std::ranges::find_if(uploads.copies, [&](Copy& c) { return c.look == look && c.mirrored == mirrored; });
  if (copy == uploads.copies.end()) {
    SdlPtr<SDL_Texture> made(
        SDL_CreateTexture(sdl(), kDeviceFormat, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height()));
    if (made) {
      SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    } else {
      ErrorLog("cannot make a texture of {}x{}: {}", texture.width(), texture.height(), SDL_GetError());
    }
    uploads.device = this;
    uploaded_.insert(&texture);
    // A copy that SDL could not make is stored too, with a null texture, so the failure is not
    // logged again at every draw. The whole bitmap starts out stale, which makes the refresh below
    // fill it.
    copy = uploads.copies.insert(copy, {look, mirrored, std::move(made), texture.bitmap().bounds()});
  }
  if (copy->texture && !copy->stale.empty()) refresh(texture.bitmap(), *copy);
  return *copy;
}

void RenderDevice::refresh(const Bitmap& bitmap, Copy& copy) const {
  PixelRect area = std::exchange(copy.stale, {});
  const bool filtered = filter_ != std::array<float, 4>{1, 1, 1, 1};
  const auto scaled = [&](uint8_t value, int channel) {
    return static_cast<uint8_t>(std::clamp(value * filter_[channel], 0.f, 255.f));
  };
  Bitmap part = bitmap.cropped(area);
  const std::span<Color4B> pixels = part.pixels();
  if (copy.look != TextureLook::Plain || filtered) {
    for (Color4B& pixel : pixels) {
      // The filter comes first, so that grey is measured on the filtered colour. A silhouette
      // turns white, to take on the colour it is drawn with, and keeps its alpha. A stencil's
      // alpha is multiplied by four: 64 and more become 255, while 20 becomes 80.
      if (filtered) pixel = {scaled(pixel.r, 0), scaled(pixel.g, 1), scaled(pixel.b, 2), scaled(pixel.a, 3)};
      if (copy.look == TextureLook::Grey) pixel.r = pixel.g = pixel.b = greyLevel(pixel);
      if (copy.look == TextureLook::Silhouette) pixel.r = pixel.g = pixel.b = 255;
      // A translucent stencil lets everything through; only its faint edge stays soft.
      if (copy.look == TextureLook::Stencil) pixel.a = static_cast<uint8_t>(std::min(pixel.a * 4, 255));
    }
  }
  // Goes from true to false but not back, because a refresh may see only a part of the picture.
  copy.opaque = copy.opaque && std::ranges::all_of(pixels, [](Color4B pixel) { return pixel.a == 255; });
  if (copy.mirrored) {
    for (int y = 0; y < area.height; ++y) std::reverse(&part.at(0, y), &part.at(0, y) + area.width);
    // The flipped area is as far from the left as it was from the right: in a picture 100 wide, 20
    // pixels at 10 go to 70.
    area.x = bitmap.width() - area.x - area.width;
  }
  const int pitch = area.width * 4;
  const auto converted = std::make_unique_for_overwrite<Uint32[]>(pixels.size());
  SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch, kDeviceFormat,
                    converted.get(), pitch);
  const SDL_Rect rect = toSdl(area);
  SDL_UpdateTexture(copy.texture.get(), &rect, converted.get(), pitch);
}

// --- Drawing

void RenderDevice::beginBatch(const Paint& paint) {
  SDL_Texture* texture = paint.texture ? upload(*paint.texture, paint.look, false).texture.get() : nullptr;
  // Another look is another SDL texture and ends the batch; another colour does not, since the
  // vertices carry it. The flush needs the old paint, so it comes before the assignments.
  if (texture != batch_texture_ || paint.blend != batch_paint_.blend) flush();
  batch_texture_ = texture;
  batch_paint_ = paint;
}

void RenderDevice::flush() {
  // A texture that could not be made draws nothing, rather than a plain box.
  if (!indices_.empty() && (batch_texture_ || !batch_paint_.texture)) {
    if (batch_texture_) {
      // blit leaves its own tint on a copy, and SDL would multiply it into the vertex colours.
      setPaint(batch_texture_, {255, 255, 255, 255}, toSdl(batch_paint_.blend));
    } else {
      SDL_SetRenderDrawBlendMode(sdl(), toSdl(batch_paint_.blend));
    }
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    SDL_RenderGeometry(sdl(), batch_texture_, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void RenderDevice::drawFan(const Paint& paint, std::span<const Vertex> fan) {
  beginBatch(paint);
  // Read after beginBatch, whose flush may empty vertices_. The triangles share the fan's first
  // point: four vertices that start at 8 give 8, 9, 10 and 8, 10, 11.
  const int first = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), fan.begin(), fan.end());
  for (int i = 2; i < std::ssize(fan); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  if (extents_.empty()) return;
  for (const Vertex& vertex : fan) {
    extents_.back() = extents_.back().united(enclosingPixels({vertex.position.x - 1, vertex.position.y - 1, 2, 2}));
  }
}

void RenderDevice::drawQuad(const Paint& paint, const PixelRect& source, const Quad& quad) {
  ++quads_;
  if (!extents_.empty()) extents_.back() = extents_.back().united(enclosingPixels(boxAround(quad)));
  const bool upright = quad.across.y == 0 && quad.down.x == 0;
  if (software_ && upright) return blit(paint, source, quad);
  if (software_ && paint.texture && !paint.tiling) return blitRotated(paint, source, quad);

  // On whole pixels, a picture that is not scaled stays sharp.
  const bool sharp = upright && isUnscaled(source, quad);
  const Vec2 corner = sharp ? Vec2{snap(quad.corner.x), snap(quad.corner.y)} : quad.corner;
  Rect uv = {0, 0, 0, 0};
  if (paint.texture) {
    // A scaled one stops half a texel short of its edges, or its neighbours in the atlas would bleed in.
    const float inset = sharp ? 0 : 0.5f;
    const float u = 1.f / static_cast<float>(paint.texture->width());
    const float v = 1.f / static_cast<float>(paint.texture->height());
    // A scaled source of 20 pixels at 10, in a texture 100 wide, has u run from 0.105 to 0.295.
    uv = {(source.x + inset) * u, (source.y + inset) * v, (source.width - 2 * inset) * u,
          (source.height - 2 * inset) * v};
  }
  const Vertex fan[] = {{corner, paint.color, {uv.x, uv.y}},
                        {corner + quad.across, paint.color, {uv.x + uv.width, uv.y}},
                        {corner + quad.across + quad.down, paint.color, {uv.x + uv.width, uv.y + uv.height}},
                        {corner + quad.down, paint.color, {uv.x, uv.y + uv.height}}};
  drawFan(paint, fan);
}

void RenderDevice::blit(const Paint& paint, PixelRect source, Quad quad) {
  if (!indices_.empty()) flush();
  PixelRect dest = nearestPixels(boxAround(quad));
  if (!paint.texture) {
    const SDL_Rect rect = toSdl(dest.intersection(clip_));
    if (rect.w == 0) return;
    SDL_SetRenderDrawBlendMode(sdl(), paint.color.a == 255 ? SDL_BLENDMODE_NONE : toSdl(paint.blend));
    SDL_SetRenderDrawColor(sdl(), paint.color.r, paint.color.g, paint.color.b, paint.color.a);
    SDL_RenderFillRect(sdl(), &rect);
    return;
  }

  const bool mirrored = quad.across.x < 0, upside_down = quad.down.y < 0;
  const Copy& copy = upload(*paint.texture, paint.look, mirrored);
  if (mirrored) source.x = paint.texture->width() - source.x - source.width;
  if (isUnscaled(source, quad)) {
    // Rounding each edge by itself can make the box a pixel longer than the picture, which SDL
    // would then scale.
    dest.width = source.width;
    dest.height = source.height;
  } else if (!upside_down && !dest.empty()) {
    // Trimming pairs the first source pixels with the start of dest, which does not hold for an
    // upside-down picture. It does for a mirrored one, whose copy and source.x are flipped
    // already.
    trimAxis(source.x, source.width, dest.x, dest.width, clip_.x, clip_.width);
    trimAxis(source.y, source.height, dest.y, dest.height, clip_.y, clip_.height);
  }
  if (!copy.texture || source.empty() || dest.empty()) return;

  // When nothing shows through, overwriting gives the same result as blending for less work.
  const bool covers = copy.opaque && paint.color.a == 255 && paint.blend == BlendMode::Normal;
  setPaint(copy.texture.get(), paint.color, covers ? SDL_BLENDMODE_NONE : toSdl(paint.blend));
  const SDL_Rect from = toSdl(source), to = toSdl(dest);
  if (upside_down) {
    SDL_RenderCopyEx(sdl(), copy.texture.get(), &from, &to, 0, nullptr, SDL_FLIP_VERTICAL);
  } else {
    SDL_RenderCopy(sdl(), copy.texture.get(), &from, &to);
  }
}

// Smoother than the software renderer's triangles, at the price of ignoring any skew.
void RenderDevice::blitRotated(const Paint& paint, const PixelRect& source, Quad quad) {
  flush();
  // The sign of the cross product tells a mirrored quad from a turned one; two flips cancel out
  // and leave a half turn.
  const bool mirrored = quad.across.x * quad.down.y < quad.across.y * quad.down.x;
  const Copy& copy = upload(*paint.texture, paint.look, mirrored);
  const Vec2 center = quad.corner + (quad.across + quad.down) * 0.5f;
  const float width = std::hypot(quad.across.x, quad.across.y), height = std::hypot(quad.down.x, quad.down.y);
  // SDL takes the box as it lies before the turn and rotates it about its centre.
  const SDL_Rect to = toSdl(nearestPixels({center.x - width / 2, center.y - height / 2, width, height}));
  if (!copy.texture || to.w <= 0 || to.h <= 0) return;
  SDL_Rect from = toSdl(source);
  if (mirrored) from.x = paint.texture->width() - source.x - source.width;
  setPaint(copy.texture.get(), paint.color, toSdl(paint.blend));
  // The angle comes from the down edge, since mirroring the copy leaves that one alone. SDL turns
  // clockwise: an edge that points left, (-h, 0), gives 90 degrees.
  const double degrees = std::atan2(-quad.down.x, quad.down.y) * 180 / std::numbers::pi;
  SDL_RenderCopyEx(sdl(), copy.texture.get(), &from, &to, degrees, nullptr, SDL_FLIP_NONE);
}

// --- Masks

void RenderDevice::activateTarget() {
  flush();
  SDL_SetRenderTarget(sdl(), layer_depth_ > 0 ? layers_[layer_depth_ - 1].get() : nullptr);
  // SDL does not carry the clip over to another target, so it is set again.
  setClip(clip_);
}

// layers_ keeps its textures for reuse, and layer_depth_ tells how many are in use. After a
// failure the depth and target are as before, so there is nothing to drop.
bool RenderDevice::pushLayer() {
  if (layer_depth_ == layers_.size()) {
    SdlPtr<SDL_Texture> layer(
        SDL_CreateTexture(sdl(), kDeviceFormat, SDL_TEXTUREACCESS_TARGET, layer_rect_.width, layer_rect_.height));
    if (!layer) return false;
    layers_.push_back(std::move(layer));
  }
  ++layer_depth_;
  activateTarget();
  // A reused layer still holds old pixels. The fill must not blend, or its transparent colour
  // would change nothing.
  const SDL_Rect area = toSdl(clip_);
  SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 0);
  SDL_RenderFillRect(sdl(), &area);
  return true;
}

void RenderDevice::dropLayer() {
  --layer_depth_;
  activateTarget();
}

PixelRect RenderDevice::endExtent() {
  const PixelRect extent = extents_.back();
  extents_.pop_back();
  return extent;
}

// What is drawn into a clear layer comes out with premultiplied alpha.
void RenderDevice::mergeMask() {
  flush();
  const auto keeping = [](SDL_BlendFactor source, SDL_BlendFactor dest) {
    return SDL_ComposeCustomBlendMode(source, dest, SDL_BLENDOPERATION_ADD, source, dest, SDL_BLENDOPERATION_ADD);
  };
  SDL_Texture* stencil = layers_[layer_depth_ - 2].get();
  SDL_Texture* content = layers_[layer_depth_ - 1].get();
  // The first mode multiplies the content layer by the stencil's alpha; the second lays the result
  // over what is below. Content of alpha 200 under a stencil of 51 ends at 40. Both modes are
  // tried before any copying, so the fallback finds the layers as they were drawn.
  if (SDL_SetTextureBlendMode(stencil, keeping(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA)) != 0 ||
      SDL_SetTextureBlendMode(content, keeping(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)) != 0) {
    return mergeMaskInMemory();
  }
  const SDL_Rect area = toSdl(clip_);
  SDL_RenderCopy(sdl(), stencil, &area, &area);
  layer_depth_ -= 2;
  activateTarget();
  SDL_RenderCopy(sdl(), content, &area, &area);
}

void RenderDevice::mergeLayer(uint8_t opacity) {
  flush();
  SDL_Texture* content = layers_[layer_depth_ - 1].get();
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(content, premultiplied) != 0) return mergeLayerInMemory(opacity);
  // Darkens the colours and leaves the alpha, so an opaque pixel still hides what is below: at
  // 128, a red of 200 becomes 100 with no background in it.
  SDL_SetTextureColorMod(content, opacity, opacity, opacity);
  const SDL_Rect area = toSdl(clip_);
  dropLayer();
  SDL_RenderCopy(sdl(), content, &area, &area);
  flush();
  // The layer will be used again, and a mask would inherit the tint.
  SDL_SetTextureColorMod(content, 255, 255, 255);
}

void RenderDevice::mergeLayerInMemory(uint8_t opacity) {
  // readPixels reads the current target, so the upper layer is read before it is dropped and the
  // lower one after.
  const Bitmap content = readPixels(clip_);
  dropLayer();
  Bitmap merged = readPixels(clip_);
  const std::span<Color4B> pixels = merged.pixels();
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Color4B top = content.pixels()[i], bottom = pixels[i];
    const int rest = 255 - top.a;
    // Additive drawing raises a colour but not its alpha, so the sum can pass 255.
    const auto mix = [&](int t, int b) { return static_cast<uint8_t>(std::min(255, (t * opacity + b * rest) / 255)); };
    const auto alpha = static_cast<uint8_t>(std::min(255, top.a + bottom.a * rest / 255));
    pixels[i] = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), alpha};
  }
  putPixels(pixels);
}

// Lays the pixels of the clip's area over the target as they stand.
void RenderDevice::putPixels(std::span<const Color4B> pixels) {
  // Takes one pixel for each of clip_'s, so the clip must be the one they were read under. If no
  // texture can be made, the target stays as it was.
  const SdlPtr<SDL_Texture> patch(
      SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, clip_.width, clip_.height));
  if (!patch) return;
  const SDL_Rect area = toSdl(clip_);
  SDL_UpdateTexture(patch.get(), nullptr, pixels.data(), area.w * 4);
  SDL_SetTextureBlendMode(patch.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl(), patch.get(), nullptr, &area);
}

// For a renderer without custom blending.
void RenderDevice::mergeMaskInMemory() {
  const Bitmap content = readPixels(clip_);
  dropLayer();
  const Bitmap stencil = readPixels(clip_);
  dropLayer();
  Bitmap merged = readPixels(clip_);
  const std::span<Color4B> pixels = merged.pixels();
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Color4B top = content.pixels()[i], bottom = pixels[i];
    // The same sum as mergeMask: an opaque 200 under a stencil of 51, over 100, has a rest of 204,
    // and (200 * 51 + 100 * 204) / 255 gives 120.
    const int weight = stencil.pixels()[i].a, rest = 255 - top.a * weight / 255;
    const auto mix = [&](int t, int b) { return static_cast<uint8_t>(std::min(255, (t * weight + b * rest) / 255)); };
    pixels[i] = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
  }
  putPixels(pixels);
}

}  // namespace tavo
