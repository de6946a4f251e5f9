// The activities with windows of their own and the real-money pages: the GM shop (act 37) on its own message pair,
// the charge rebate (act 9) that pays back a share of every single charge, the tower draw (act 64) that climbs a
// level when it draws its row's special prize, and the offers that are paid with real money through the payment road
// with the type "act|cmd": the gift shelf (act 103), the grade ladder (act 104) with its return rewards and the
// privilege pack (act 105).
#include <algorithm>
#include <array>
#include <map>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "base/table_reader.h"
#include "config/award.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_139_gm_shop.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

constexpr int kGmShop = 37;
constexpr int kRebate = 9;
constexpr int kTower = 64;
constexpr int kShelf = 103;
constexpr int kLadder = 104;
constexpr int kPrivilege = 105;
constexpr int kTowerTop = 6;
constexpr int64_t kDay = 86400;

// role.State<WindowPages>()
struct WindowPages {
  std::map<int, int> gm_bought;  // goods → purchases
  int tower_level = 1;
  std::map<int64_t, int> shelf_bought;  // an offer's price → purchases
  uint32_t ladder_sign = 0;             // grade k bought at bit k - 1, its return claimed at bit k + 15
  int ladder_unlocked = 0;              // the grade that purchases have unlocked
  int privilege = 0;
};

// server.State<TowerRecords>()
struct TowerRecords {
  std::string text;  // every role's draws, "name#item#count;"
};

// These pages price 0 in yuanbao and 10 in red diamonds, the rest as the other activities do.
Consume Price(int money_type, int64_t amount) {
  if (money_type == 0) return {.type = tagAwardType::qatYuanbao, .id = 0, .count = amount};
  if (money_type == 10) return {.type = tagAwardType::qatRedDiamonds, .id = 0, .count = amount};
  return ActivityPrice(money_type, amount);
}

const Value& ConfigOf(GameServer& server, int act_id, Value& keep) {
  keep = ActivityConfig(server, act_id)["config"];
  return keep;
}

// --- The GM shop

SCGmShopData GmShopData(Role& role) {
  SCGmShopData data;
  for (const auto& [goods, count] : role.State<WindowPages>().gm_bought) data.shop_data.push_back({goods, count});
  return data;
}

void BuyGmGoods(GameServer& server, Role& role, int goods_id) {
  Value keep;
  const Value& config = ConfigOf(server, kGmShop, keep);
  WindowPages& pages = role.State<WindowPages>();
  const auto refuse = [&role](std::string_view why) {
    Log("[sandbox] the GM shop sells nothing: {}", why);
    role.Send(GmShopData(role));
  };
  if (!ActivityOpen(server, kGmShop)) return refuse("the shop is closed");
  const Value* goods = nullptr;
  int tab = 0;
  const auto& tabs = config["items"].Items();
  for (size_t t = 0; t < tabs.size() && !goods; ++t) {
    for (const Value& row : tabs[t].Items()) {
      if (row["goods_id"].AsInt() == goods_id) {
        goods = &row;
        tab = static_cast<int>(t);
      }
    }
  }
  if (!goods) return refuse("no such goods");
  const int limit = (*goods)["limit"].AsInt();
  if (limit > 0 && pages.gm_bought[goods_id] >= limit) return refuse("the goods are sold out");
  const Value& day_limit = config["lv_limit"][static_cast<size_t>(tab)];
  const int most = day_limit["count"].AsInt();
  if (most > 0 && role.State<SCChargeInfoData>().day_charge_gold_num < day_limit["open_money"].AsInt64()) {
    int bought = 0;
    for (const Value& row : tabs[static_cast<size_t>(tab)].Items()) bought += pages.gm_bought[row["goods_id"].AsInt()];
    if (bought >= most) return refuse("the tab's limit of the day is used");
  }
  const Consume price = Price((*goods)["money_type"].AsInt(), (*goods)["money"].AsInt64());
  if (price.count > 0 && !TakeConsumes(role, std::span(&price, 1))) return refuse("not enough money");
  ++pages.gm_bought[goods_id];
  const std::vector<Award> rewards = ActivityAwards((*goods)["rewards"]);
  if (!rewards.empty()) GiveAwards(server, role, std::span(rewards.data(), 1));
  role.Send(GmShopData(role));
}

