/*
 * Exercises a whole Host on a temporary data folder: what its stores keep, when they are written,
 * how damaged or leftover files are treated, and how frames, restarts and the device bridge
 * behave. A change made through the adapter or the user defaults stays in memory until a frame
 * ends or the host is stopped or destroyed; the tests then read the JSON files or start a second
 * host on the same folder. Messages are checked through a LogCapture, created before the host
 * whose start it must hear.
 */
#include "host/host.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/text.h"
#include "base/value.h"
#include "host/device_bridge.h"
#include "host/host_adapter.h"
#include "host/saved_object.h"
#include "host/user_default.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {
using testing::ElementsAre;

TEST(Host, StoresOutlastALaunchAndSecretsOnlyARestart) {
  const TempDir dir;
  std::string device_id;
  {
    Host host({.data_dir = dir.path()});
    EXPECT_EQ(host.adapter().getDataCache("name"), "");
    host.adapter().setDataCache("name", "角色\"\n");
    host.adapter().setDataCache("1", 7);
    // The first two of the three UTF-8 bytes of 角, which are not valid text and must still survive
    // the JSON file.
    host.adapter().setDataCache("cut", "\xe8\xa7");
    host.adapter().setSecret("token", "hush");
    host.userDefault().setIntegerForKey("volume", 31);
    device_id = host.adapter().jsonCall("call_get_phone_unique_id");
    host.stop();
    // stop() is a restart within the same process: the secret survives it, but not the host's end.
    EXPECT_EQ(host.adapter().getSecret("token"), "hush");
  }
  Host host({.data_dir = dir.path()});
  EXPECT_EQ(host.adapter().getDataCache("name"), "角色\"\n");
  EXPECT_EQ(host.adapter().getDataCache("1"), "7");
  EXPECT_EQ(host.adapter().getDataCache("cut"), "\xe8\xa7");
  EXPECT_EQ(host.adapter().getSecret("token"), "");
  EXPECT_EQ(host.userDefault().getIntegerForKey("volume"), 31);
  EXPECT_EQ(device_id.size(), 32u);
  EXPECT_EQ(host.adapter().jsonCall("call_get_phone_unique_id"), device_id);
}

TEST(Host, UnreadableCacheIsSetAside) {
  const TempDir dir;
  // One text is cut short, the other is good JSON but no object; neither can serve as a cache.
  for (const char* broken : {"{\"first\":", "[2]"}) {
    dir.Write("data_cache.json", broken);
    const LogCapture log;
    // The host is a temporary, so it is destroyed at the end of this statement and writes a fresh
    // cache, which the next round overwrites with broken text.
    Host({.data_dir = dir.path()}).adapter().setDataCache("key", "value");
    EXPECT_TRUE(log.Contains("data_cache.json"));
  }
  EXPECT_EQ(dir.Read("data_cache.json.bad"), "{\"first\":");
  // The second bad file gets a number and does not replace the first.
  EXPECT_EQ(dir.Read("data_cache.json.bad2"), "[2]");
}

// However many keys change in a frame, each store is written once at its end, and what the last frame changed is
// written when the host ends.
TEST(Host, StoresAreWrittenOnceAFrameAndAtTheEnd) {
  const TempDir dir;
  // Gives the file's inode number, or 0 if there is no file. A save that renames a new file over
  // the old one changes the number, so an equal number means that no such save took place.
  const auto identity = [&](const char* name) {
    struct stat file {};
    return stat((dir.path() + name).c_str(), &file) == 0 ? file.st_ino : 0;
  };
  {
    Host host({.data_dir = dir.path()});
    for (const int volume : {10, 20, 30, 40}) host.userDefault().setIntegerForKey("volume", volume);
    EXPECT_FALSE(dir.Read("user_default.json")) << "not before the frame ends";
    host.frame(0);
    EXPECT_EQ(Value::ParseJson(dir.Read("user_default.json").value_or("")).value_or(Value())["volume"], "40");
    const auto written = identity("user_default.json");
    // Setting the value already held must not lead to another write.
    host.userDefault().setIntegerForKey("volume", 40);
    host.frame(0);
    EXPECT_EQ(identity("user_default.json"), written) << "an unchanged store is not written again";

    // No frame follows, so it is left to the host's end to write these two.
    host.adapter().setDataCache("last", "kept");
    host.userDefault().setIntegerForKey("volume", 50);
  }
  EXPECT_EQ(Value::ParseJson(dir.Read("data_cache.json").value_or("")).value_or(Value())["last"], "kept");
  EXPECT_EQ(Host({.data_dir = dir.path()}).userDefault().getIntegerForKey("volume"), 50);
}

