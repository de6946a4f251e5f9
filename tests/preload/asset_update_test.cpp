/*
 * Runs the asset update from start to end against a local web server and real folders. Offer
 * publishes a version file, a zipped list and the files in it; Launch builds a new task and Run
 * steps it until it ends or the frames are used up. The task fetches the version file, the list
 * and then the changed files into temp/, and installs them into main/. The data folder outlives a
 * task, so a second Launch is a restart that finds what the one before left there. The server's
 * record of requests shows what was fetched, skipped or tried again.
 */
#include "preload/asset_update.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "host/crypto.h"
#include "host/device_bridge.h"
#include "host/util_ex.h"
#include "platform/global_config.h"
#include "platform/main_loader.h"
#include "platform/main_prober.h"
#include "platform/platform.h"
#include "platform/platform_binder.h"
#include "tests/support/core_services.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"
#include "tests/support/test_web_server.h"

namespace tavo {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum UpdateTask::State;

// Lets the update run without views or further tasks: pushed keeps the names of the tasks that it
// asks to follow.
struct Loader : MainLoader {
  void PushTask(std::unique_ptr<LoaderTask>) override {}
  void PushTask(std::string_view name) override { pushed.emplace_back(name); }
  void OpenView() override {}
  void CloseView() override {}
  void OpenReconnectView() override {}
  void CloseReconnectView() override {}
  void AuditVersionChanged() override {}

  std::vector<std::string> pushed;
};

struct File {
  std::string name;
  std::string content;
  int version = 2;
  int type = 1;
};

std::string ListOf(const std::vector<File>& files) {
  std::string text = "{";
  for (const File& file : files) {
    // The s entry is the size of what the server sends, for a zipped file that of the archive.
    text += fmt::format("[{}] = {{t = {}, v = {}, s = {}}};\n", Value(file.name).ToJson(), file.type, file.version,
                        file.content.size());
  }
  return ZipOf(text + "}");
}

std::vector<File> ManyFiles(int count) {
  std::vector<File> files;
  // Some sort before the list file and the version file, and some after.
  for (int i = 0; i < count; ++i) files.push_back({fmt::format("{}/{}", i % 2 ? "data" : "zone", i), "new"});
  return files;
}

// The package is at version 1.
struct AssetUpdateTest : testing::Test {
  AssetUpdateTest() {
    ResetPlatformFlags(Platform::Android);
    GLOBAL_CONFIG = {};
    GLOBAL_CONFIG.param_list.update_url = web.Url("/a/");
    GLOBAL_CONFIG.param_list.update_url2 = web.Url("/b/");
    // Built here rather than with the members, so that the platform flags and the configuration
    // are set before it starts.
    prober.emplace();
    package.Write("data/version.txt", R"({"version": 1})");
  }
  ~AssetUpdateTest() override { ResetPlatformFlags(Platform::Windows); }

  // A different list_name changes just the path written in the version file; the list itself stays
  // at /a/list.zip. Nothing is served below /b/, so tries there fail.
  void Offer(const std::vector<File>& files, int version = 2, const std::string& list_name = "list.zip") {
    const std::string list = ListOf(files);
    const Value file_list = Value::Object({{"path", list_name}, {"md5", Md5Hex(list)}, {"size", list.size()}});
    web.Serve("/a/version.txt", Value::Object({{"version", version}, {"file_list", file_list}}).ToJson());
    web.Serve("/a/list.zip", list);
    for (const File& file : files) web.Serve("/a/" + file.name, file.content);
  }

  // Starts the task anew and runs it until it ends or `frames` have passed.
  UpdateTask::State Launch(int frames = 200) {
    // The emplace first destroys the task before it, even one in the middle of its work; that is
    // how a test kills an update.
    task.emplace().Start();
    return Run(frames);
  }
  UpdateTask::State Run(int frames = 200, double dt = 1) {
    while (frames-- > 0 && task->Status() == TaskStatus::TASK_STATUS_FINE) {
      env.Deliver();
      core.Frame(dt);
      task->Update(dt);
    }
    return task->progress().state;
  }

