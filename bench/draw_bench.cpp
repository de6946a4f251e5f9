/*
 * Measures what the engine adds to drawing, once as a ratio to bare SDL calls and once as the
 * milliseconds a crowd costs in the scene graph. Both figures build a headless Stage whose
 * pictures are made in memory, place their nodes from an index and a frame count, then step and
 * draw. Positions come from arithmetic rather than chance, so a given frame number always gives
 * the same layout.
 */
#include <SDL.h>

#include <cmath>

#include "bench/figure.h"
#include "engine/animate_sprite.h"
#include "engine/asset_source.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/sdl_ptr.h"
#include "engine/sprite.h"

namespace tavo::bench {
namespace {

constexpr int kWidth = 1380, kHeight = 768, kSide = 48;
constexpr float kFrame = 1.f / 60;

Bitmap Ball() {
  Bitmap ball(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Distance in from the rim, times 40, is the alpha: the centre gives 24 * 40, clamped to
      // 255, a pixel 3 inside gives 120, and the corners fall below 0 and are clear. The soft rim
      // makes blending part of the work.
      const float inside = kSide / 2 - Vec2(x - kSide / 2, y - kSide / 2).Length();
      ball.at(x, y) = {200, 120, 40, static_cast<uint8_t>(std::clamp(inside * 40, 0.f, 255.f))};
    }
  }
  return ball;
}

// The bottom-left corner of a sprite in a frame.
Vec2 Wander(int sprite, int frame) {
  // The remainders keep x in 0..1331 and y in 0..719, so the whole ball stays in the frame. Sprite
  // 1 in frame 1 is at (100, 63).
  return Vec2((sprite * 97 + frame * 3) % (kWidth - kSide), (sprite * 61 + frame * 2) % (kHeight - kSide));
}

class BallAssets : public AssetSource {
 public:
  std::optional<PictureData> loadPicture(const std::string&) override { return PictureData{Ball()}; }
  std::optional<std::string> loadFile(const std::string&) override { return std::nullopt; }
  Handle loadAnimation(const std::string&, const std::string&, AnimationCallback done) override {
    done(AnimationData{Ball(), std::vector(6, AnimationData::Frame{{0, 0, kSide, kSide}, {}})});
    return {};
  }
};

struct Stage {
  Stage() { director->setAssetSource(&assets); }

  // Declared before the director, which is given its address, so that it is destroyed after it.
  BallAssets assets;
  std::unique_ptr<Director> director = Director::create({.headless = true, .frame_size = {kWidth, kHeight}});
};

}  // namespace

// 2,000 moving sprites through the scene graph, over the same quads drawn by bare SDL calls.
FIGURE(draw_ratio, "x") {
  constexpr int kSprites = 2000;
  Stage stage;
  std::vector<NodePtr> sprites;
  for (int i = 0; i < kSprites; ++i) {
    sprites.push_back(stage.director->getScene().addChildToRenderGroup(Sprite::create("ball"), GRQ_SCENE_OBJ));
    sprites.back()->setAnchorPoint(0, 0);
  }

  const SdlPtr<SDL_Surface> screen(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
  const SdlPtr<SDL_Renderer> bare(SDL_CreateSoftwareRenderer(screen.get()));
  // Texture, renderer and surface are released in reverse order of declaration, each before what
  // it depends on.
  const SdlPtr<SDL_Texture> ball(
      SDL_CreateTexture(bare.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide));
  SDL_UpdateTexture(ball.get(), nullptr, Ball().pixels().data(), kSide * 4);
  SDL_SetTextureBlendMode(ball.get(), SDL_BLENDMODE_BLEND);

  // Each side counts its own frames, because TimeRatio may call the two a different number of
  // times.
  int scene_frame = 0, bare_frame = 0;
  return TimeRatio(
      [&] {
        ++scene_frame;
        for (int i = 0; i < kSprites; ++i) sprites[i]->setPosition(Wander(i, scene_frame));
        stage.director->step(kFrame);
        stage.director->draw();
      },
      [&] {
        ++bare_frame;
        SDL_RenderClear(bare.get());
        for (int i = 0; i < kSprites; ++i) {
          const Vec2 corner = Wander(i, bare_frame);
          // SDL measures y downwards from the top, so a corner at y = 0 becomes a top edge at 720.
          const SDL_FRect dest = {corner.x, kHeight - kSide - corner.y, kSide, kSide};
          SDL_RenderCopyF(bare.get(), ball.get(), nullptr, &dest);
        }
        SDL_RenderPresent(bare.get());
      });
}

// What the scene graph spends on 700 walking figures of four animated layers and a name board: moving, sorting,
// animating and visiting them. The camera looks away, so that no pixel is filled.
FIGURE(crowd_graph_ms, "ms") {
  constexpr int kFigures = 700;
  Stage stage;
  GameScene& scene = stage.director->getScene();
  scene.setCameraCenter({-9999, -9999});
  std::vector<std::pair<NodePtr, NodePtr>> figures;
  for (int i = 0; i < kFigures; ++i) {
    // These references point into the vector and hold only until the next emplace_back, which may
    // move its elements.
    const auto& [body, board] = figures.emplace_back(scene.addChildToRenderGroup(Node::create(), GRQ_SCENE_OBJ),
                                                     scene.addChildToRenderGroup(Node::create(), GRQ_SCENE_OBJ + 3));
    for (int layer = 0; layer < 4; ++layer) {
      body->addChild(AnimateSprite::create("ball", "run", AnimateSprite::kEndless, 0.1f), layer);
      board->addChild(Sprite::create("ball"));
    }
  }
  int frame = 0;
  return 1000 * SecondsPerCall([&] {
           ++frame;
           for (int i = 0; i < kFigures; ++i) {
             const Vec2 position = Wander(i, frame);
             figures[i].first->setPosition(position);
             // A figure lower on the screen gets the higher order: y = 63 gives -63, above -500.
             // The order changes as they walk, so there is sorting to do.
             figures[i].first->setLocalZOrder(-static_cast<int>(position.y));
             figures[i].second->setPosition(position);
           }
           stage.director->step(kFrame);
           stage.director->draw();
         });
}

}  // namespace tavo::bench
