// Every offer of the shipped tables sells gold at the price list's one rate, and every amount of charged gold that a
// page asks for is a whole number of 元 at that rate, so that no page reads "需要充值0.5元" or sells at another rate.
// No offer gives back the money that it costs, and what a festival asks to hand in is a festival's own.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "base/format.h"
#include "base/value.h"
#include "game/activity_brilliant/task/task_pages_strings.h"

namespace tavo {
namespace {

std::filesystem::path ServerFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" / "config" / "server" / "config";
}

Value Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  return Value::ParseJson(std::string{std::istreambuf_iterator<char>(in), {}}).value_or(Value());
}

// The gold that one 元 buys on the price list, the same for every row.
int64_t GoldPerYuan() {
  const Value list = Read(ServerFolder() / ".." / ".." / "auto_new" / "recharge_auto.json")["recharge_list"];
  std::set<int64_t> rates;
  for (const Value& row : list.Items()) rates.insert(row["gold"].AsInt64() / row["money"].AsInt64());
  return rates.size() == 1 ? *rates.begin() : 0;
}

// Keys whose value is gold that the role must have charged; 1 asks for any charge at all.
const std::set<std::string> kChargedGold{"paycount",    "paymoney",      "payMinYb",          "needPay",
                                         "minPayMoney", "payCountLimit", "payCount",          "dayPayYb",
                                         "payMoney",    "daypay",        "create_need_charge"};

void CollectCharged(const Value& value, const std::string& where, std::vector<std::pair<std::string, int64_t>>& out) {
  for (const Value& item : value.Items()) CollectCharged(item, where, out);
  for (const auto& member : value.Members()) {
    if (member.value.IsNumber() && kChargedGold.contains(member.key))
      out.emplace_back(where + " " + member.key, member.value.AsInt64());
    // The top of a range of charges is one short of the next range's floor.
    if (member.value.IsNumber() && member.key == "maxPayMoney")
      out.emplace_back(where + " " + member.key, member.value.AsInt64() + 1);
    CollectCharged(member.value, where, out);
  }
}