// A frame whose game code ends in an error still writes what it changed before the error.
TEST(Host, AFrameThatEndsInAnErrorStillWritesItsChanges) {
  const TempDir dir;
  Host host({.data_dir = dir.path()});
  host.adapter().setUpdateHandler([&](double) {
    host.adapter().setDataCache("last", "kept");
    host.userDefault().setIntegerForKey("volume", 30);
    throw std::runtime_error("a fault in a view");
  });
  // The error still reaches the caller of frame(), and both stores have been written by then.
  EXPECT_THROW(host.frame(0), std::runtime_error);
  EXPECT_EQ(Value::ParseJson(dir.Read("data_cache.json").value_or("")).value_or(Value())["last"], "kept");
  EXPECT_EQ(Value::ParseJson(dir.Read("user_default.json").value_or("")).value_or(Value())["volume"], "30");
  host.adapter().setUpdateHandler(nullptr);
}

// What the client keeps as it is deleted at a restart reaches the files before the next client starts.
TEST(Host, WhatTheClientKeepsAsItStopsIsWrittenAtTheRestart) {
  const TempDir dir;
  Host host({.data_dir = dir.path()});
  host.adapter().setStopHandler([&] {
    host.adapter().setDataCache("farewell", "said");
    host.userDefault().setIntegerForKey("volume", 70);
  });
  // The handler must run before the stores are written; in the other order its two changes would
  // still be only in memory.
  host.stop();
  EXPECT_EQ(Value::ParseJson(dir.Read("data_cache.json").value_or("")).value_or(Value())["farewell"], "said");
  EXPECT_EQ(Value::ParseJson(dir.Read("user_default.json").value_or("")).value_or(Value())["volume"], "70");
}

// A folder that cannot take a file is said once at the start, with the system's reason, and every save that then
// fails says why; the game goes on.
TEST(Host, ADataFolderThatCannotBeWrittenIsNamedAtTheStart) {
  const TempDir dir;
  const std::string file = dir.Write("a_file", "x");
  // The folder is itself a file, lies below a file, or has a name of 300 characters, more than the
  // usual limit of 255.
  for (const auto& [folder, why] :
       std::vector<std::pair<std::string, std::string>>{{file, "Not a directory"},
                                                        {file + "/below", "Not a directory"},
                                                        {dir.path() + std::string(300, 'n'), "File name too long"}}) {
    SCOPED_TRACE(folder);
    // Both are declared outside the block, so they also cover what the host logs as it is
    // destroyed.
    const LogCapture log;
    const ExpectedError failed_save("cannot write");
    {
      Host host({.data_dir = folder});
      EXPECT_EQ(std::ranges::count_if(log.lines(), [](auto& line) { return Contains(line, "cannot be written"); }), 1);
      EXPECT_TRUE(log.Contains(fmt::format("cannot be written ({})", why)));
      host.adapter().setDataCache("key", "value");
      host.frame(0);
      // The value stays usable in memory although it cannot be saved.
      EXPECT_EQ(host.adapter().getDataCache("key"), "value");
    }
    EXPECT_TRUE(log.Contains(fmt::format("data_cache.json: {}", why)));
    EXPECT_EQ(dir.Read("a_file"), "x");
  }

  const LogCapture log;
  Host host({.data_dir = dir.path()});
  EXPECT_FALSE(log.Contains("cannot be written"));
}