// --- The charge rebate

double RebateOf(GameServer& server, double pay) {
  Value keep;
  for (const Value& band : ConfigOf(server, kRebate, keep).Items()) {
    const Value& most = band["maxPayMoney"];
    if (band["minPayMoney"].AsDouble() > pay || (!most.IsNull() && pay > most.AsDouble())) continue;
    return pay * band["rebateRate"].AsDouble() / 10000;
  }
  return 0;
}

// The rebate gained over the activity's period: the band's share of every charge of the charge record that the
// period holds.
double RebateOfThePeriod(GameServer& server, Role& role) {
  int64_t total = 0;
  for (const ChargeMade& charge : ChargesOfThePeriod(server, role, kRebate)) {
    total += static_cast<int64_t>(RebateOf(server, static_cast<double>(charge.gold)));
  }
  return static_cast<double>(total);
}

// A charge earns its band's share as it is made, while the activity runs, and the share goes into the purse then. A
// charge of the period made before the activity was opened here, today's as an earlier day's, was paid at its charge,
// with the gold that the role had and spent then: a look at the page pays nothing. Whether anything was paid.
bool PayTheChargesRebate(GameServer& server, Role& role) {
  if (!ActivityOpen(server, kRebate)) return false;
  const std::vector<ChargeMade>& charges = role.State<RoleCharges>().charges;
  const std::vector<ChargeMade> of_the_period = ChargesOfThePeriod(server, role, kRebate);
  if (charges.empty() || of_the_period.empty()) return false;
  const ChargeMade& made = charges.back();
  if (of_the_period.back().time != made.time || of_the_period.back().gold != made.gold) return false;
  const auto gold = static_cast<int64_t>(RebateOf(server, static_cast<double>(made.gold)));
  if (gold <= 0) return false;
  role.Add(OBJ_ATTR::ACTOR_GOLD, gold);
  return true;
}

// --- The tower draw

void DrawTower(GameServer& server, Role& role, int level) {
  Value keep;
  const Value& config = ConfigOf(server, kTower, keep);
  WindowPages& pages = role.State<WindowPages>();
  if (level != pages.tower_level) {
    Log("[sandbox] the tower draws on level {}, not {}", pages.tower_level, level);
    return SendActivityResult(role, kTower, 1, level);
  }
  const Value& row = config["showList"][static_cast<size_t>(level - 1)];
  const auto& prizes = row.Items();
  if (prizes.empty()) return SendActivityResult(role, kTower, 1, level);
  const Consume price = Price(3, config["money"].AsInt64());
  if (price.count > 0 && !TakeConsumes(role, std::span(&price, 1))) {
    Log("[sandbox] not enough gold for the tower");
    return SendActivityResult(role, kTower, 1, level);
  }
  const Value& prize = prizes[static_cast<size_t>(Random::Int(1, static_cast<int>(prizes.size())) - 1)];
  const std::vector<Award> won = ActivityAwards(Value::Array({prize}));
  GiveAwards(server, role, won);
  if (prize["isspecial"].AsInt() > 0) pages.tower_level = level >= kTowerTop ? 1 : level + 1;
  server.State<TowerRecords>().text +=
      role.name + "#" + std::to_string(prize["id"].AsInt()) + "#" + std::to_string(prize["count"].AsInt64()) + ";";
  SendActivityResult(role, kTower, 0, level);
}

// --- The real-money offers

// The grade that the ladder has reached by date: one a day from its first.
int LadderDay(GameServer& server) {
  const int64_t begun = ActivityConfig(server, kLadder)["beg_time"].AsInt64();
  return static_cast<int>(std::max<int64_t>(server.UnixTime() - begun, 0) / kDay) + 1;
}

