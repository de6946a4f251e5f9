/*
 * Checks how pictures, particles and sounds behave when their files are good, missing or broken,
 * with fake assets in place of real files. What fails to load must leave a log line and a harmless
 * result, such as an empty drawing or a null particle system, and the game goes on. The cache
 * tests also check when loaded pictures are shared and when they are freed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio_engine.h"
#include "engine/particle_system_common.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "tests/support/log_check.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

TEST(Bitmap, SurvivesPngAndRefusesWhatIsCorrupt) {
  // The pixels are partly clear, so the test also shows that colour and alpha come back exactly as
  // they were.
  Bitmap bitmap(3, 2, {10, 20, 30, 40});
  bitmap.at(2, 1) = {1, 2, 3, 255};
  const std::string png = bitmap.encodePng();
  const auto decoded = Bitmap::decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(std::ranges::equal(decoded->pixels(), bitmap.pixels()));
  EXPECT_FALSE(Bitmap::decode(png.substr(0, png.size() / 2)));
  EXPECT_FALSE(Bitmap::decode("no picture"));
}

// The second sprite of the same name uses the picture already loaded, hence two loads for three
// sprites. The dropped picture still counts in the bytes until removeUnusedTextures runs; the
// shown one stays because its sprite is held.
TEST(TextureCache, KeepsWhatIsShownAndFreesTheRest) {
  TestEngine engine;
  TextureCache& cache = TextureCache::getInstance();
  const auto shown = Sprite::create("shown");
  Sprite::create("shown");
  Sprite::create("dropped");
  EXPECT_EQ(engine.assets.loads, 2);
  EXPECT_EQ(cache.getTotalBytes(), 2u * 40 * 40 * 4);
  cache.removeUnusedTextures();
  EXPECT_TRUE(cache.hasFrame("shown"));
  EXPECT_FALSE(cache.hasFrame("dropped"));
}

TEST(TextureCache, AFrameOutlivesItsAtlasAndBadOnesAreLogged) {
  TestEngine engine;
  TextureCache& cache = TextureCache::getInstance();
  const ExpectedError error("outside.png");
  // The bad frame starts at 60 and is 9 wide, so it would end at 69 in an atlas of 64.
  cache.addAtlas("ui",
                 {Bitmap(64, 64, {255, 0, 0, 255}), {{"ok.png", {4, 4, 10, 12}}, {"outside.png", {60, 0, 9, 9}}}});
  const auto sprite = engine.Add(Sprite::create("ok.png"), {50, 50});
  // This drops the name from the cache, but the sprite keeps the picture it already has.
  cache.removeAtlas("ui");
  EXPECT_FALSE(cache.hasFrame("ok.png"));
  EXPECT_EQ(sprite->getContentSize(), Size(10, 12));
  EXPECT_EQ(engine.Pixel({50, 50}), Rgb(0xff0000));
}

// The plain sprite and the nine-slice one ask for the same name, and the second request must not
// log again.
TEST(TextureCache, AMissingPictureIsLoggedOnceAndDrawsNothing) {
  TestEngine engine;
  const ExpectedError error("gone.png");
  engine.assets.missing_pictures.insert("gone.png");
  engine.Add(Sprite::create("gone.png"), {50, 50});
  engine.Add(Sprite::createNineSlice("gone.png", {80, 80}), {50, 50});
  EXPECT_EQ(engine.Pixel({50, 50}), Rgb(0));
  EXPECT_EQ(error.count(), 1);
}

// At 100 a second, each living 1 s, about 100 are alive once births and deaths balance. They fly
// to the right only, so nothing is drawn left of the source. Births end at 2 s and the last
// particle dies at 3 s, before the check at 3.1 s.
TEST(Particles, FlyAsTheFileSaysAndDieOut) {
  TestEngine engine;
  engine.assets.files["jet"] = R"({"rate": 100, "life": [1, 1], "speed": [100, 100], "angle": [0, 0],
                                   "color": ["00ff00", "00ff00"], "duration": 2})";
  const auto jet = engine.Add(ParticleSystemCommon::create("jet"), {100, 100});
  engine.Wait(1.5);
  EXPECT_NEAR(jet->getParticleCount(), 100, 2);
  EXPECT_EQ(engine.Pixel({130, 100}), Rgb(0x00ff00));
  EXPECT_EQ(engine.Pixel({70, 100}), Rgb(0));
  engine.Wait(1.6);
  EXPECT_EQ(jet->getParticleCount(), 0u);
}

TEST(Particles, ABadFileMakesNothing) {
  TestEngine engine;
  const ExpectedError error(".plist");
  // One path has no file, one holds JSON that is cut off, and one has text where numbers belong.
  engine.assets.files = {{"cut.plist", "{"}, {"wrong.plist", R"({"life": "long"})"}};
  for (const char* path : {"none.plist", "cut.plist", "wrong.plist"}) EXPECT_FALSE(ParticleSystemCommon::create(path));
  EXPECT_EQ(error.count(), 3);
}

std::string SilentWav() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes inside the literal; a plain C string would end at the first
  // of them.
  return "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\0\x10\0\0"s +
         std::string(4096, '\0');
}

TEST(AudioEngine, PlaysWhatItCanAndNamesWhatItCannot) {
  // The driver must be chosen before the engine opens its device, and the override priority beats
  // the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const LogCapture log;
  FakeAssets assets;
  assets.files = {{"good.mp3", SilentWav()}, {"bad.mp3", "this is not a sound"}};
  // Declared after the assets it points to, so it is destroyed before them.
  AudioEngine audio(true);
  audio.setSource(&assets);
  ASSERT_TRUE(audio.hasDevice());

  audio.playEffect("good.mp3", true);
  // The looping effect is still playing when its sound is unloaded.
  audio.unloadEffect("good.mp3");
  audio.playMusic("good.mp3", true);
  EXPECT_EQ(audio.getMusicPath(), "good.mp3");
  audio.playEffect("none.mp3");
  // Music that cannot be played also ends the claim of the former one, so the path becomes empty.
  audio.playMusic("bad.mp3", true);
  EXPECT_EQ(audio.getMusicPath(), "");
  EXPECT_TRUE(log.Contains("none.mp3") && log.Contains("bad.mp3"));
  EXPECT_FALSE(log.Contains("good.mp3"));
}

// No driver has this name, so no device opens. Calls must still work, and the paused state is kept
// although nothing sounds.
TEST(AudioEngine, GoesOnSilentlyWithoutADevice) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
  AudioEngine audio(true);
  EXPECT_FALSE(audio.hasDevice());
  audio.playMusic("theme.mp3", true);
  audio.pauseMusic();
  audio.stopEffect(audio.playEffect("hit.mp3"));
  EXPECT_TRUE(audio.isMusicPaused());
}

}  // namespace
}  // namespace tavo