TEST(Host, AnEmptyHomeCountsAsNone) {
  // The steps change the process's own environment and build on each other: with XDG_DATA_HOME
  // unset HOME decides, and without either the current folder takes its place.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "", 1);
  EXPECT_EQ(Host::DefaultDataDir(), "./.local/share/tavo");
  unsetenv("HOME");
  EXPECT_EQ(Host::DefaultDataDir(), "./.local/share/tavo");
  setenv("HOME", "/home/a", 1);
  EXPECT_EQ(Host::DefaultDataDir(), "/home/a/.local/share/tavo");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(Host::DefaultDataDir(), "/home/a/.local/share/tavo");
}

// What a killed save left under a temporary name goes at the next start; what may be another copy's save in
// progress, and the files of the game, stay.
TEST(Host, HalfWrittenFilesOfAKilledSaveAreRemovedAtTheStart) {
  const TempDir dir;
  // Five minutes is old enough for the sweep, so age does not spare the files stamped with it.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const char* name : {"data_cache.json.tmp-a1B2c3", "main/res/a.png.tmp-xxxxxx", "ff.tmp.tmp-Qw3rTy"}) {
    std::filesystem::last_write_time(dir.Write(name, "{\"half"), old);
  }
  // "notes.tmp-1" has one character after ".tmp-" where the temporaries above have six, and
  // "ff.tmp" has no such ending at all.
  for (const char* name : {"ff.tmp", "young.json.tmp-zzzzzz", "notes.tmp-1", "main/res/b.png"}) {
    std::filesystem::last_write_time(dir.Write(name, "kept"), old);
  }
  // Replaces the old time set in the loop, so that this file matches by name and stays only
  // because it is young.
  std::filesystem::last_write_time(dir.path() + "young.json.tmp-zzzzzz", std::filesystem::file_time_type::clock::now());
  const LogCapture log;
  Host host({.data_dir = dir.path()});
  for (const char* name : {"data_cache.json.tmp-a1B2c3", "main/res/a.png.tmp-xxxxxx", "ff.tmp.tmp-Qw3rTy"}) {
    EXPECT_FALSE(dir.Read(name)) << name;
    EXPECT_TRUE(log.Contains(fmt::format("removed {}{}, left half-written", dir.path(), name)));
  }
  for (const char* name : {"ff.tmp", "young.json.tmp-zzzzzz", "notes.tmp-1", "main/res/b.png"}) {
    EXPECT_EQ(dir.Read(name), "kept") << name;
  }
}

// A data folder given on the command line may be a folder of the player's own, such as a home: only the folders that
// the client writes in are swept, and a file of the player's that happens to be named like a temporary stays.
TEST(Host, OnlyTheFoldersTheClientWritesInAreSweptAtTheStart) {
  const TempDir dir;
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
  const std::vector<std::string> ours = {"user_default.json.tmp-a1B2c3", "main/list.zip.tmp-b2C3d4",
                                         "temp/res/ui/a.png.tmp-c3D4e5", "cache/avatar/12_1.png.tmp-d4E5f6",
                                         "files/temp/quick_open_view.json.tmp-e5F6g7"};
  // A folder called cache counts only directly below the data folder, so Music/cache is left
  // alone.
  const std::vector<std::string> theirs = {"Documents/draft.txt.tmp-a1B2c3", "projects/build/obj.o.tmp-Zx9Yw8",
                                           "Music/cache/song.ogg.tmp-f6G7h8"};
  for (const std::string& name : ours) std::filesystem::last_write_time(dir.Write(name, "{\"half"), old);
  for (const std::string& name : theirs) std::filesystem::last_write_time(dir.Write(name, "theirs"), old);
  const LogCapture log;
  Host host({.data_dir = dir.path()});
  for (const std::string& name : ours) EXPECT_FALSE(dir.Read(name)) << name;
  for (const std::string& name : theirs) {
    EXPECT_EQ(dir.Read(name), "theirs") << name;
    EXPECT_FALSE(log.Contains(name)) << name;
  }
}