  std::optional<std::string> Installed(const std::string& name) const { return env.data_dir.Read("main/" + name); }
  int Warnings(int event) {
    return std::ranges::count_if(env.host.bridge().calls("call_countly_log_warn"),
                                 [event](const auto& call) { return call.param.starts_with(std::to_string(event)); });
  }

  TestWebServer web;
  TempDir package;
  TestHost env{package.path()};
  CoreServices core;
  PlatformBinder binder;
  std::optional<MainProber> prober;
  Loader loader;
  std::optional<AssetUpdate> task;
};

TEST_F(AssetUpdateTest, InstallsWhatChanged) {
  // Version and size are both as in the packaged list, so it is not fetched. data/newer differs in
  // version, data/longer at the same version in size, 6 against 3.
  const File same = {"data/same", "same", 1};
  package.Write("data/list.zip", ListOf({same, {"data/newer", "old", 1}, {"data/longer", "old", 1}}));
  package.Write("data/res/role/1.png", "packaged");
  // The package has 1.png but not 2.png. The first is therefore updated, while the outdated copy
  // of the second is deleted and not fetched.
  env.data_dir.Write("main/data/res/role/2.png", "stale");
  Offer({same,
         {"data/newer", "new"},
         {"data/longer", "longer", 1},
         {"data/empty", ""},
         {"data/folder", "", 2, FILE_TYPE_DIR},
         {"data/table.json", ZipOf("unzipped"), 2, FILE_TYPE_ZIP},
         {"data/res/role/1.png", "one"},
         {"data/res/role/2.png", "two"}});

  ASSERT_EQ(Launch(), STATE_DONE);
  EXPECT_THAT(web.Targets("/a/data/"), UnorderedElementsAre("/a/data/newer?v=2", "/a/data/longer?v=1",
                                                            "/a/data/table.json?v=2", "/a/data/res/role/1.png?v=2"));
  EXPECT_EQ(UtilEx::readText("newer"), "new");
  EXPECT_EQ(UtilEx::readText("empty"), "");
  EXPECT_EQ(UtilEx::readText("table.json"), "unzipped");
  EXPECT_EQ(Installed("data/res/role/2.png"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(env.data_dir.path() + "temp"));
  EXPECT_EQ(task->progress().file_moved, 8);
  EXPECT_EQ(task->progress().file_total, 8);
  EXPECT_EQ(task->progress().size_done, task->progress().size_total);
  EXPECT_THAT(loader.pushed, ElementsAre("load_script"));
  EXPECT_EQ(loader.assets_ver, 2);

  const size_t requests = web.Targets().size();
  EXPECT_EQ(Launch(), STATE_DONE);
  // With the new version installed, a start costs one request, for the version file.
  EXPECT_EQ(web.Targets().size(), requests + 1);
  EXPECT_EQ(web.Targets().back(), "/a/version.txt?v=0");
}

TEST_F(AssetUpdateTest, KilledAtAnyFrameItFinishesNextTime) {
  const auto files = ManyFiles(AssetUpdate::MAX_MOVE + 2);
  Offer(files);
  package.Write("data/list.zip", ListOf({}));
  // Each round kills the update one frame later than the last. Until it is done, neither the list
  // nor the version file may be installed, as they would make a partial update look complete; the
  // restart then has to finish it.
  for (int frames = 1; Launch(frames) != STATE_DONE; ++frames) {
    ASSERT_EQ(Installed("list.zip"), std::nullopt) << frames;
    ASSERT_EQ(Installed("version.txt"), std::nullopt) << frames;
    ASSERT_EQ(Launch(), STATE_DONE) << frames;
    for (const File& file : files) ASSERT_EQ(Installed(file.name), "new") << frames;
    // Goes back to the package's version 1, or the next round would find nothing to update.
    UtilEx::removeFile(env.data_dir.path() + "main");
  }
}

TEST_F(AssetUpdateTest, FailingFileEndsItAfterSixteenTriesAndTheNextStartResumes) {
  const std::vector<File> files = {{"data/good", "good"}, {"data/bad", "whole"}};
  Offer(files);
  // 3 bytes where the list promises 5, so each download is refused.
  web.Serve("/a/data/bad", "cut");
  EXPECT_EQ(Launch(), STATE_ERROR);
  EXPECT_EQ(task->Status(), TaskStatus::TASK_STATUS_EXIT);
  std::string servers;
  for (const auto& request : web.Requests()) {
    if (request.path.ends_with("/bad")) servers += request.path[1];
  }
  // Every fourth try goes to the second address, sixteen tries in all.
  EXPECT_EQ(servers, "aaabaaabaaabaaab");
  EXPECT_EQ(env.data_dir.Read("temp/data/bad"), std::nullopt);
  EXPECT_EQ(Warnings(MainProber::EVENT_ASSET_RETRY), 16);
  EXPECT_EQ(Warnings(MainProber::EVENT_UPDATE_RETRY), 1);
  EXPECT_EQ(Warnings(MainProber::EVENT_UPDATE_ERROR), 1);
  EXPECT_THAT(loader.pushed, IsEmpty());

  web.Serve("/a/data/bad", "whole");
  EXPECT_EQ(Launch(), STATE_DONE);
  // The counts span both starts: the version file and the good file were asked for once, so the
  // second start went on with what it had; the list was fetched at each start.
  EXPECT_EQ(web.Targets("/a/data/good").size(), 1u);
  EXPECT_EQ(web.Targets("/a/version.txt").size(), 1u);
  EXPECT_EQ(web.Targets("/a/list.zip").size(), 2u);
}

TEST_F(AssetUpdateTest, WaitsTwoSecondsAfterAFailedTry) {
  Launch(1);
  // Rounds of 0.1 s: after 1.9 s the second try is still held back, after 2.2 s it has gone out.
  Run(19, 0.1);
  EXPECT_EQ(web.Targets().size(), 1u);
  Run(3, 0.1);
  EXPECT_EQ(web.Targets().size(), 2u);
}

TEST_F(AssetUpdateTest, FilesNeedWirelessLanOrConsentAndGoFiveAtATime) {
  Offer(ManyFiles(12));
  env.host.bridge().setAnswer("call_get_net_state", "0");
  Launch(10);
  EXPECT_THAT(web.Targets(), IsEmpty());

  // State 1 lets the version file and the list through, the two requests counted below; the files
  // themselves wait for consent.
  task->NetStateChanged(1);
  EXPECT_EQ(Run(10), STATE_FETCH_FILE);
  task->SetWifiFlag(UpdateTask::WifiFlag::Declined);
  Run(10);
  EXPECT_EQ(web.Targets().size(), 2u);

  task->SetWifiFlag(UpdateTask::WifiFlag::Agreed);
  Run(1);
  task->Pause();
  Run(10);
  // One round after the consent five of the twelve files are under way, and the pause keeps the
  // others back.
  EXPECT_EQ(web.Targets().size(), 2u + 5);
  env.host.bridge().setAnswer("call_get_net_state", "1");
  task->Resume();
  EXPECT_EQ(Run(), STATE_DONE);
}

TEST_F(AssetUpdateTest, RefusesNamesThatLeaveTheFolder) {
  const std::string victim = env.data_dir.Write("victim", "mine");
  for (const std::string& name : {std::string("../victim"), std::string("data\\..\\..\\victim"), victim,
                                  std::string("C:/victim"), std::string("data/res/role/../../../../victim")}) {
    // A bad file name shows only once the list has arrived, a bad list name already in the version
    // file. So five names in two places cost ten version files but five lists, 15 requests.
    Offer({{name, "evil"}});
    EXPECT_EQ(Launch(), STATE_ERROR) << name;
    Offer({}, 2, name);
    EXPECT_EQ(Launch(), STATE_ERROR) << name;
  }
  EXPECT_EQ(env.data_dir.Read("victim"), "mine");
  EXPECT_EQ(web.Targets("/a/version.txt").size(), 10u);
  EXPECT_EQ(web.Targets().size(), 15u);
}

TEST_F(AssetUpdateTest, BadVersionFileDoesNotStick) {
  env.data_dir.Write("temp/version.txt", "left over");
  web.Serve("/a/version.txt", "<html>");
  EXPECT_EQ(Launch(), STATE_ERROR);
  EXPECT_EQ(web.Targets().size(), 1u);

  // The server moves on to version 3 while the update to 2 is half done.
  Offer({{"data/file", "two"}, {"data/other", "x"}});
  web.Serve("/a/data/other", "");
  EXPECT_EQ(Launch(), STATE_ERROR);
  Offer({{"data/file", "3rd", 3}}, 3);
  // This start fails, still tied to the version 2 that was begun; the next takes up version 3.
  // "two" and "3rd" are equally long, so a leftover could not be told by its size.
  EXPECT_EQ(Launch(), STATE_ERROR);
  EXPECT_EQ(Launch(), STATE_DONE);
  EXPECT_EQ(Installed("data/file"), "3rd");
}

TEST_F(AssetUpdateTest, AListThatCannotBeReadEndsItAndIsFetchedAgain) {
  for (const std::string& list : {std::string("not a zip"), ZipOf(""), ZipOf("{[\"data/file\"] = {t = 1")}) {
    // Checksum and size fit the unreadable list, so it passes as a complete download and fails
    // when it is read.
    const Value file_list = Value::Object({{"path", "list.zip"}, {"md5", Md5Hex(list)}, {"size", list.size()}});
    web.Serve("/a/version.txt", Value::Object({{"version", 2}, {"file_list", file_list}}).ToJson());
    web.Serve("/a/list.zip", list);
    EXPECT_EQ(Launch(), STATE_ERROR) << list;
    // A kept version file would lead the next start to the same list, so it must be gone.
    EXPECT_EQ(env.data_dir.Read("temp/version.txt"), std::nullopt);
    EXPECT_EQ(Installed("version.txt"), std::nullopt);
    EXPECT_EQ(Installed("list.zip"), std::nullopt);
  }
  Offer({{"data/file", "new"}});
  EXPECT_EQ(Launch(), STATE_DONE);
  EXPECT_EQ(Installed("data/file"), "new");
}

// Only phones and tablets delete the temporary folder; what a desktop keeps there never passes for a later version's
// files, though a file of the same size is checked by its size alone.
TEST_F(AssetUpdateTest, ADesktopKeepsTheTemporaryFolderAndStillInstallsEachNewerVersion) {
  ResetPlatformFlags(Platform::Mac);
  // Version 1 is the package's own, so nothing is installed; the last pair repeats version 3 and
  // leaves the file as it is. All contents are three bytes long, so size alone cannot tell them
  // apart.
  const std::pair<int, std::string> updates[] = {{1, "one"}, {2, "two"}, {3, "six"}, {3, "six"}};
  for (const auto& [version, content] : updates) {
    Offer({{"data/file", content, version}}, version);
    env.data_dir.Write("temp/data/stray", "left over");
    EXPECT_EQ(Launch(), STATE_DONE) << version;
    EXPECT_TRUE(std::filesystem::exists(env.data_dir.path() + "temp")) << version;
    EXPECT_EQ(Installed("data/file").value_or("none"), version == 1 ? "none" : content) << version;
  }
}

TEST_F(AssetUpdateTest, FileThatCannotBeInstalledIsFatal) {
  // The size fits, so the failure comes with the unpacking and not the download. It ends in
  // STATE_FATAL rather than STATE_ERROR, and the version file is not installed.
  Offer({{"data/table.json", "no zip", 2, FILE_TYPE_ZIP}});
  EXPECT_EQ(Launch(), STATE_FATAL);
  EXPECT_EQ(Warnings(MainProber::EVENT_UPDATE_FATAL), 1);
  EXPECT_EQ(Installed("version.txt"), std::nullopt);
  EXPECT_EQ(env.data_dir.Read("temp/data/table.json"), std::nullopt);
}

// The files that the update keeps between starts, damaged as a player's machine may damage them: the next update
// ends with the newest files in place at once, and the log names what was set aside.
enum class Damage { Empty, Cut, RandomBytes, Folder, Absurd };

struct DamagedCase {
  std::string file;  // in the data folder
  Damage damage;
};

std::string NameOf(const testing::TestParamInfo<DamagedCase>& info) {
  // Indexed by the value of the enum, so both must keep the same order.
  constexpr const char* kDamages[] = {"Empty", "Cut", "RandomBytes", "Folder", "Absurd"};
  std::string name = info.param.file + "_" + kDamages[static_cast<int>(info.param.damage)];
  // GoogleTest allows just letters, digits and underscores here: main/version.txt with Cut becomes
  // main_version_txt_Cut.
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

struct DamagedUpdateFiles : AssetUpdateTest, testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedUpdateFiles, TheNextUpdateStillInstallsTheNewestFiles) {
  const auto& [file, damage] = GetParam();
  Offer({{"data/file", "two"}});
  ASSERT_EQ(Launch(), STATE_DONE);
  ASSERT_EQ(Installed("data/file"), "two");

  const std::string path = env.data_dir.path() + file;
  // The finished update has removed temp/, so for the files there a text is made up. Half of "2"
  // is no byte at all, so Cut leaves temp/.collected empty.
  const std::string good = env.data_dir.Read(file).value_or(file.ends_with("version.txt") ? R"({"version": 2})" : "2");
  std::filesystem::remove_all(path);
  std::string bytes;
  switch (damage) {
    case Damage::Empty: break;
    case Damage::Cut: bytes = good.substr(0, good.size() / 2); break;
    case Damage::RandomBytes:
      // A fixed start value gives the same 64 bytes on each run. Unsigned arithmetic wraps by
      // definition, and the shift skips the low bits, which repeat soonest.
      for (uint32_t state = 12345, i = 0; i < 64; ++i)
        bytes += static_cast<char>((state = state * 1103515245 + 12345) >> 16);
      break;
    case Damage::Folder: break;
    // The version is far below what a 64-bit integer can hold.
    case Damage::Absurd: bytes = file.ends_with("version.txt") ? R"({"version": -99999999999999999999})" : "-1"; break;
  }
  if (damage == Damage::Folder) {
    env.data_dir.Write(file + "/inside", "a file in the folder");
  } else {
    env.data_dir.Write(file, bytes);
  }

  const LogCapture log;
  Offer({{"data/file", "3rd", 3}}, 3);
  // One start must be enough, whichever file was damaged.
  EXPECT_EQ(Launch(), STATE_DONE);
  EXPECT_EQ(Installed("data/file"), "3rd");
  if (damage == Damage::Folder) {
    EXPECT_TRUE(log.Contains(file + " is unreadable and was set aside as")) << file;
    // The update's own folder goes at its end, with what was set aside there.
    if (file.starts_with("main/")) {
      EXPECT_EQ(env.data_dir.Read(file + ".bad/inside"), "a file in the folder");
    }
  }
  if (file == "temp/version.txt" && damage == Damage::Absurd) {
    EXPECT_TRUE(log.Contains("not above the installed 2: it is fetched anew"));
  }
}

std::vector<DamagedCase> DamagedCases() {
  std::vector<DamagedCase> cases;
  for (const char* file : {"main/version.txt", "main/list.zip", "temp/version.txt", "temp/.collected"}) {
    // Four files by five kinds of damage give 20 cases.
    for (const Damage damage : {Damage::Empty, Damage::Cut, Damage::RandomBytes, Damage::Folder, Damage::Absurd}) {
      cases.push_back({file, damage});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedUpdateFiles, testing::ValuesIn(DamagedCases()), NameOf);

}  // namespace
}  // namespace tavo