int LadderCurrent(GameServer& server, Role& role) {
  Value keep;
  int top = 0;
  for (const Value& grade : ConfigOf(server, kLadder, keep)["grades"].Items())
    top = std::max(top, grade["indx"].AsInt());
  return std::max(std::min(LadderDay(server), top), role.State<WindowPages>().ladder_unlocked);
}

// The grade of a price, or none.
const Value* LadderGradeOf(const Value& config, auto matches) {
  for (const Value& grade : config["grades"].Items()) {
    if (matches(grade)) return &grade;
  }
  for (const auto& [key, grade] : config["grades"].Members()) {
    if (matches(grade)) return &grade;
  }
  return nullptr;
}

void GiveOffer(GameServer& server, Role& role, const RechargeType& type, double amount) {
  if (type.code != kShelf && type.code != kLadder && type.code != kPrivilege) return;
  if (!ActivityOpen(server, type.code)) return Log("[sandbox] the offer of activity {} is closed", type.code);
  Value keep;
  const Value& config = ConfigOf(server, type.code, keep);
  WindowPages& pages = role.State<WindowPages>();
  const auto rmb = static_cast<int64_t>(amount);
  if (type.code == kShelf) {
    const Value* offer = LadderGradeOf(config, [rmb](const Value& row) { return row["rmb"].AsInt64() == rmb; });
    if (!offer) return Log("[sandbox] no gift of {} yuan", rmb);
    int& bought = pages.shelf_bought[rmb];
    if (bought >= (*offer)["maxbuytms"].AsInt()) return Log("[sandbox] the gift of {} yuan is sold out", rmb);
    ++bought;
    GiveAwards(server, role, ActivityAwards((*offer)["awards"]));
  } else if (type.code == kLadder) {
    const int current = LadderCurrent(server, role);
    const Value* grade = LadderGradeOf(config, [current](const Value& row) { return row["indx"].AsInt() == current; });
    if (!grade || (*grade)["rmb"].AsInt64() != rmb) return Log("[sandbox] {} yuan buys no grade on sale", rmb);
    if (current < 1 || current > 16 || (pages.ladder_sign >> (current - 1) & 1)) {
      return Log("[sandbox] the grade {} is bought already", current);
    }
    pages.ladder_sign |= 1u << (current - 1);
    pages.ladder_unlocked = current + 1;
    GiveAwards(server, role, ActivityAwards((*grade)["awards"]));
  } else {
    if (pages.privilege != 0) return Log("[sandbox] the privilege is bought already");
    pages.privilege = 1;
    GiveAwards(server, role, ActivityAwards(config["mail"]["awards"]));
  }
  SendActivityRecord(server, role, type.code);
}

void ClaimLadderReturn(GameServer& server, Role& role, int64_t rmb) {
  Value keep;
  const Value* grade =
      LadderGradeOf(ConfigOf(server, kLadder, keep), [rmb](const Value& row) { return row["rmb"].AsInt64() == rmb; });
  WindowPages& pages = role.State<WindowPages>();
  const int k = grade ? (*grade)["indx"].AsInt() : 0;
  if (k < 1 || k > 16 || !(pages.ladder_sign >> (k - 1) & 1) || (pages.ladder_sign >> (k + 15) & 1)) {
    Log("[sandbox] no return reward of {} yuan to claim", rmb);
    return SendActivityResult(role, kLadder, 1, static_cast<int>(rmb));
  }
  pages.ladder_sign |= 1u << (k + 15);
  const std::vector<Award> back = ActivityAwards((*grade)["retawards"]);
  if (!back.empty()) GiveAwards(server, role, std::span(back.data(), 1));
  SendActivityResult(role, kLadder, 0, static_cast<int>(rmb));
}

// The 32 flags of a word, most significant first.
Value FlagArray(uint32_t word) {
  Value flags = Value::Array();
  for (int bit = 31; bit >= 0; --bit) flags.Push(static_cast<int>((word >> bit) & 1));
  return flags;
}

}  // namespace

// Below: the cross-server activities and the treasure pavilion.
void InstallActCrossPages(GameServer& server);
void InstallActPavilion(GameServer& server);

