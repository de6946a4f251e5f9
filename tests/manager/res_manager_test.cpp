/*
 * Checks how entering a scene fetches the map files that the package lacks. Enter asks for a
 * scene, returns the bytes still to come and collects the reports in told; Frames then alternates
 * a frame, in which requests go out, with the delivery of their answers. A fetched file ends up
 * below main/data/res in the data folder. A positive size in a report means success, zero or less
 * that the manager gave up.
 */
#include "manager/res_manager.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "agent/dev/dev_adapter.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "tests/support/core_services.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"
#include "tests/support/test_web_server.h"

namespace tavo {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Channel : DevAdapter {
  bool IsDynamicDownloadRes() const override { return dynamic; }

  bool dynamic = true;
};

// Scenes 1 and 2 share a map of four tiles; scene 3 has a map of one tile, which scene 6001 sizes.
struct ResManagerTest : testing::Test {
  // The members exist before this body runs, so the scene files and the list are written after the
  // managers were built; the tests rely on their being read on first use.
  ResManagerTest() {
    GLOBAL_CONFIG = {};
    GLOBAL_CONFIG.param_list.update_url = web.Url("/a/");
    package.Write("data/config/scenes/scenelist.json",
                  R"({"1": {"res_id": 1}, "2": {"res_id": 1}, "3": {"res_id": 1101}, "6001": {"res_id": 1101}})");
    // 1000 by 600 gives the tiles pic0_0 to pic1_1, two by two; 512 by 512 gives pic0_0 alone. The
    // sizes of scenes 2 and 3 would give other counts if they were used.
    for (const auto& [id, width, height] : {std::tuple{1, 1000, 600}, {2, 9, 9}, {3, 9999, 9999}, {6001, 512, 512}}) {
      package.Write(
          fmt::format("data/config/scenes/scene_{}.json", id),
          fmt::format(R"({{"id": {}, "name": "x", "scene_type": 0, "width": {}, "height": {}}})", id, width, height));
    }
    package.Write("data/res/scene/1101/front/pic0_0.jpg", "packaged");
    package.Write("data/list.zip", ZipOf(R"({["data/res/scene/1/small.jpg"] = {t = 1, v = 7, s = 100}})"));
  }

  int64_t Enter(int scene_id) {
    auto download = res.ChangeScene(scene_id, [this](auto& path, int64_t size) { told.emplace_back(path, size); });
    listening.Add(std::move(download.listening));
    return download.bytes;
  }
  void Frames(int count) {
    while (count-- > 0) {
      core.Frame();
      env.Deliver();
    }
  }

  TestWebServer web;
  TempDir package;
  TestHost env{package.path()};
  CoreServices core;
  ConfigManager config;
  Channel channel;
  ResManager res;
  HandleSet listening;
  std::vector<std::pair<std::string, int64_t>> told;
};

TEST_F(ResManagerTest, ChannelMayRefuseDownloads) {
  channel.dynamic = false;
  EXPECT_EQ(Enter(1), 0);
  // With downloads refused, the file counts as present although the package lacks it.
  EXPECT_TRUE(res.IsFileExist("scene/1/small.jpg"));
}

TEST_F(ResManagerTest, FetchesTheMissingFilesOfAMapOnce) {
  for (const std::string file : {"small", "front/pic0_0", "front/pic0_1", "front/pic1_0", "front/pic1_1"}) {
    web.Serve("/a/data/res/scene/1/" + file + ".jpg", file);
  }
  // The list gives small.jpg a size of 100; the four tiles are not listed and count 10240 each,
  // 41060 in all.
  EXPECT_EQ(Enter(1), 100 + 4 * 10240);
  // Files already asked for are not counted again, scene 2 shares them, and 99 is unknown.
  for (const int scene_id : {1, 2, 99}) EXPECT_EQ(Enter(scene_id), 0);
  EXPECT_FALSE(res.IsFileExist("scene/1/front/pic1_1.jpg"));
  Frames(2);

  EXPECT_EQ(told.size(), 5u);
  EXPECT_THAT(told, testing::Contains(Pair("scene/1/small.jpg", 100)));
  EXPECT_THAT(web.Targets(),
              testing::IsSupersetOf({"/a/data/res/scene/1/small.jpg?v=7", "/a/data/res/scene/1/front/pic1_0.jpg?v=0"}));
  EXPECT_EQ(env.data_dir.Read("main/data/res/scene/1/front/pic1_1.jpg"), "front/pic1_1");
  EXPECT_TRUE(res.IsFileExist("scene/1/front/pic1_1.jpg"));
}

// A folder where a fetched file is to go, left in the update's folder or in the temporary one, is set aside.
TEST_F(ResManagerTest, AFolderInThePlaceOfAFetchedFileIsSetAside) {
  struct Case {
    int scene;
    std::string file;   // below res/
    std::string place;  // of the folder
    int64_t size;
  };
  // The size is the list's 100 for scene 1 and the assumed 10240 for the unlisted file of scene 3,
  // whose only tile is packaged.
  for (const auto& [scene, file, place, size] : {Case{1, "scene/1/small.jpg", "main/data/res/", 100},
                                                 Case{3, "scene/1101/small.jpg", "temp/data/res/", 10240}}) {
    env.data_dir.Write(place + file + "/inside", "a file in the folder");
    web.Serve("/a/data/res/" + file, "small");
    const LogCapture log;
    Enter(scene);
    Frames(3);
    EXPECT_THAT(told, testing::Contains(Pair(file, size))) << place;
    EXPECT_EQ(env.data_dir.Read("main/data/res/" + file), "small") << place;
    EXPECT_TRUE(log.Contains(env.data_dir.path() + place + file + " is unreadable and was set aside as")) << place;
  }
}

TEST_F(ResManagerTest, AlternatesAddressesAndGivesUpAfterTenTries) {
  const LogCapture log;
  GLOBAL_CONFIG.param_list.update_url2 = web.Url("/b/");
  EXPECT_EQ(Enter(3), 10240);
  Frames(12);
  std::string servers;
  for (const std::string& target : web.Targets()) servers += target[1];
  // The letter after the first slash names the server: ten tries in turn, starting with the second
  // address.
  EXPECT_EQ(servers, "bababababa");
  EXPECT_THAT(told, ElementsAre(Pair("scene/1101/small.jpg", testing::Le(0))));
  EXPECT_TRUE(log.Contains("load fail:" + web.Url("/a/data/res/scene/1101/small.jpg?v=0")));
}

TEST_F(ResManagerTest, LaterFilesWaitForTheBatchInFlight) {
  Enter(3);
  core.Frame();
  Enter(1);
  core.Frame();
  env.Deliver();
  // Scene 1 was entered while the file of scene 3 was under way, so none of its requests has gone
  // out yet.
  EXPECT_THAT(web.Targets("/a/data/res/scene/1/"), IsEmpty());

  core.Frame();
  res.CancelAll();
  Frames(12);
  EXPECT_THAT(told, IsEmpty());
}

TEST_F(ResManagerTest, UnusableAddressFailsAndTheCallerMayCancel) {
  GLOBAL_CONFIG.param_list.update_url = "ftp://nowhere/";
  int failures = 0;
  const auto download = res.ChangeScene(1, [&](auto&, int64_t size) {
    failures += size <= 0;
    // Cancelling from inside a report must stop the others: five files are missing, yet one
    // failure is counted.
    res.CancelAll();
  });
  Frames(12);
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace tavo
