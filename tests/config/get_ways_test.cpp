// Every item that a cost of the shipped tables asks for has a way to get it: the 获取道具 window that a shortfall
// opens lists where the item comes from, never an empty box.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "base/value.h"
#include "config/award.h"
#include "config/ways.h"
#include "game/item/item_data.h"

namespace tavo {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path DataFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" / "config";
}

// A key that holds what a row costs: its consumes, costs, needs, prices and tokens.
bool IsCostKey(const std::string& key) {
  static const std::regex cost("consum|cost|expend|need|price|tybl", std::regex::icase);
  return std::regex_search(key, cost);
}

// The items of the records under cost keys: a record with an id and a count, of the item kind (no type, or type 0).
void CollectAsked(const Value& value, bool in_cost, const std::string& file, std::map<int, std::string>& asked) {
  if (in_cost && value.IsObject() && value["id"].IsNumber() && value["id"].AsInt() > 0 && value.Has("count") &&
      value["type"].AsInt() == 0)
    asked.emplace(value["id"].AsInt(), file);
  for (const Value& item : value.Items()) CollectAsked(item, in_cost, file, asked);
  for (const auto& member : value.Members()) CollectAsked(member.value, in_cost || IsCostKey(member.key), file, asked);
}

const Value& ItemGetWays() {
  static const Value globals =
      Value::ParseJson(ReadText(DataFolder() / "client" / "client_game_global_cfg.json")).value_or(Value());
  return globals["item_get_ways"];
}

TEST(GetWays, EveryItemThatACostAsksForHasAWayToGetIt) {
  std::map<int, std::string> asked;
  for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder() / "server")) {
    if (!file.is_regular_file() || file.path().extension() != ".json") continue;
    const std::optional<Value> table = Value::ParseJson(ReadText(file.path()));
    if (table) CollectAsked(*table, false, file.path().lexically_relative(DataFolder()).string(), asked);
  }
  ASSERT_GT(asked.size(), 100u) << "the walk found the costs";
  const Value& ways = ItemGetWays();
  ASSERT_TRUE(ways.IsObject());
  for (const auto& [item_id, file] : asked) {
    // On the first day of the server, when the fewest ways are open.
    EXPECT_THAT(ParseWays(ways[std::to_string(item_id)].AsString(), 1), testing::Not(testing::IsEmpty()))
        << "item " << item_id << ", a cost in " << file << ", has no way to get it";
  }
}

// The 等级 page's 使用等级丹 opens the 获取道具 window of its band's pill once none is left: every pill that a band
// shows has a way to get it.
TEST(GetWays, EveryLevelPillHasAWayToGetIt) {
  const std::optional<Value> bands =
      Value::ParseJson(ReadText(DataFolder() / "server" / "config" / "item" / "GradeDanTable.json"));
  ASSERT_TRUE(bands);
  int shown = 0;
  for (const Value& band : bands->Items()) {
    if (band["not_is_show"].AsInt() != 0) continue;
    ++shown;
    const int pill = band["item_id"].AsInt();
    EXPECT_THAT(ParseWays(ItemGetWays()[std::to_string(pill)].AsString(), 1), testing::Not(testing::IsEmpty()))
        << "the pill " << pill << " of levels " << band["minlevel"].AsInt() << " to " << band["maxlevel"].AsInt();
  }
  EXPECT_GT(shown, 1) << "the walk found the bands";
}

// A shop tab whose price the role cannot pay opens the ways to get its currency; diamonds ask for a recharge instead.
TEST(GetWays, EveryCurrencyOfTheShopsTabsHasAWayToGetIt) {
  std::set<int> currencies;
  for (const char* store : {"3JingYanDaoJu", "4QiZhenYiBao", "6LijinShangCheng", "9LiJuanShangCheng"}) {
    const std::optional<Value> rows = Value::ParseJson(
        ReadText(DataFolder() / "server" / "config" / "store" / "ShangPu" / (std::string(store) + ".json")));
    ASSERT_TRUE(rows) << store;
    for (const Value& page : rows->Items()) {
      for (const Value& row : page["items"].Items()) {
        for (const Value& price : row["price"].Items()) currencies.insert(price["type"].AsInt());
      }
    }
  }
  currencies.erase(static_cast<int>(MoneyType::Yuanbao));
  ASSERT_THAT(currencies, testing::Contains(static_cast<int>(MoneyType::Yongzhe)));
  for (const int currency : currencies) {
    const int item_id = MoneyTypeDef(static_cast<MoneyType>(currency));
    EXPECT_THAT(ParseWays(ItemGetWays()[std::to_string(item_id)].AsString(), 1), testing::Not(testing::IsEmpty()))
        << "currency " << currency << " (item " << item_id << ") has no way to get it";
  }
}