TEST(ChargeRates, EveryOfferSellsGoldAtThePriceListsRate) {
  const int64_t rate = GoldPerYuan();
  ASSERT_EQ(rate, 200);

  const Value investments = Read(ServerFolder() / "vip" / "NobleInvestmentsCfg.json");
  ASSERT_FALSE(investments.Members().empty());
  for (const auto& [index, row] : investments.Members()) {
    EXPECT_EQ(row["mail"]["awards"][0]["count"].AsInt64(), row["rmb"].AsInt64() * rate) << "noble investment " << index;
  }
  int grades = 0;
  const Value gifts = Read(ServerFolder() / "charge" / "RareGiftConfig.json");
  for (const auto& [kind, groups] : gifts["rmbGift"].Members()) {
    for (const Value& group : groups.Items()) {
      for (const Value& grade : group["grade"].Items()) {
        ++grades;
        EXPECT_EQ(grade["ybCount"].AsInt64(), grade["rmb"].AsInt64() * rate) << kind << " " << grade["rmb"].AsInt();
      }
    }
  }
  EXPECT_GE(grades, 5);
  // The charge multiples pay the diamonds of their charge that many times over.
  int multiples = 0;
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  for (const Value& act : samples.Items()) {
    if (act["act_id"].AsInt() != 19) continue;
    for (const Value& offer : act["record"]["config"].Items()) {
      ++multiples;
      EXPECT_EQ(offer["zs_count"].AsInt64(), offer["rmb"].AsInt64() * rate * offer["mult_count"].AsInt64())
          << "charge multiple of " << offer["rmb"].AsInt() << " yuan";
    }
  }
  EXPECT_EQ(multiples, 3);
  // The gifts bought for money pay the diamonds of their price.
  int direct_gifts = 0;
  for (const Value& act : samples.Items()) {
    if (act["act_id"].AsInt() != 92) continue;
    for (const Value& gift : act["record"]["config"]["paycfg"].Items()) {
      for (const Value& award : gift["awards"].Items()) {
        if (award["type"].AsInt() != 15) continue;
        ++direct_gifts;
        EXPECT_EQ(award["count"].AsInt64(), gift["rmb"].AsInt64() * rate) << "direct gift of " << gift["rmb"].AsInt();
      }
    }
  }
  EXPECT_EQ(direct_gifts, 4);
  // So do the packs of the shelf that sells gift packs for money.
  int packs = 0;
  for (const Value& act : samples.Items()) {
    if (act["act_id"].AsInt() != 103) continue;
    for (const auto& [key, pack] : act["record"]["config"]["grades"].Members()) {
      for (const Value& award : pack["awards"].Items()) {
        if (award["type"].AsInt() != 15) continue;
        ++packs;
        EXPECT_EQ(award["count"].AsInt64(), pack["rmb"].AsInt64() * rate) << "gift pack of " << pack["rmb"].AsInt();
      }
    }
  }
  EXPECT_EQ(packs, 2);
  // The group gifts, keyed by their price in 元, hold the diamonds of their price whatever their draw, the luck lying
  // in their items, and name the VIP points that a charge of their price earns (one for each gold), as the VIP page
  // counts them.
  int pooled = 0;
  for (const Value& act : samples.Items()) {
    if (act["act_id"].AsInt() != 99) continue;
    for (const auto& [rmb, grade] : act["record"]["config"]["grade"].Members()) {
      EXPECT_EQ(grade["svipexp"].AsInt64(), std::stoll(rmb) * rate) << "group gift of " << rmb << " yuan";
      for (const Value& pool : grade["award_pool"].Items()) {
        for (const Value& award : pool.Items()) {
          if (award["type"].AsInt() != 15) continue;
          ++pooled;
          EXPECT_EQ(award["count"].AsInt64(), std::stoll(rmb) * rate) << "group gift of " << rmb << " yuan";
        }
      }
    }
  }
  EXPECT_EQ(pooled, 3);
  // The privilege pack returns at once, by mail, the diamonds of its price.
  int returns = 0;
  for (const Value& act : samples.Items()) {
    if (act["act_id"].AsInt() != 105) continue;
    const Value& config = act["record"]["config"];
    for (const Value& award : config["mail"]["awards"].Items()) {
      if (award["type"].AsInt() != 15) continue;
      ++returns;
      EXPECT_EQ(award["count"].AsInt64(), config["rmb"].AsInt64() * rate) << "privilege pack of " << config["rmb"].AsInt();
    }
  }
  EXPECT_EQ(returns, 1);
  // A single charge's tier holds the gold of the whole 元 that it shows, from the first to the last.
  int ranges = 0;
  for (const Value& act : samples.Items()) {
    if (act["act_id"].AsInt() != 47) continue;
    for (const Value& tier : act["record"]["config"].Items()) {
      ++ranges;
      const int64_t low = tier["show_money"][0].AsInt64(), high = tier["show_money"][1].AsInt64();
      const int64_t from = tier["money"][0].AsInt64(), to = tier["money"][1].AsInt64();
      EXPECT_TRUE(from == low * rate && to >= high * rate && to < (high + 1) * rate)
          << "single charge of " << low << "-" << high << " yuan holds " << from << "-" << to << " gold";
    }
  }
  EXPECT_EQ(ranges, 3);
  const Value day_gifts = Read(ServerFolder() / "welfare" / "EveryDayGiftBagConfig.json")["GradeGift"];
  ASSERT_FALSE(day_gifts.Items().empty());
  for (const Value& grade : day_gifts.Items()) {
    EXPECT_EQ(grade["payAwards"][0]["count"].AsInt64(), grade["yb"][0].AsInt64() * rate)
        << "the supreme gift of grade " << grade["grade"].AsInt();
  }
}

TEST(ChargeRates, EveryChargeAskedForIsWholeYuan) {
  const int64_t rate = GoldPerYuan();
  ASSERT_GT(rate, 0);
  std::vector<std::pair<std::string, int64_t>> charged;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ServerFolder())) {
    if (entry.path().extension() == ".json") CollectCharged(Read(entry.path()), entry.path().filename(), charged);
  }
  // The activities whose tiers are amounts charged: the voucher's charges, the charge contests' ranks and join awards.
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  for (const Value& act : samples.Items()) {
    const int id = act["act_id"].AsInt();
    const Value& config = act["record"]["config"];
    const std::string where = Format("act %d", id);
    if (id == 66) {
      for (const auto& member : config["charge"].Members()) charged.emplace_back(where, std::stoll(member.key));
    }
    if (id == 34) {
      for (const Value& egg : config["egg_award"].Items()) charged.emplace_back(where + " egg", egg["money"].AsInt64());
    }
    if (id == 11 || id == 17 || id == 18) {
      for (const Value& rank : config["rankings"].Items())
        charged.emplace_back(where + " rank", rank["count"].AsInt64());
      const Value& join = config["join_award"];
      if (!join.IsArray()) charged.emplace_back(where + " join", join["count"].AsInt64());
      for (const Value& tier : join.Items()) charged.emplace_back(where + " join", tier["count"].AsInt64());
    }
  }
  EXPECT_GE(charged.size(), 60u);
  for (const auto& [where, gold] : charged) EXPECT_TRUE(gold == 1 || gold % rate == 0) << where << ": " << gold;
}