void InstallActWindowPages(GameServer& server) {
  server.On<CSGmShopReq>([&server](Role& role, const CSGmShopReq& request) {
    if (request.gm_type == 1) return role.Send(GmShopData(role));
    if (request.gm_type == 2) return BuyGmGoods(server, role, request.gm_id);
    Log("[sandbox] no GM shop request of type {}", request.gm_type);
  });
  // The limits are the day's: a new day sells every goods item again.
  OnNewDay(server, [](Role& role) { role.State<WindowPages>().gm_bought.clear(); });
  server.Gm("gmshopbought GOODS COUNT", [](Role& role, const GmArgs& args) {
    std::map<int, int>& bought = role.State<WindowPages>().gm_bought;
    const int goods = static_cast<int>(args.Int(0));
    const int64_t count = std::clamp<int64_t>(args.Int(1), 0, 9999);
    if (count == 0) {
      bought.erase(goods);
    } else {
      bought[goods] = static_cast<int>(count);
    }
    role.Send(GmShopData(role));
  });
  OnCharged(server, [&server](Role& role) {
    if (PayTheChargesRebate(server, role)) SendActivityRecord(server, role, kRebate);
  });
  OnActivityRecord(server, kRebate, [&server](Role& role) {
    return Value::Object({{"charge_fanli", RebateOfThePeriod(server, role)}});
  });

  OnActivityRecord(server, kTower, [&server](Role& role) {
    return Value::Object(
        {{"tower_level", role.State<WindowPages>().tower_level}, {"draw_record", server.State<TowerRecords>().text}});
  });
  OnActivityOperation(server, kTower, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    DrawTower(server, role, request.activity_index);
  });

  OnRecharge(server, [&server](Role& role, const RechargeType& type, double amount) {
    if (type.cmd_id) GiveOffer(server, role, type, amount);
  });
  OnActivityRecord(server, kShelf, [](Role& role) {
    Value bought = Value::Object();
    for (const auto& [rmb, count] : role.State<WindowPages>().shelf_bought) bought.Set(std::to_string(rmb), count);
    return bought;
  });
  OnActivityRecord(server, kLadder, [&server](Role& role) {
    const WindowPages& pages = role.State<WindowPages>();
    return Value::Object({{"all_index", LadderDay(server)},
                          {"mine_index", pages.ladder_unlocked},
                          {"sign", FlagArray(pages.ladder_sign)}});
  });
  OnActivityOperation(server, kLadder, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimLadderReturn(server, role, request.activity_index);
  });
  OnActivityRecord(server, kPrivilege, [](Role& role) {
    return Value::Object({{"sign", role.State<WindowPages>().privilege}});
  });
  InstallActCrossPages(server);
  InstallActPavilion(server);
}

}  // namespace tavo::sandbox

