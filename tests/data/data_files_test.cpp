// Loads every file that ships, and follows the item ids and view links in them.
#include <gtest/gtest.h>

#include <regex>

#include "base/lookup.h"
#include "base/text.h"
#include "config/item_config.h"
#include "config/level_cfg.h"
#include "config/role_cfg.h"
#include "config/suit_plus_cfg.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "host/file_utils.h"
#include "host/util_ex.h"
#include "manager/config_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

// Items that tables name and no feature has made yet, as ranges of ids. Remove a range when its items are made.
// clang-format off
constexpr std::pair<int, int> kItemsToCome[] = {
    {5, 9}, {48, 48}, {89, 89}, {169, 213}, {275, 287},  // ordinary equipment
    {1710, 1901},  // treasure-hunt prizes
    {3408, 3442}, {3476, 3529}, {3637, 3670},  // blessing prizes
    {4533, 4608},  // the gems of the gem quick-buy list, which no window reads
    {28150, 28150},  // gifts
};
// clang-format on

// Every number below one of these keys is an item id, as is the `id` of an award or consume row.
const std::set<std::string> kItemKeys{"item_id",
                                      "item",
                                      "itemId",
                                      "change_name_card",
                                      "fuhuo_item_id",
                                      "fuwen_equip_id",
                                      "fuwen_jh_id",
                                      "mainui_stone",
                                      "xuelian_items",
                                      "ignore_remind_items",
                                      "quick_use_bag",
                                      "virtual_value_buy",
                                      "ClientItemIdCanShow",
                                      "CleintItemEffectCfg"};
// A text under one of these keys is a view link, as is the target of a viewLink mark.
const std::set<std::string> kLinkKeys{"viewLink", "open_view", "openUi", "view_name", "view_pos", "view_def"};

// What the files refer to, each with a file that does.
struct References {
  std::map<int, std::string> items;
  std::map<std::string, std::string> links;
  std::string file;

  void Collect(const Value& value, const std::string& key = "") {
    if (kItemKeys.contains(key)) AddItems(value);
    if (value.IsString()) AddLinks(value.AsString(), key);
    const bool is_row = value.Has("count") || value.Has("bind") || key == "fashion_preview";
    if (is_row && value["type"].AsInt() == 0) AddItems(value["id"]);

    for (const Value& item : value.Items()) Collect(item, key);
    for (const auto& [name, member] : value.Members()) {
      if (key == "item_get_ways") AddItems(name);
      Collect(member, ToInt(name) ? key : name);
    }
  }

  void AddItems(const Value& value) {
    if (value.AsInt() > 0) items.emplace(value.AsInt(), file);
    for (const Value& item : value.Items()) AddItems(item);
  }

  void AddLinks(const std::string& text, const std::string& key) {
    if (kLinkKeys.contains(key) && !text.empty()) links.emplace(text, file);
    const auto marks = Split(text, "{viewLink;");
    for (size_t i = 1; i < marks.size(); ++i) {
      const std::string link = marks[i].substr(0, marks[i].find_first_of(";}"));
      if (!Contains(link, "%")) links.emplace(link, file);
    }
  }
};

class TableMatcher {
 public:
  TableMatcher() {
    for (const auto& table : KnownTables::All()) {
      if (Contains(table.pattern, "%")) {
        series_.emplace_back(ReplaceAll(ReplaceAll(table.pattern, "%d", "[0-9]+"), "%s", ".+"), table.parser);
      } else {
        single_.emplace(table.pattern, table.parser);
      }
    }
  }

  // Null when no table has that key.
  TableParser ParserOf(const std::string& key) const {
    if (single_.contains(key)) return single_.at(key);
    for (const auto& [pattern, parser] : series_) {
      if (std::regex_match(key, pattern)) return parser;
    }
    return nullptr;
  }

 private:
  std::map<std::string, TableParser> single_;
  std::vector<std::pair<std::regex, TableParser>> series_;
};

bool ItemExists(int id) { return FileUtils::getInstance().isFileExist(ItemConfigTable(id).Key(id) + ".json"); }