// The money kinds of a price or of awards: a record with a type, a list of them, or a list of such lists.
void CollectKinds(const Value& value, std::set<int>& kinds) {
  if (value.IsObject() && value["type"].AsInt() != 0) kinds.insert(value["type"].AsInt());
  for (const Value& item : value.Items()) CollectKinds(item, kinds);
}

void CollectPaidBack(const Value& value, const std::string& where, std::vector<std::string>& found) {
  if (value.IsObject()) {
    std::set<int> paid, given;
    for (const char* key : {"money", "consume", "consumes"}) CollectKinds(value[key], paid);
    // A store's price names its currency by the store's own numbers: diamonds, bound diamonds, gold, bound gold.
    static const std::map<int, int> kAwardOfCurrency{{3, 15}, {2, 7}, {1, 6}, {0, 5}, {10, 62}};
    if (value.Has("money_type") && value.Has("money_value") && kAwardOfCurrency.contains(value["money_type"].AsInt()))
      paid.insert(kAwardOfCurrency.at(value["money_type"].AsInt()));
    for (const char* key : {"award", "awards"}) CollectKinds(value[key], given);
    for (const int kind : paid) {
      if (given.contains(kind)) found.push_back(Format("%s: pays money %d and gives it back", where, kind));
    }
  }
  for (const Value& item : value.Items()) CollectPaidBack(item, where, found);
  for (const auto& member : value.Members()) CollectPaidBack(member.value, where, found);
}

TEST(Offers, NoneGivesBackTheMoneyItCostsAndAFestivalTakesItsOwnItems) {
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  ASSERT_GE(samples.Items().size(), 50u);
  std::vector<std::string> found;
  for (const Value& act : samples.Items())
    CollectPaidBack(act["record"], Format("act %d", act["act_id"].AsInt()), found);
  EXPECT_THAT(found, testing::IsEmpty());

  const Value names = Read(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "generated" / "config" /
                           "client" / "item_lang.json");
  ASSERT_FALSE(names.Members().empty());
  // An exchange of points marks its price with the points' own icon, never with an item that it gives.
  for (const Value& act : samples.Items()) {
    for (const Value& row : act["record"]["config"].Items()) {
      if (!row.Has("item_id") || !row.Has("cost")) continue;
      EXPECT_THAT(names[Format("n%d", row["item_id"].AsInt())].AsString(), testing::HasSubstr("积分"))
          << "act " << act["act_id"].AsInt() << " prices in item " << row["item_id"].AsInt();
    }
  }
  // The score that a page's tasks earn and its draws spend shows as the score's own token, never as a prize.
  for (const Value& act : samples.Items()) {
    const Value& config = act["record"]["config"];
    for (const char* key : {"item", "show_id", "item_icon"}) {
      if (!config.IsObject() || !config[key].IsNumber() || (!config.Has("tasks") && !config.Has("draw_cost"))) continue;
      EXPECT_THAT(names[Format("n%d", config[key].AsInt())].AsString(), testing::HasSubstr("积分"))
          << "act " << act["act_id"].AsInt() << " shows its score as item " << config[key].AsInt();
    }
  }
  for (const Value& act : samples.Items()) {
    const std::string desc = act["record"]["act_desc"].AsString();
    if (desc.find("节日道具") == std::string::npos) continue;
    std::set<int> items;
    std::function<void(const Value&, bool)> walk = [&](const Value& value, bool in_cost) {
      if (in_cost && value.IsObject() && value.Has("count")) {
        EXPECT_EQ(value["type"].AsInt(), 0) << "act " << act["act_id"].AsInt() << " takes money as a festival item";
        if (value["type"].AsInt() == 0) items.insert(value["id"].AsInt());
      }
      for (const Value& item : value.Items()) walk(item, in_cost);
      for (const auto& member : value.Members()) walk(member.value, in_cost || member.key == "consume");
    };
    walk(act["record"]["config"], false);
    EXPECT_FALSE(items.empty()) << "act " << act["act_id"].AsInt();
    for (const int id : items) {
      EXPECT_THAT(names[Format("n%d", id)].AsString(), testing::HasSubstr("节日"))
          << "act " << act["act_id"].AsInt() << " item " << id;
    }
  }
}