TEST(Host, AFileThatCannotBeSetAsideSaysSo) {
  const TempDir dir;
  // Its name with ".bad" is longer than a name can be.
  const std::string path = dir.path() + std::string(252, 'd');
  std::ofstream(path) << "{\"cut";
  const LogCapture log;
  // 252 characters fit the usual limit of 255, but with ".bad" the name has 256, so the rename
  // fails. The caller still gets an empty object, and the broken file stays where it was.
  EXPECT_EQ(ReadSavedObject(path), Value::Object());
  EXPECT_TRUE(log.Contains("cannot be set aside"));
  EXPECT_TRUE(log.Contains("File name too long"));
  EXPECT_FALSE(log.Contains("was set aside"));
  EXPECT_EQ(dir.Read(std::string(252, 'd')), "{\"cut");
}

// A kept device id goes into the init query's address, so what is not an id is made anew.
TEST(Host, AKeptDeviceIdThatIsNoIdIsMadeAnew) {
  // Too long, with characters that would change the address, and too short.
  for (const std::string& kept : {std::string(5000, 'a'), std::string("a&b=c d/../"), std::string("short")}) {
    SCOPED_TRACE(kept.substr(0, 20));
    const TempDir dir;
    dir.Write("user_default.json", Value::Object({{"device_id", kept}}).ToJson());
    const LogCapture log;
    Host host({.data_dir = dir.path()});
    const std::string id = host.adapter().jsonCall("call_get_phone_unique_id");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_TRUE(log.Contains("the kept device id is not one"));
    EXPECT_EQ(host.adapter().jsonCall("call_get_phone_unique_id"), id);
  }
  const TempDir dir;
  // An id need not have the form the client makes itself: these 19 letters, digits, '-' and '_'
  // are kept.
  dir.Write("user_default.json", R"({"device_id": "Phone-ID_0123456789"})");
  EXPECT_EQ(Host({.data_dir = dir.path()}).adapter().jsonCall("call_get_phone_unique_id"), "Phone-ID_0123456789");
}

TEST(Host, RestartWaitsForTheEndOfTheFrameAndForgetsTheHandlers) {
  TestHost env;
  HostAdapter& adapter = HostAdapter::getInstance();
  std::vector<std::string> seen;
  adapter.setStopHandler([&] { seen.push_back("stop"); });
  adapter.setUpdateHandler([&](double) {
    // Only notes the request, so the handler runs on and "update" is recorded before "stop".
    adapter.restart();
    seen.push_back("update");
  });
  env.host.frame(0.1);
  ASSERT_TRUE(adapter.isRestartRequested());

  env.host.stop();
  // The first stop has dropped both handlers, so neither this frame nor the second stop adds to
  // the list.
  env.host.frame(0.1);
  env.host.stop();
  EXPECT_FALSE(adapter.isRestartRequested());
  EXPECT_THAT(seen, ElementsAre("update", "stop"));
}

TEST(Host, BridgeAnswersAsADesktopUntilItIsScripted) {
  TestHost env;
  HostAdapter& adapter = HostAdapter::getInstance();
  EXPECT_TRUE(adapter.isWifiOpen());
  EXPECT_GT(Value::ParseJson(adapter.jsonCall("call_get_mem_status")).value()["rss"].AsInt64(), 0);
  EXPECT_EQ(adapter.jsonCall("call_test", "call_open_browser"), "true");
  EXPECT_EQ(adapter.jsonCall("call_test", "select_server"), "false");

  const LogCapture log;
  adapter.jsonCall("call_open_browser", "file:///bin/sh");
  EXPECT_TRUE(log.Contains("not a web address"));

  std::vector<std::string> answers;
  adapter.setJsonCallback([&](auto& name, auto& key, auto& result) { answers = {name, key, result}; });
  // A scripted answer comes through the JSON callback at the next frame, not from within jsonCall,
  // so the caller has returned before it hears the result.
  env.host.bridge().setCallbackAnswer("select_server", "ok");
  adapter.jsonCall("select_server", "{}", "k");
  EXPECT_TRUE(answers.empty());
  env.host.frame(0);
  EXPECT_THAT(answers, ElementsAre("select_server", "k", "ok"));
  EXPECT_EQ(env.host.bridge().calls("select_server").at(0).param, "{}");
}

}  // namespace
}  // namespace tavo
