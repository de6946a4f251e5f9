/*
 * Tests how pictures, atlases and animations are found, counted and freed. A file that the folders
 * lack is asked of the update server if one is set, and a fallback may supply a tiny picture in
 * its place. Asynchronous loads report through callbacks that run in a later delivery, so the
 * tests wait before they look. The director takes its assets from the same ResourceMgr, which ties
 * the texture cache to the atlases loaded here.
 */
#include "host/resource_mgr.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/director.h"
#include "engine/texture_cache.h"
#include "host/asset_fallback.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"
#include "tests/support/test_web_server.h"

namespace tavo {
namespace {
using testing::ElementsAre;

// Pictures are told apart by their width; the fallback's is 1.
std::string Png(int width) { return Bitmap(width, 8, {255, 0, 0, 255}).encodePng(); }

struct Dots : AssetFallback {
  std::optional<PictureData> makePicture(const std::string&) const override { return PictureData{Bitmap(1, 1)}; }
  std::optional<AnimationData> makeAnimation(const std::string&, const std::string&) const override {
    return AnimationData{Bitmap(1, 1), {{{0, 0, 1, 1}}}};
  }
  std::optional<std::string> makeFile(const std::string&) const override { return "made"; }
};

struct HostResources : testing::Test {
  // The sheet is 16 by 8 pixels, just room for the two 8 by 8 frames of "run".
  HostResources() {
    director->setAssetSource(&resources);
    package.Write("data/res/bag.png", Png(16));
    package.Write("data/res/bag.json", R"({
      "pictures": {"cell.png": {"rect": [0, 0, 6, 8], "cap_insets": [2, 2, 2, 2]}},
      "animations": {"run": {"frames": [{"rect": [0, 0, 8, 8], "pivot": [4, 7]}, {"rect": [8, 0, 8, 8]}]}}})");
  }

  ResourceMgr::LoadCallback Collect() {
    return [this](const std::string& path, bool ok) { answers.push_back(path + (ok ? " ok" : " failed")); };
  }
  int Width(const std::string& path) { return resources.loadPicture(path).value().bitmap.width(); }