// The award lists that pay out whole, found under keys that name awards or rewards. The lists of which one entry is
// drawn are left out: a wheel's slots (an activity's `config.award` and `award_1`), an egg's prizes, a pool's picks.
void CollectPaidLists(const Value& value, const std::string& where, const std::string& key, bool drawn,
                      std::vector<std::string>& found, int& lists) {
  static const std::set<std::string> kDrawn{"egg_award", "supereggaward", "award_pool", "award_1", "awardPood"};
  drawn = drawn || kDrawn.contains(key);
  if (value.IsArray() && !drawn && !value.Items().empty() &&
      (key.find("award") != std::string::npos || key.find("Award") != std::string::npos ||
       key.find("reward") != std::string::npos || key.find("Reward") != std::string::npos)) {
    std::map<std::string, int> named;
    bool rows = true;
    for (const Value& row : value.Items()) {
      rows = rows && row.IsObject() && row.Has("id") && row.Has("count");
      // Rows meant for one sex or one class are alternatives, not a list paid out together.
      if (rows && !row.Has("sex") && !row.Has("prof"))
        ++named[Format("%d/%d", row["type"].AsInt(), row["id"].AsInt())];
    }
    if (rows) {
      ++lists;
      for (const auto& [item, times] : named) {
        if (times > 1) found.push_back(Format("%s %s: names %s %d times", where, key, item, times));
      }
    }
  }
  for (const Value& item : value.Items()) CollectPaidLists(item, where, key, drawn, found, lists);
  for (const auto& member : value.Members()) CollectPaidLists(member.value, where, member.key, drawn, found, lists);
}

// A tier, a gift or a box pays each item in one cell: no list that pays out whole names one item twice, as two lists
// joined would, showing two cells of one item side by side.
TEST(Offers, NoAwardListNamesOneItemTwice) {
  std::vector<std::string> found;
  int lists = 0;
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  for (const Value& act : samples.Items()) {
    const std::string where = Format("act %d", act["act_id"].AsInt());
    const Value& config = act["record"]["config"];
    // A wheel's slots are its config's own award list.
    for (const auto& member : config.Members())
      CollectPaidLists(member.value, where, member.key, member.key == "award", found, lists);
    for (const Value& item : config.Items()) CollectPaidLists(item, where, "config", false, found, lists);
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ServerFolder())) {
    if (entry.path().extension() != ".json" || entry.path().filename() == "ActivitySamples.json") continue;
    CollectPaidLists(Read(entry.path()), entry.path().filename(), "", false, found, lists);
  }
  EXPECT_GE(lists, 300);
  EXPECT_THAT(found, testing::IsEmpty());
}

// The pages whose daily charge has three tiers ask the same three amounts of a day: 3, 15 and 30元.
TEST(ChargeRates, EveryThreeTierDailyChargeAsksTheSameAmounts) {
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  std::map<int, std::vector<int64_t>> tiers;
  for (const Value& act : samples.Items()) {
    const int id = act["act_id"].AsInt();
    const Value& config = act["record"]["config"];
    const Value& daily = id == 16 ? config["everyday"] : config;
    if (id != 16 && id != 73) continue;
    for (const Value& tier : daily.Items()) tiers[id].push_back(tier["paymoney"].AsInt64());
  }
  const std::vector<int64_t> amounts{600, 3000, 6000};
  EXPECT_EQ(tiers[16], amounts) << "超值充值";
  EXPECT_EQ(tiers[73], amounts) << "三档充值";
}

// The good that a row sells alone: one item award, as {id, count}.
std::optional<std::pair<int, int64_t>> GoodOf(const Value& row) {
  for (const char* key : {"award", "awards"}) {
    const Value& award = row[key];
    const Value* only = award.IsArray() && award.Items().size() == 1 ? &award[0] : award.IsObject() ? &award : nullptr;
    if (only && only->IsObject() && only->Has("id") && (*only)["type"].AsInt() == 0)
      return std::pair((*only)["id"].AsInt(), (*only)["count"].AsInt64(1));
  }
  return std::nullopt;
}