// A way that names composing opens the page whose recipes make that very item, not the first recipe of another.
TEST(GetWays, AComposeWayOpensAPageWhoseRecipesMakeTheItem) {
  // The pages that compose, and the compose types whose recipes each lists.
  const std::map<std::string, std::set<int>> pages = {
      {"MainBagView#ComspoePanel", {3, 8}},
      {"Fashion#FashionChild#FashionExchange", {14}},
      {"Fashion#WuHuan#WuHuanExchange", {14}},
      {"Fashion#ZhenQi#ZhenQiExchange", {14}},
      {"Fashion#FashionChild#FashionResolve", {11}},
      {"CardHandlebook#Horoscope#Advanced", {13}},
      {"Equipment#StoneMain#Stone", {2}},
  };
  const std::optional<Value> recipes =
      Value::ParseJson(ReadText(DataFolder() / "server" / "config" / "item" / "ItemSynthesisConfig.json"));
  ASSERT_TRUE(recipes);
  std::map<int, std::set<int>> made_by;  // item id -> the compose types that make it
  const auto add = [&made_by](const Value& recipe, int type) {
    if (const Value& product = recipe["award"][0]; product.IsObject()) made_by[product["id"].AsInt()].insert(type);
  };
  for (const auto& [type, tree] : recipes->Members()) {
    for (const Value& group : tree["list"].Items()) {
      for (const Value& recipe : group["itemList"].Items()) add(recipe, std::stoi(type));
    }
    for (const Value& recipe : tree["itemList"].Items()) add(recipe, std::stoi(type));
  }
  int composed = 0;
  for (const auto& [key, text] : ItemGetWays().Members()) {
    for (const GetWay& way : ParseWays(text.AsString(), 999)) {
      const bool names_compose = way.label.find("合成") != std::string::npos;
      const auto page = pages.find(way.target);
      if (!names_compose && page == pages.end()) continue;
      ++composed;
      ASSERT_NE(page, pages.end()) << "item " << key << ": " << way.mark << " leads to no compose page";
      const auto makers = made_by.find(std::stoi(key));
      EXPECT_TRUE(makers != made_by.end() &&
                  std::ranges::any_of(makers->second, [&](int type) { return page->second.contains(type); }))
          << "item " << key << ": no recipe on " << way.target << " makes it";
    }
  }
  EXPECT_GT(composed, 100) << "the walk found the compose ways";
}

// The names of the item records, found wherever a record with an id and a name stands in the files.
void CollectNames(const Value& value, std::map<int, std::string>& names) {
  if (value.IsObject() && value["id"].IsNumber() && value["name"].IsString())
    names.emplace(value["id"].AsInt(), value["name"].AsString());
  for (const Value& item : value.Items()) CollectNames(item, names);
  for (const auto& member : value.Members()) CollectNames(member.value, names);
}

// A way that names the equipment recycle is offered only for what recycling a piece that exists pays: by its id, or
// by the name of the currency it stands for.
TEST(GetWays, TheRecycleIsAWayOnlyToWhatItPays) {
  std::map<int, std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder().parent_path() / "items")) {
    if (const std::optional<Value> records = Value::ParseJson(ReadText(file.path()))) CollectNames(*records, names);
  }
  const std::optional<Value> melting =
      Value::ParseJson(ReadText(DataFolder() / "server" / "config" / "item" / "BaseEquipMeltingConfig.json"));
  ASSERT_TRUE(melting);
  std::set<std::string> paid;
  for (const auto& [piece, row] : (*melting)["equipList"].Members()) {
    if (!names.contains(std::stoi(piece))) continue;
    for (const Value& award : row["award"].Items()) {
      const auto type = static_cast<tagAwardType>(award["type"].AsInt());
      const std::optional<int> id =
          type == tagAwardType::qatEquipment ? std::optional(award["id"].AsInt()) : VirtualItemIdOf(type);
      if (id && names.contains(*id)) paid.insert(names.at(*id));
    }
  }
  ASSERT_THAT(paid, testing::IsSupersetOf({"经验", "金币"})) << "the walk found what the novice pieces pay";
  int offered = 0;
  for (const auto& [key, text] : ItemGetWays().Members()) {
    for (const GetWay& way : ParseWays(text.AsString(), 999)) {
      if (way.target != "MainBagView#Recycle") continue;
      ++offered;
      const auto name = names.find(std::stoi(key));
      EXPECT_TRUE(name != names.end() && paid.contains(name->second))
          << "item " << key << " names the recycle, which pays none of it";
    }
  }
  EXPECT_GT(offered, 0);
}

}  // namespace
}  // namespace tavo
