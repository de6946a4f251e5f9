/*
 * Checks how configuration tables are read, kept, dropped and reported when they are missing or
 * malformed. The fixture replaces the file reader by a map of names and texts, so a test changes a
 * file by assigning to the map and can count the reads. Clear makes the manager look at a changed
 * file again. The last test uses the host's real files instead.
 */
#include "manager/config_manager.h"

#include <gtest/gtest.h>

#include "config/award.h"
#include "config/scene_config.h"
#include "host/file_utils.h"
#include "host/util_ex.h"
#include "tests/support/core_services.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

constexpr ServerTable<std::vector<Award>> kGifts{"gifts"};
constexpr ServerTable<int> kSlots{"slot%d"};

class ConfigManagerTest : public testing::Test {
 protected:
  std::map<std::string, std::string> files{{"config/server/config/gifts.json", R"([{"id": 7, "count": 2}])"}};
  int reads = 0;
  CoreServices core;
  ConfigManager manager{[this](const std::string& file) -> std::optional<std::string> {
    ++reads;
    if (!files.contains(file)) return std::nullopt;
    return files.at(file);
  }};
};

TEST_F(ConfigManagerTest, KeepsATableForTwoMinutesAfterItsLastUse) {
  const auto first = LoadConfig(kGifts);
  core.Frame(119);
  EXPECT_EQ(manager.GetServerConfig<std::vector<Award>>("gifts"), first);
  // The use at 119 s restarts the two minutes, so at 238 s the table is still the first one, read
  // once.
  core.Frame(119);
  EXPECT_EQ(LoadConfig(kGifts), first);
  EXPECT_EQ(reads, 1);

  core.Frame(121);
  // The old table is still held by first, so the new one cannot have the same address and the
  // comparison is meaningful.
  EXPECT_NE(LoadConfig(kGifts), first);
  EXPECT_EQ(first->at(0).id, 7) << "a holder outlives the unload";
}

TEST_F(ConfigManagerTest, ClearRereadsTablesAndLeavesOldRowsValid) {
  // A plain reference must stay valid without a holder, both past the two minutes and after Clear.
  const Award& before = Config(kGifts).at(0);
  core.Frame(500);
  EXPECT_EQ(&Config(kGifts).at(0), &before);

  files.begin()->second = R"([{"id": 8}])";
  manager.Clear();
  EXPECT_EQ(Config(kGifts).at(0).id, 8);
  EXPECT_EQ(before.id, 7);
}

TEST_F(ConfigManagerTest, AMissingFileIsReportedOnlyWhenRequiredAndIsTriedAgain) {
  EXPECT_EQ(FindConfig(kSlots, 1), nullptr);
  {
    ExpectedError error("config/server/config/slot1.json");
    EXPECT_EQ(*LoadConfig(kSlots, 1), 0);
  }
  // The earlier failure is not remembered. Slot 3 is absent, so the series from 1 stops there with
  // 10 and 20 and does not reach 4.
  for (int slot : {1, 2, 4}) files[kSlots.Key(slot) + ".json"] = std::to_string(slot * 10);
  const auto series = manager.Series(kSlots, 1);
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(*series[1], 20);
}

TEST_F(ConfigManagerTest, AMalformedFileIsReportedOnceAndReadsAsAbsent) {
  // A wrong type is reported with its field, broken JSON with its file. FindConfig and Config both
  // ask for the table, but just one error comes.
  for (const auto& [text, named] : {std::pair(R"([{"count": "many"}])", "count"), std::pair("[{", "gifts.json")}) {
    files.begin()->second = text;
    manager.Clear();
    ExpectedError error(named);
    EXPECT_EQ(FindConfig(kGifts), nullptr);
    EXPECT_TRUE(Config(kGifts).empty());
    EXPECT_EQ(error.count(), 1);
  }
}

TEST_F(ConfigManagerTest, OneFileReadAsTwoTypesIsNotConfused) {
  EXPECT_EQ(LoadConfig(kGifts)->at(0).count, 2);
  // The same name with another type must not return the cached rows, which would then be read as
  // the wrong type.
  EXPECT_EQ((*manager.GetServerConfig<Value>("gifts"))[size_t{0}]["id"].AsInt(), 7);
}

TEST_F(ConfigManagerTest, ASceneNeedsAListEntryAndARecordOfItsOwnId) {
  files["config/scenes/scenelist.json"] = R"({"1": {}, "2": {}, "3": {}})";
  // All three records carry id 1. Scene 1 fits; 4 is not in the list and gives null without an
  // error; 2 has a foreign id and 3 has no record, and both are reported.
  for (int id : {1, 2, 4}) files[kSceneTable.Key(id) + ".json"] = R"({"id": 1, "name": "a", "width": 8, "height": 9})";
  files["config/server/envir/scene/scene1.json"] = R"({"npc": [{"id": 75, "posx": 1, "posy": 2}]})";

  EXPECT_EQ(manager.GetSceneConfig(1)->height, 9);
  EXPECT_EQ(manager.GetSceneConfig(4), nullptr);
  EXPECT_EQ(manager.GetServerSceneConfig(1)->npc.at(0).id, 75);
  EXPECT_EQ(manager.GetServerSceneConfig(2), nullptr);
  for (int id : {2, 3}) {
    ExpectedError error(kSceneTable.Key(id));
    EXPECT_EQ(manager.GetSceneConfig(id), nullptr);
  }
}

TEST(ConfigManagerOnHost, AnUpdatedFileWinsOverThePackagedOne) {
  TestHost host;
  CoreServices core;
  ConfigManager manager;
  EXPECT_EQ(manager.GetSceneConfig(1000)->name, "众神圣域(高爆)");

  UtilEx::writeText(FileUtils::getInstance().getSearchPaths().front() + "config/scenes/scene_1000.json",
                    R"({"id": 1000, "name": "新", "width": 8, "height": 9})");
  manager.Clear();
  EXPECT_EQ(manager.GetSceneConfig(1000)->name, "新");
}

}  // namespace
}  // namespace tavo