// The original prices that rows give their goods: written beside the price, or the price over a discount in tenths.
void CollectOriginals(const Value& value, const std::string& where,
                      std::map<std::pair<int, int64_t>, std::map<int64_t, std::string>>& originals) {
  if (value.IsObject()) {
    if (const auto good = GoodOf(value)) {
      for (const char* key : {"money_old", "original_price", "src_price"}) {
        if (value.Has(key)) originals[*good].emplace(value[key].AsInt64(), where + " " + key);
      }
      const int64_t discount = value["discount"].AsInt64();
      if (value["money"].IsNumber() && discount > 0 && discount < 10)
        originals[*good].emplace(value["money"].AsInt64() * 10 / discount, where + " discount");
    }
    if (value.Has("item") && value.Has("yuan_jia"))
      originals[{value["item"].AsInt(), 1}].emplace(value["yuan_jia"].AsInt64(), where + " yuan_jia");
  }
  for (const Value& item : value.Items()) CollectOriginals(item, where, originals);
  for (const auto& member : value.Members()) CollectOriginals(member.value, where, originals);
}

// What a row of an activity's shop asks for its good, in the row's currency.
struct Asked {
  int64_t price;
  int currency;
  std::string where;
};

void CollectAsked(const Value& value, const std::string& where, std::map<std::pair<int, int64_t>, std::vector<Asked>>& out,
                  std::map<std::pair<std::pair<int, int64_t>, int>, std::map<int64_t, std::string>>& originals) {
  if (value.IsObject() && value.Has("money_type")) {
    if (const auto good = GoodOf(value)) {
      const int currency = value["money_type"].AsInt();
      for (const char* key : {"money", "money_value"}) {
        if (value[key].IsNumber()) out[*good].push_back({value[key].AsInt64(), currency, where});
      }
      for (const char* key : {"money_old", "original_price", "src_price"}) {
        if (value.Has(key)) originals[{*good, currency}].emplace(value[key].AsInt64(), where + " " + key);
      }
      const int64_t discount = value["discount"].AsInt64();
      if (value["money"].IsNumber() && discount > 0 && discount < 10)
        originals[{*good, currency}].emplace(value["money"].AsInt64() * 10 / discount, where + " discount");
    }
  }
  for (const Value& item : value.Items()) CollectAsked(item, where, out, originals);
  for (const auto& member : value.Members()) CollectAsked(member.value, where, out, originals);
}

// A good has one original price wherever it is sold, and one price in any one shop. No shop asks more for it than
// its original price in the same currency, which another shop writes beside its own: the player would pay more at
// one counter than the list price that the next one crosses out.
TEST(Offers, EveryGoodHasOneOriginalPriceAndOnePriceInAShop) {
  std::map<std::pair<int, int64_t>, std::map<int64_t, std::string>> originals;
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  for (const Value& act : samples.Items()) CollectOriginals(act, Format("act %d", act["act_id"].AsInt()), originals);
  int shops = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ServerFolder() / "store" / "ShangPu")) {
    const Value shop = Read(entry.path());
    CollectOriginals(shop, entry.path().filename(), originals);
    ++shops;
    std::map<int, std::set<std::string>> prices;
    for (const Value& page : shop.Items()) {
      for (const Value& row : page["items"].Items()) prices[row["item"].AsInt()].insert(row["price"].ToJson());
    }
    for (const auto& [item, shown] : prices) EXPECT_EQ(shown.size(), 1u) << entry.path().filename() << " item " << item;
  }
  EXPECT_GE(shops, 9);
  EXPECT_GE(originals.size(), 20u);
  for (const auto& [good, prices] : originals) {
    std::string seen;
    for (const auto& [price, where] : prices) seen += Format(" %d (%s)", price, where);
    EXPECT_EQ(prices.size(), 1u) << "item " << good.first << " x" << good.second << ":" << seen;
  }
  std::map<std::pair<int, int64_t>, std::vector<Asked>> asked;
  std::map<std::pair<std::pair<int, int64_t>, int>, std::map<int64_t, std::string>> listed;
  for (const Value& act : samples.Items()) CollectAsked(act, Format("act %d", act["act_id"].AsInt()), asked, listed);
  int compared = 0;
  for (const auto& [good, rows] : asked) {
    for (const Asked& row : rows) {
      const auto list = listed.find({good, row.currency});
      if (list == listed.end()) continue;
      for (const auto& [original, where] : list->second) {
        ++compared;
        EXPECT_LE(row.price, original) << row.where << " asks " << row.price << " for item " << good.first << " x"
                                       << good.second << ", whose original price is " << original << " (" << where << ")";
      }
    }
  }
  EXPECT_GE(compared, 20);
}