  TempDir package;
  TestHost env{package.path()};
  ResourceMgr& resources = ResourceMgr::getInstance();
  std::unique_ptr<Director> director = Director::create({.headless = true, .frame_size = {64, 64}});
  TextureCache& cache = director->getTextureCache();
  std::vector<std::string> answers;
};

TEST_F(HostResources, AtlasLivesAsLongAsItIsReferenced) {
  const Handle first = resources.asyncLoadPlist("res/bag.plist", Collect());
  const Handle missing = resources.asyncLoadPlist("res/none.png", Collect());
  resources.asyncLoadPlist("res/bag.png", Collect()).Cancel();
  ASSERT_TRUE(env.host.settle());
  EXPECT_TRUE(answers.empty());
  env.Deliver();
  EXPECT_THAT(answers, ElementsAre("res/bag.plist ok", "res/none.png failed"));
  EXPECT_TRUE(cache.hasFrame("res/bag/cell.png"));

  // The count goes to 2 here and then back to 1, so clearUnused finds the atlas in use. The next
  // release brings it to 0, but the frame stays until clearUnused runs again.
  EXPECT_TRUE(resources.loadPlist("res/bag.png"));
  resources.releasePlist("res/bag.png", 1, true);
  resources.clearUnused(false);
  resources.releasePlist("res/bag.png", 1, false);
  EXPECT_TRUE(cache.hasFrame("res/bag/cell.png"));

  // It is freed between the request and the answer.
  const Handle again = resources.asyncLoadPlist("res/bag.png", Collect());
  resources.clearUnused(false);
  EXPECT_FALSE(cache.hasFrame("res/bag/cell.png"));
  // A waiting request does not hold the atlas; the answer loads it again and only then counts.
  env.Deliver();
  EXPECT_TRUE(cache.hasFrame("res/bag/cell.png"));
  // The .plist and .png names stand for the same atlas and share one count.
  EXPECT_EQ(resources.getPlistRefCount("res/bag.plist"), 1);
}

TEST_F(HostResources, AnimationComesFromItsSheet) {
  AnimationPtr run;
  const Handle load = cache.loadAnimation("res/bag.png", "run", [&](AnimationPtr loaded) { run = loaded; });
  env.Deliver();
  ASSERT_TRUE(run);
  ASSERT_EQ(run->frames.size(), 2u);
  EXPECT_EQ(run->frames[0].pivot, (Vec2{4, 7}));
  // No pivot is given for this frame, so it gets the middle of its 8 by 8 pixels.
  EXPECT_EQ(run->frames[1].pivot, (Vec2{4, 4}));
  EXPECT_EQ(run->frames[1].rect, (PixelRect{8, 0, 8, 8}));
}

TEST_F(HostResources, DamagedFilesAreLoggedAndTheFallbackStepsIn) {
  const LogCapture log;
  // Cut JSON, JSON that is no object, and a rect that ends at 10 + 7 = 17 in a sheet 16 wide.
  for (const char* index : {"{", "7", R"({"pictures": {"a.png": {"rect": [10, 0, 7, 8]}}})"}) {
    package.Write("data/res/bag.json", index);
    EXPECT_FALSE(resources.loadPlist("res/bag.png")) << index;
  }
  EXPECT_TRUE(log.Contains("res/bag.json"));

  resources.setFallback(std::make_shared<Dots>());
  package.Write("data/res/broken.png", "not a picture");
  EXPECT_TRUE(resources.loadPlist("res/none.png"));
  EXPECT_EQ(Width("res/bag.png"), 16);
  EXPECT_EQ(Width("res/broken.png"), 1);
  EXPECT_TRUE(log.Contains("res/broken.png"));
  EXPECT_EQ(resources.loadFile("res/audio/1.mp3"), "made");
}

TEST_F(HostResources, MissingFilesAreAskedOfTheUpdateServerOnce) {
  TestWebServer web;
  web.Serve("/data/res/far.png", Png(5));
  web.Serve("/data/res/now.png", Png(6));
  resources.setFallback(std::make_shared<Dots>());
  resources.setDownloadUrl(web.Url("/data/"));

  HandleSet loads;
  // Five loads but two questions to the server: far.png is asked for once for both loads, bag.png
  // is in the package, and the path that climbs out is not asked for at all.
  for (const char* path : {"res/far.png", "res/far.png", "res/none.png", "res/bag.png", "res/../../out.png"}) {
    loads.Add(resources.asyncLoadTexture(path, Collect()));
  }
  // A direct load does not wait for the server: it returns the fallback's picture now and the
  // downloaded one once it is there.
  EXPECT_EQ(Width("res/now.png"), 1);
  env.Deliver();
  env.Deliver();
  EXPECT_THAT(answers, testing::AllOf(testing::SizeIs(5), testing::Each(testing::EndsWith(" ok"))));
  EXPECT_EQ(env.data_dir.Read("main/data/res/far.png"), Png(5));
  EXPECT_EQ(Width("res/now.png"), 6);
  // The failed download is remembered, so this load does not ask again.
  EXPECT_EQ(Width("res/none.png"), 1);
  env.Deliver();
  EXPECT_THAT(web.Targets(),
              testing::UnorderedElementsAre("/data/res/far.png", "/data/res/none.png", "/data/res/now.png"));
}

TEST_F(HostResources, ACallbackThatThrowsLosesNoOtherLoad) {
  bool loaded = false;
  const Handle first = resources.asyncLoadPlist("res/bag.png", [](auto&, bool) { throw std::runtime_error("broken"); });
  const Handle second = resources.asyncLoadPlist("res/bag.png", [&](auto&, bool ok) { loaded = ok; });
  Host::Instance().settle();
  // The error leaves frame() from the first callback, and the second must stay queued for the next
  // frame.
  EXPECT_THROW(Host::Instance().frame(0), std::runtime_error);
  Host::Instance().frame(0);
  EXPECT_TRUE(loaded);
}

}  // namespace
}  // namespace tavo
