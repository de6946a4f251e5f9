/*
 * Plays a three-frame animation with one colour per frame, so that the colour of a pixel tells
 * which frame is on the screen. The fixture puts the sheet into the fake assets before any test
 * loads it, and records each event with its value in order. Most tests then move the clock and
 * compare the pixel and the events, also while the sheet is still loading, when it is bad, and
 * when the sprite is out of the scene.
 */
#include "engine/animate_sprite.h"

#include <gmock/gmock.h>

#include "engine/texture_cache.h"
#include "tests/support/log_check.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

using enum AnimateEventType;
using testing::ElementsAre;
using testing::Pair;

constexpr Color3B kFrameColors[] = {Rgb(0xff0000), Rgb(0x00ff00), Rgb(0x0000ff)};

class AnimateSpriteTest : public testing::Test {
 protected:
  AnimateSpriteTest() {
    // Each frame is a 20 x 30 block that stands to the right of its pivot, inside a clear margin.
    AnimationData& walk = engine_.assets.animations["walk"] = {Bitmap(150, 50), {}};
    // Frame i is the 50 x 50 cell at x 50 * i. Its block starts at the pivot's column and ends at
    // the pivot's row, so around the sprite's position it covers 0 to 20 across and 0 to 30 up.
    for (int i = 0; i < 3; ++i) {
      walk.bitmap.paste(Bitmap(20, 30, WithAlpha(kFrameColors[i])), 50 * i + 25, 10);
      walk.frames.push_back({{50 * i, 0, 50, 50}, {25, 40}});
    }
    sprite_->addEventListener(
        [this](AnimateSprite&, AnimateEventType event, int value) { events_.emplace_back(event, value); });
  }

  // The point is 10 right of and 10 above the sprite, inside an unmirrored block; with nothing
  // shown it reads black.
  Color3B Shown() { return engine_.Pixel({110, 110}); }

  TestEngine engine_;
  std::shared_ptr<AnimateSprite> sprite_ = engine_.Add(AnimateSprite::create(), {100, 100});
  std::vector<std::pair<AnimateEventType, int>> events_;
};

// Three frames of 0.1 s end at 0.3 s, and the picture goes with them. Stop carries 1 after a run
// that reached its end and 0 after setStop.
TEST_F(AnimateSpriteTest, PlaysItsLoopsAndReportsThem) {
  sprite_->setIsUpdateCallback(true);
  sprite_->setAnimate("sheet", "walk", 1, 0.1f);
  engine_.Wait(0.15);
  EXPECT_EQ(Shown(), kFrameColors[1]);
  engine_.Wait(0.15);
  EXPECT_EQ(Shown(), Rgb(0));
  EXPECT_THAT(events_, ElementsAre(Pair(Start, 0), Pair(Update, 1), Pair(Update, 2), Pair(Stop, 1)));
}

TEST_F(AnimateSpriteTest, HoldsItsLastFrameUntilStopped) {
  sprite_->setIsPauseLastFrame(true);
  sprite_->setAnimate("sheet", "walk", 2, 0.1f);
  // Two loops last 0.6 s, so the wait goes past the end, to 0.65 s.
  sprite_->setElapsed(0.55f);
  engine_.Wait(0.1);
  EXPECT_EQ(Shown(), kFrameColors[2]);
  sprite_->setAnimate("sheet", "walk", AnimateSprite::kEndless, 0.1f);
  // The second run is stopped before a frame is stepped, so it reports its Stop but no Start.
  sprite_->setStop();
  EXPECT_EQ(Shown(), Rgb(0));
  EXPECT_THAT(events_, ElementsAre(Pair(Start, 0), Pair(Stop, 1), Pair(Stop, 0)));
}