// The rush purchase's rows that ask a VIP level say so: the page names a row's level after its mark, and a caption or
// a description of 贵族 would name the noble rank, which a role of VIP 7 and 贵族2 reads as barring a row of VIP 5.
TEST(Offers, TheRushPurchasesRowsForAVipLevelSpeakOfVip) {
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  int vip_rows = 0;
  for (const Value& act : samples.Items()) {
    if (act["act_id"].AsInt() != 67) continue;
    EXPECT_THAT(act["record"]["act_desc"].AsString(), testing::Not(testing::HasSubstr("贵族")));
    for (const Value& day : act["record"]["config"]["items"].Items()) {
      for (const Value& row : day.Items()) {
        if (row["viptype"].AsInt() <= 0) continue;
        ++vip_rows;
        EXPECT_THAT(row["str"].AsString(), testing::Not(testing::HasSubstr("贵族"))) << "VIP " << row["viptype"].AsInt();
      }
    }
  }
  EXPECT_GE(vip_rows, 5);
}

// The growth competitions each count a growth of their own, a wing's stage, the stones' levels, the office, a slot of
// the god furnace, the power of the warm-blood pieces or the war pet's stage, and pay tiers of their own in it: no two
// share one list of tiers, limits and rewards, and each pays something of the growth that it counts. None asks for a
// charge, so none pays much in diamonds.
TEST(Offers, EveryGrowthCompetitionPaysTiersOfItsOwn) {
  // Each with a reward that feeds what it counts: an item, or a currency by its award type.
  const std::map<int, std::pair<int, int>> kOwnReward = {
      {5, {0, 3477}}, {41, {0, 6583}}, {75, {0, 507}}, {2, {30, 0}}, {40, {35, 0}}, {70, {0, 7607}}, {98, {0, 7520}}};
  constexpr int kDiamonds = 15;
  std::map<std::string, int> lists;  // the tiers and rewards of a competition, and the competition
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  for (const Value& act : samples.Items()) {
    const int id = act["act_id"].AsInt();
    const auto own = kOwnReward.find(id);
    if (own == kOwnReward.end()) continue;
    const Value& config = act["record"]["config"];
    ASSERT_GE(config["std_awards"].Items().size(), 3u) << "act " << id;
    const auto [first, fresh] = lists.emplace(config["std_awards"].ToJson(), id);
    EXPECT_TRUE(fresh) << "act " << id << " pays the tiers of act " << first->second;
    int64_t last = 0;
    for (const Value& tier : config["std_awards"].Items()) {
      EXPECT_GT(tier["value"].AsInt64(), last) << "act " << id << ": each tier asks for more";
      last = tier["value"].AsInt64();
      bool feeds = false;
      for (const Value& award : tier["awards"].Items()) {
        feeds |= std::pair(award["type"].AsInt(), award["id"].AsInt()) == own->second;
        if (award["type"].AsInt() == kDiamonds) {
          EXPECT_LE(award["count"].AsInt64(), 400) << "act " << id;
        }
      }
      EXPECT_TRUE(feeds) << "act " << id << " tier " << last << " pays nothing of its growth";
    }
  }
  EXPECT_EQ(lists.size(), kOwnReward.size());
}

// The rankings, of a day's charge or spending, of a span's charge or spending, with a lavish first place or five
// alike, each rank by amounts of their own and pay rewards of their own: no two share the list of their places'
// amounts, the list of their places' rewards, or their join award.
TEST(Offers, EveryRankingRanksAndPaysByAListOfItsOwn) {
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  std::map<std::string, int> amounts, rewards, joins;  // a list, and the ranking that shows it
  for (const Value& act : samples.Items()) {
    const int id = act["act_id"].AsInt();
    const Value& config = act["record"]["config"];
    if (!config.IsObject() || !config.Has("rankings")) continue;
    std::string counts, awards;
    for (const Value& place : config["rankings"].Items()) {
      counts += place["count"].ToJson() + " ";
      awards += place["award"].ToJson() + " ";
    }
    const auto check = [id](std::map<std::string, int>& seen, const std::string& list, const char* what) {
      const auto [first, fresh] = seen.emplace(list, id);
      EXPECT_TRUE(fresh) << "act " << id << " has the " << what << " of act " << first->second << ": " << list;
    };
    // A ranking whose places ask no amount (placed by score alone) shares nothing by that.
    if (config["rankings"][0].Has("count")) check(amounts, counts, "places' amounts");
    check(rewards, awards, "places' rewards");
    if (config.Has("join_award")) check(joins, config["join_award"].ToJson(), "join award");
  }
  EXPECT_GE(rewards.size(), 9u);
}