void CheckItems(const std::map<int, std::string>& named) {
  std::set<int> to_come;
  for (const auto& [first, last] : kItemsToCome) {
    const size_t before = to_come.size();
    for (int id = first; id <= last; ++id) {
      if (!ItemExists(id)) to_come.insert(id);
    }
    EXPECT_GT(to_come.size(), before) << "the items " << first << " to " << last << " are made: take them off the list";
  }
  for (const auto& [id, file] : named) {
    EXPECT_TRUE(ItemExists(id) || to_come.contains(id)) << file << " names item " << id << ", which has no record";
  }
}

using DataFiles = GameTest;

TEST_F(DataFiles, AllLoadAndReferToWhatExists) {
  const TableMatcher tables;
  References references;

  for (const std::string& file : FileUtils::getInstance().listFiles("")) {
    if (!file.ends_with(".json")) continue;
    std::string error;
    const auto value = Value::ParseJson(UtilEx::readText(file).value_or(""), &error);
    ASSERT_TRUE(value) << file << ": " << error;

    if (const TableParser parser = tables.ParserOf(file.substr(0, file.rfind('.')))) {
      EXPECT_TRUE(parser(*value, file)) << file;
    } else {
      EXPECT_FALSE(file.starts_with("config/")) << "no KnownTables line names " << file;
    }
    references.file = file;
    if (!file.starts_with("standin/")) references.Collect(*value);
  }

  // One of each kind of reference shows that the walk finds them.
  for (int id : {6094, 352, 1484, 3585, 6321}) EXPECT_TRUE(references.items.contains(id)) << id;
  for (const char* link : {"Experiment#Trial", "MainBagView#Recycle"})
    EXPECT_TRUE(references.links.contains(link)) << link;

  ASSERT_TRUE(IsViewWritten("MainBagView#Recycle") && !IsViewWritten("QieGeView")) << "the windows are made";
  CheckItems(references.items);
  for (const auto& [link, file] : references.links) {
    EXPECT_TRUE(FindViewDef(link)) << file << " links to " << link << ", which is not in data/features/";
    EXPECT_TRUE(IsViewWritten(link)) << file << " links to " << link << ", a window that opens nothing";
  }
}

// The levels and suits are tables that the build writes beside data/: a start and a login read both, and any error
// they log fails the test.
using DataFilesAtStart = ClientTest;

TEST_F(DataFilesAtStart, TheLevelsAndSuitsCoverWhatTheGameReaches) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Login("tom"));
  for (const std::string& key : {kRoleExpAuto.Key(), SuitPlusConfig.Key()}) {
    EXPECT_TRUE(FileUtils::getInstance().isPackaged(key + ".json")) << key;
  }

  // The HUD's bar shows the experience that the sandbox's level-up asks, which is the client's row of the level.
  const std::vector<int>& caps = Config(GlobalConfig).maxLevel;
  ASSERT_FALSE(caps.empty());
  const int top = *std::ranges::max_element(caps);
  EXPECT_TRUE(RoleData::GetRoleExpCfgByLv(top)) << "no row for the highest cap, level " << top;
  Gm("@level 80");
  ASSERT_EQ(RoleData::Instance().GetLevel(), 80);
  EXPECT_EQ(RoleData::Instance().GetMaxExp(), RoleData::GetRoleExpCfgByLv(80)->exp);

  // Every suit that an item belongs to has its levels.
  std::set<int> suit_types;
  for (const std::string& file : FileUtils::getInstance().listFiles("config/client/item_cfg")) {
    const auto record = Value::ParseJson(UtilEx::readText(file).value_or(""));
    if (record && (*record)["suitType"].AsInt() > 0) suit_types.insert((*record)["suitType"].AsInt());
  }
  EXPECT_GE(suit_types.size(), 10u);
  for (int type : suit_types) {
    const SuitPlus* suit = FindIn(Config(SuitPlusConfig), type);
    EXPECT_TRUE(suit && !suit->list.empty()) << "suit type " << type << " has no levels";
  }
}

}  // namespace
}  // namespace tavo