// The cross-server activities: the consumption honour (act 200) ranks every role by its consumption, the main role's
// own from its day's counter and the sandbox's other players by a sample amount of their level; its personal rewards
// are claimed tier by tier. The wheels (acts 201 and 202) turn once and ten times for gold.
namespace tavo::sandbox {
namespace {

constexpr int kHonour = 200;
constexpr int kLuckWheel = 201;
constexpr int kGoldWheel = 202;
constexpr int64_t kSampleGoldPerLevel = 40;

// role.State<CrossPages>()
struct CrossPages {
  uint32_t claimed = 0;  // personal tier k at bit k - 1
};

int64_t ConsumedBy(Role& role) {
  return IsScripted(role) ? role.Get(OBJ_ATTR::CREATURE_LEVEL) * kSampleGoldPerLevel
                          : role.State<SCChargeInfoData>().day_consume_gold_num;
}

Value HonourRecord(GameServer& server, Role& role) {
  std::vector<std::pair<int64_t, std::string>> ranked;
  for (Role* other : server.Roles()) ranked.emplace_back(ConsumedBy(*other), other->name);
  std::ranges::stable_sort(ranked, std::greater<>{}, &std::pair<int64_t, std::string>::first);
  Value list = Value::Array();
  int mine = 0;
  for (size_t i = 0; i < ranked.size(); ++i) {
    list.Push(Value::Array({static_cast<int>(i + 1), ranked[i].second, ranked[i].first}));
    if (ranked[i].second == role.name) mine = static_cast<int>(i + 1);
  }
  return Value::Object({{"rank_list", list},
                        {"mine_rank", mine},
                        {"mine_num", ConsumedBy(role)},
                        {"lingqu_flag", role.State<CrossPages>().claimed}});
}

void ClaimHonour(GameServer& server, Role& role, int level) {
  Value keep;
  const Value& row = ConfigOf(server, kHonour, keep)["join_award"][static_cast<size_t>(std::max(level - 1, 0))];
  uint32_t& claimed = role.State<CrossPages>().claimed;
  if (level < 1 || level > 8 || !row.IsObject() || (claimed >> (level - 1) & 1) ||
      row["count"].AsInt64() > ConsumedBy(role)) {
    Log("[sandbox] the personal reward {} of the honour ranking is not to claim", level);
    return SendActivityResult(role, kHonour, 1, level);
  }
  claimed |= 1u << (level - 1);
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kHonour, 0, level);
}

void TurnWheel(GameServer& server, Role& role, int act_id, int times) {
  Value keep;
  const Value& config = ConfigOf(server, act_id, keep);
  const auto& pool = config["pool"].Items();
  const Consume price = Price(3, config["money"].AsInt64() * times);
  if (pool.empty() || (price.count > 0 && !TakeConsumes(role, std::span(&price, 1)))) {
    Log("[sandbox] the wheel of activity {} does not turn", act_id);
    return SendActivityResult(role, act_id, 1, 0);
  }
  for (int i = 0; i < times; ++i) {
    const Value& prize = pool[static_cast<size_t>(Random::Int(1, static_cast<int>(pool.size())) - 1)];
    GiveAwards(server, role, ActivityAwards(Value::Array({prize})));
  }
  SendActivityResult(role, act_id, 0, 0);
}

}  // namespace

void InstallActCrossPages(GameServer& server) {
  OnActivityRecord(server, kHonour, [&server](Role& role) { return HonourRecord(server, role); });
  OnActivityOperation(server, kHonour, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimHonour(server, role, request.activity_index);
  });
  OnActivityOperation(server, kLuckWheel, [&server](Role& role, const CSSendActivityBrillantReq&) {
    TurnWheel(server, role, kLuckWheel, 1);
  });
  OnActivityOperation(server, kGoldWheel, [&server](Role& role, const CSSendActivityBrillantReq&) {
    TurnWheel(server, role, kGoldWheel, 10);
  });
}

}  // namespace tavo::sandbox