// Once started, an endless loop that reports no frames is no longer stepped: it reads the scene's clock.
TEST_F(AnimateSpriteTest, AnEndlessLoopKeepsTimeFromTheClockAndWaitsOutOfTheScene) {
  sprite_->setAnimate("sheet", "walk", AnimateSprite::kEndless, 0.1f);
  engine_.Wait(0.05);
  EXPECT_EQ(Shown(), kFrameColors[0]);
  engine_.Wait(0.1);
  EXPECT_EQ(Shown(), kFrameColors[1]);
  EXPECT_EQ(sprite_->getHeight(), 30);
  // 0.35 s is 0.05 s into the second loop, so the first frame is back.
  engine_.Wait(0.2);
  EXPECT_EQ(Shown(), kFrameColors[0]);

  // The second spent out of the scene does not count: the clock goes on from 0.35 s to 0.45 s,
  // which is 0.15 s into a loop.
  sprite_->removeFromParent();
  engine_.Wait(1);
  engine_.Add(sprite_);
  engine_.Wait(0.1);
  EXPECT_EQ(Shown(), kFrameColors[1]);

  // 0.45 s of 0.1 s frames are 0.9 s of 0.2 s frames.
  sprite_->setFrameInterval(0.2f);
  // 0.9 s and 0.15 s make 1.05 s, and 0.45 s into a loop of 0.6 s is the third frame. The next
  // wait leads to 1.25 s, the first frame of the third loop.
  engine_.Wait(0.15);
  EXPECT_EQ(Shown(), kFrameColors[2]);
  sprite_->setIsUpdateCallback(true);
  engine_.Wait(0.2);
  EXPECT_EQ(Shown(), kFrameColors[0]);
  sprite_->setElapsed(0.5f);
  engine_.StepFrames();
  EXPECT_EQ(Shown(), kFrameColors[2]);
  EXPECT_TRUE(sprite_->isPlaying());
  EXPECT_THAT(events_, ElementsAre(Pair(Start, 0), Pair(Update, 0), Pair(Update, 2)));
}

// Mirroring turns the block to the left of the pivot, and the scale of 2 makes it cover -40 to 0
// across and 0 to 60 up. A click at x 5 therefore misses.
TEST_F(AnimateSpriteTest, MeasuresWhatIsPaintedAndMirrorsAboutThePivot) {
  sprite_->setAnimate("sheet", "walk", 1, 0.1f, true);
  EXPECT_EQ(engine_.Pixel({90, 110}), kFrameColors[0]);
  sprite_->setScale(2);
  EXPECT_EQ(sprite_->getHeight(), 60);
  EXPECT_TRUE(sprite_->isClick(-35, 55));
  EXPECT_FALSE(sprite_->isClick(5, 55));
}

// Two sprites wait for one load, and dropping one of them must not cancel it for the other. The
// 0.2 s of waiting count, so the first picture shown is already the third frame.
TEST_F(AnimateSpriteTest, TheClockRunsWhileASharedLoadIsPending) {
  engine_.assets.hold_animations = true;
  auto dropped = AnimateSprite::create("sheet", "walk", 1, 0.1f);
  sprite_->setAnimate("sheet", "walk", 1, 0.1f);
  dropped.reset();
  engine_.Wait(0.2);
  EXPECT_TRUE(events_.empty());
  engine_.assets.DeliverAnimations();
  engine_.StepFrames();
  EXPECT_EQ(Shown(), kFrameColors[2]);
  EXPECT_EQ(engine_.assets.loads, 1);

  TextureCache& cache = TextureCache::getInstance();
  cache.removeUnusedAnimations();
  EXPECT_EQ(cache.getTotalBytes(), 150u * 50 * 4);
  // While the sprite plays, it keeps the sheet in the cache; once it has stopped, the sheet can be
  // freed.
  sprite_->setStop();
  cache.removeUnusedAnimations();
  EXPECT_EQ(cache.getTotalBytes(), 0u);
}

TEST_F(AnimateSpriteTest, ABadSheetIsLoggedAndAOneShotStillEnds) {
  const ExpectedError error("torn.png");
  // The third frame starts at x 100, so a width of 51 reaches one pixel past the sheet's 150.
  engine_.assets.animations["walk"].frames[2].rect.width = 51;
  sprite_->setAnimate("torn.png", "walk", 1, 0.1f);
  engine_.StepFrames(3);
  EXPECT_THAT(events_, ElementsAre(Pair(AsyncLoadFail, 0), Pair(Stop, 1)));
}

// Only the scene owns the sprite, so removing it from inside its own event drops the last lasting
// reference while it is still being stepped.
TEST_F(AnimateSpriteTest, TheListenerMayRemoveTheSprite) {
  const WeakNode<AnimateSprite> effect = engine_.Add(AnimateSprite::create("sheet", "walk", 1, 0.1f));
  effect->addEventListener([](AnimateSprite& sprite, AnimateEventType event, int) {
    if (event == Stop) sprite.removeFromParent();
  });
  engine_.Wait(0.3);
  EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace tavo