// The tiers that pay a list of rewards for an amount of gold charged or consumed, with no count of days beside it:
// their reward lists, keyed by whether the activity counts what is charged or what is consumed, with the amounts
// asked for each and where. A ranking's places are not prices, but its join awards are.
void CollectPricedRewards(const Value& value, const std::string& counted, const std::string& where,
                          std::map<std::pair<std::string, std::string>, std::map<int64_t, std::string>>& out) {
  if (value.IsObject() && !value.Has("money_type")) {
    for (const char* key : {"award", "awards"}) {
      const Value& rewards = value[key];
      if (!rewards.IsArray() || rewards.Items().empty()) continue;
      if (std::ranges::any_of(std::initializer_list<const char*>{"payday", "keepday", "adddays", "day"},
                              [&value](const char* days) { return value.Has(days); }))
        continue;
      for (const char* amount : {"money", "numbers", "paymoney", "paycount", "pay", "count"}) {
        if (!value[amount].IsNumber()) continue;
        out[{counted, rewards.ToJson()}].emplace(value[amount].AsInt64(), where);
        break;
      }
    }
  }
  for (const Value& item : value.Items()) CollectPricedRewards(item, counted, where, out);
  for (const auto& member : value.Members()) {
    if (member.key != "rankings") CollectPricedRewards(member.value, counted, where, out);
  }
}

// The activities of the samples run in one world at once: none pays a list of rewards for one amount of gold charged
// or consumed that another pays for another amount, or one reward would read two prices on two pages that count the
// same gold.
TEST(Offers, NoRewardListIsPaidForTwoAmountsOfOneGold) {
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  std::map<std::pair<std::string, std::string>, std::map<int64_t, std::string>> priced;
  for (const Value& act : samples.Items()) {
    const std::string desc = act["record"]["act_desc"].AsString();
    const std::string counted = desc.find("消费") != std::string::npos   ? "consumed"
                                : desc.find("充值") != std::string::npos ? "charged"
                                                                          : "";
    if (!counted.empty())
      CollectPricedRewards(act["record"]["config"], counted, Format("act %d", act["act_id"].AsInt()), priced);
  }
  EXPECT_GE(priced.size(), 40u);
  for (const auto& [rewards, amounts] : priced) {
    std::string seen;
    for (const auto& [amount, where] : amounts) seen += Format(" %d (%s)", amount, where);
    EXPECT_EQ(amounts.size(), 1u) << rewards.second << " for gold " << rewards.first << ":" << seen;
  }
}

// A rebate wheel gives back, for each step of diamonds consumed, the rate that its slot names: a slot's reward is that
// rate of the step, and no rate is above the whole step, so that no draw returns more than it gave back for.
void CollectRebateWheels(const Value& value, const std::string& where, std::vector<std::pair<std::string, const Value*>>& out) {
  for (const Value& item : value.Items()) CollectRebateWheels(item, where, out);
  for (const auto& member : value.Members()) {
    if (member.key == "rateconfig") out.emplace_back(where, &value);
    else CollectRebateWheels(member.value, where, out);
  }
}

TEST(Offers, EveryRebateWheelsSlotPaysItsRateOfTheStep) {
  std::vector<std::pair<std::string, Value>> tables;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ServerFolder())) {
    if (entry.path().extension() == ".json") tables.emplace_back(entry.path().filename().string(), Read(entry.path()));
  }
  std::vector<std::pair<std::string, const Value*>> wheels;
  for (const auto& [file, table] : tables) CollectRebateWheels(table, file, wheels);
  ASSERT_FALSE(wheels.empty());
  int slots = 0;
  for (const auto& [where, config] : wheels) {
    const int64_t step = (*config)["consumMoney"].AsInt64();
    EXPECT_GT(step, 0) << where;
    for (const char* column : {"non_iso", "ios"}) {
      const Value& rows = (*config)["rateconfig"][column];
      EXPECT_FALSE(rows.Items().empty()) << where << " " << column;
      for (const Value& row : rows.Items()) {
        ++slots;
        const double rate = row["giverate"].AsDouble();
        EXPECT_GT(rate, 0) << where << " " << column;
        EXPECT_LE(rate, 1.0) << where << " " << column << ": a rebate above the step";
        EXPECT_EQ(row["reward"].AsInt64(), std::llround(static_cast<double>(step) * rate))
            << where << " " << column << ": " << row["reward"].AsInt64() << " for " << rate * 100 << "% of " << step;
      }
    }
  }
  EXPECT_GE(slots, 16);
}