// The treasure pavilion (act 4): a throw of the die, free a few times a day or for gold, moves the role along the
// board and gives the cell it lands on; each floor passed counts, and the step and floor rewards are claimed once
// reached, with a record of each claim for everyone.
namespace tavo::sandbox {
namespace {

constexpr int kPavilion = 4;
constexpr int kCellsAFloor = 16;

// role.State<Pavilion>()
struct Pavilion {
  int step = 0;
  int floor = 0;
  int free_used = 0;
  int64_t curiosity = 0;
  int64_t secret = 0;
  uint32_t step_claimed = 0;
  uint32_t floor_claimed = 0;
  std::array<std::map<int, int>, 2> exchanged;  // by row, for curiosity and secret points
  bool operator==(const Pavilion&) const = default;
};

// server.State<PavilionRecords>(): what everyone has claimed and exchanged, which the role's own record counts in.
struct PavilionRecords {
  static constexpr bool kLog = true;
  // "name#index#kind;", oldest first; the server's players have claimed a reward of each kind before the role comes.
  std::string text = "s1.青锋#1#1;s1.紫烟#1#2;";
  // "name#item#count;", oldest first; they have exchanged the gold bag of the curiosity points and the first row of
  // the secret points, which the server's counts of those rows hold.
  std::string exchanges = "s1.青锋#352#1;s1.紫烟#338#2;";
  std::array<std::map<int, int>, 2> exchanged = {std::map<int, int>{{2, 1}},
                                                 std::map<int, int>{{1, 1}}};  // by every role
  bool operator==(const PavilionRecords&) const = default;
};

// An exchange of points for the item of a row: within the player's and the server's limits (0: none).
void ExchangePoints(GameServer& server, Role& role, int row_index, bool secret) {
  Value keep;
  const Value& row = ConfigOf(
      server, kPavilion,
      keep)[secret ? "secretExchange" : "curiositiesExchange"][static_cast<size_t>(std::max(row_index - 1, 0))];
  Pavilion& pavilion = role.State<Pavilion>();
  PavilionRecords& records = server.State<PavilionRecords>();
  int64_t& points = secret ? pavilion.secret : pavilion.curiosity;
  int& mine = pavilion.exchanged[secret ? 1 : 0][row_index];
  int& all = records.exchanged[secret ? 1 : 0][row_index];
  const int personal = row["personLimit"].AsInt();
  const int system = row["systemLimit"].AsInt();
  if (row_index < 1 || !row.IsObject() || points < row["score"].AsInt64() || (personal > 0 && mine >= personal) ||
      (system > 0 && all >= system)) {
    Log("[sandbox] the pavilion's exchange {} is refused", row_index);
    return SendActivityResult(role, kPavilion, 1, row_index);
  }
  const auto prof = static_cast<size_t>(std::max<int64_t>(role.Get(OBJ_ATTR::ACTOR_PROF) - 1, 0));
  const auto sex = static_cast<size_t>(std::max<int64_t>(role.Get(OBJ_ATTR::ACTOR_SEX), 0));
  const Value& chosen = row["award"][prof][sex];
  const Value& award = chosen.IsTable() ? chosen : row["award"][0][0];
  points -= row["score"].AsInt64();
  ++mine;
  ++all;
  GiveAwards(server, role, ActivityAwards(Value::Array({award})));
  records.exchanges +=
      role.name + "#" + std::to_string(award["id"].AsInt()) + "#" + std::to_string(award["count"].AsInt64()) + ";";
  SendActivityResult(role, kPavilion, 0, row_index);
}

Value Counts(const std::map<int, int>& counts, size_t rows) {
  Value list = Value::Array();
  for (size_t i = 1; i <= rows; ++i) {
    const auto found = counts.find(static_cast<int>(i));
    list.Push(found == counts.end() ? 0 : found->second);
  }
  return list;
}

void Throw(GameServer& server, Role& role, int kind) {
  Value keep;
  const Value& config = ConfigOf(server, kPavilion, keep);
  const auto& cells = config["award"].Items();
  Pavilion& pavilion = role.State<Pavilion>();
  if (cells.empty()) return SendActivityResult(role, kPavilion, 1, kind);
  if (kind == 1) {
    if (pavilion.free_used >= config["everyDayMovePoint"].AsInt()) {
      Log("[sandbox] no free throw is left today");
      return SendActivityResult(role, kPavilion, 1, kind);
    }
    ++pavilion.free_used;
  } else {
    const Consume price = Price(3, config["MoveConsume"].AsInt64());
    if (price.count > 0 && !TakeConsumes(role, std::span(&price, 1))) {
      Log("[sandbox] not enough gold for a throw");
      return SendActivityResult(role, kPavilion, 1, kind);
    }
  }
  const int total = static_cast<int>(cells.size());
  const int from = pavilion.step;
  int to = from + Random::Int(1, 6);
  pavilion.floor += std::max(to - 1, 0) / kCellsAFloor - std::max(from - 1, 0) / kCellsAFloor;
  if (to > total) {
    to -= total;
    ++pavilion.floor;
  }
  pavilion.step = to;
  const Value& cell = cells[static_cast<size_t>(to - 1)];
  const std::string& points = cell["string"].AsString();
  if (points == "curiositiesScore") {
    pavilion.curiosity += cell["count"].AsInt64();
  } else if (points == "secretScore") {
    pavilion.secret += cell["count"].AsInt64();
  } else {
    GiveAwards(server, role, ActivityAwards(Value::Array({cell})));
  }
  SendActivityResult(role, kPavilion, 0, kind);
}

void ClaimPavilion(GameServer& server, Role& role, int index, int kind) {
  Value keep;
  const Value& config = ConfigOf(server, kPavilion, keep);
  Pavilion& pavilion = role.State<Pavilion>();
  const bool steps = kind == 2;
  const Value& row = config[steps ? "speicalpoint" : "totalpiles"][static_cast<size_t>(std::max(index - 1, 0))];
  uint32_t& claimed = steps ? pavilion.step_claimed : pavilion.floor_claimed;
  const int64_t reached = steps ? pavilion.step : pavilion.floor;
  const int64_t goal = row[steps ? "point" : "piles"].AsInt64();
  if (index < 1 || index > 32 || !row.IsObject() || (claimed >> (index - 1) & 1) || reached < goal) {
    Log("[sandbox] the pavilion's reward {} of kind {} is not to claim", index, kind);
    return SendActivityResult(role, kPavilion, 1, index);
  }
  claimed |= 1u << (index - 1);
  GiveAwards(server, role, ActivityAwards(row["award"]));
  server.State<PavilionRecords>().text +=
      role.name + "#" + std::to_string(index) + "#" + std::to_string(steps ? 1 : 2) + ";";
  SendActivityResult(role, kPavilion, 0, index);
}

}  // namespace

void InstallActPavilion(GameServer& server) {
  OnActivityRecord(server, kPavilion, [&server](Role& role) {
    const Pavilion& pavilion = role.State<Pavilion>();
    const PavilionRecords& records = server.State<PavilionRecords>();
    Value keep;
    const Value& config = ConfigOf(server, kPavilion, keep);
    const size_t qz_rows = config["curiositiesExchange"].Items().size();
    const size_t mw_rows = config["secretExchange"].Items().size();
    return Value::Object({{"step_num", pavilion.step},
                          {"qz_mine_lingqu_num_list", Counts(pavilion.exchanged[0], qz_rows)},
                          {"qz_qf_lingqu_num_list", Counts(records.exchanged[0], qz_rows)},
                          {"mw_mine_lingqu_num_list", Counts(pavilion.exchanged[1], mw_rows)},
                          {"mw_qf_lingqu_num_list", Counts(records.exchanged[1], mw_rows)},
                          {"duihuan_record", records.exchanges},
                          {"floor_num", pavilion.floor},
                          {"free_num", pavilion.free_used},
                          {"qz_sorce", pavilion.curiosity},
                          {"mw_sorce", pavilion.secret},
                          {"step_lingqu_sign", pavilion.step_claimed},
                          {"floor_lingqu_sign", pavilion.floor_claimed},
                          {"awrad_record", server.State<PavilionRecords>().text}});
  });
  OnActivityOperation(server, kPavilion, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    if (request.act_tag == 1) return Throw(server, role, request.activity_index);
    if (request.act_tag == 2 || request.act_tag == 3) {
      return ClaimPavilion(server, role, request.activity_index, request.act_tag);
    }
    if (request.act_tag == 4 || request.act_tag == 5) {
      return ExchangePoints(server, role, request.activity_index, request.act_tag == 5);
    }
    Log("[sandbox] the pavilion has no operation {}", request.act_tag);
    SendActivityResult(role, kPavilion, 1, request.activity_index);
  });
  OnNewDay(server, [](Role& role) { role.State<Pavilion>().free_used = 0; });
  // The curiosity and secret points that the role holds.
  server.Gm("pavilion CURIOSITY SECRET", [&server](Role& role, const GmArgs& args) {
    Pavilion& pavilion = role.State<Pavilion>();
    pavilion.curiosity = std::max<int64_t>(args.Int(0), 0);
    pavilion.secret = std::max<int64_t>(args.Int(1), 0);
    SendActivityRecord(server, role, kPavilion);
  });
}

}  // namespace tavo::sandbox