// The diamond wheel's window opens over its activity's page, and both draw the one wheel, whose records they share by
// slot: the window's ten slots are the page's first ten, prize for prize, every share of the jackpot among them, and the
// page's last two show items of the ten, so that neither shows an item that the other lacks.
TEST(ShippedStandIns, TheGoldTurntablesSlotsAreSlotsOfItsPagesWheel) {
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  const Value* config = nullptr;
  for (const Value& act : samples.Items()) {
    if (act["act_id"].AsInt() == 33) config = &act["record"]["config"];
  }
  ASSERT_NE(config, nullptr);
  // A prize as a slot shows it: its kind, item, count, share and effect.
  const auto prize = [](const Value& award) {
    return std::to_string(award["type"].AsInt()) + "/" + std::to_string(award["id"].AsInt()) + " x" +
           std::to_string(award["count"].AsInt64()) + " " +
           std::to_string(std::lround(award["percent"].AsDouble() * 100)) + "% fx" +
           std::to_string(award["effectId"].AsInt());
  };
  std::vector<std::string> page;
  std::set<int> page_items;
  std::set<std::string> page_shares;
  for (const Value& slot : (*config)["award_pool"].Items()) {
    const Value& shown = slot["awards"][0];
    page.push_back(prize(shown));
    if (shown.Has("percent")) page_shares.insert(prize(shown));
    else page_items.insert(shown["id"].AsInt());
  }
  ASSERT_EQ(page.size(), 12u);
  std::vector<std::string> window;
  std::set<int> window_items;
  std::set<std::string> window_shares;
  for (const Value& slot : (*config)["award_1"].Items()) {
    window.push_back(prize(slot));
    if (slot.Has("percent")) window_shares.insert(prize(slot));
    else window_items.insert(slot["id"].AsInt());
  }
  ASSERT_EQ(window.size(), 10u);
  EXPECT_EQ(window, std::vector(page.begin(), page.begin() + 10)) << "slot i of the window is slot i of the page";
  EXPECT_EQ(window_shares, page_shares);
  EXPECT_EQ(page_shares.size(), 4u) << testing::PrintToString(page_shares);
  EXPECT_EQ(window_items, page_items) << "the items that the two wheels show";
}

// The escort window names the four grades of cart as the carts that walk the world are named.
TEST(WorldNames, TheEscortWindowsCartsAreTheWorldsCarts) {
  const Value monsters = Read(ServerFolder() / "monster" / "StdMonster.json");
  std::ifstream in(ServerFolder() / ".." / ".." / ".." / "ui" / "escort_ui_cfg.json");
  const std::string layout{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(layout.empty());
  for (int cart = 201; cart <= 204; ++cart) {
    const std::string name = monsters[std::to_string(cart)]["name"].AsString();
    ASSERT_FALSE(name.empty()) << cart;
    EXPECT_NE(layout.find("\"txt\": \"" + name + "\""), std::string::npos) << name;
  }
}

// The appraisal's description names the money that stands in for short materials as the page's line under it does.
TEST(WorldNames, TheAppraisalsDescriptionNamesTheMoneyOfItsPagesLine) {
  const std::string line = Language::ActivityBrilliant::TaskPages::GoldTip;
  const std::string money = line.substr(line.find("%s") + 2, line.find("代替") - line.find("%s") - 2);
  ASSERT_EQ(money, "元宝");
  const Value samples = Read(ServerFolder() / "activity" / "ActivitySamples.json");
  int appraisals = 0;
  for (const Value& act : samples.Items()) {
    if (act["act_id"].AsInt() != 1) continue;
    ++appraisals;
    const std::string description = act["record"]["act_desc"].AsString();
    EXPECT_NE(description.find("用" + money + "代替"), std::string::npos) << description;
  }
  EXPECT_EQ(appraisals, 1);
}

}  // namespace
}  // namespace tavo
