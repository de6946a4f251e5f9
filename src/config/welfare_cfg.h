// The welfare tables: the daily sign-in and its chests, the online-time rewards, resource retrieval, the seven-day
// login, the welfare turntable, the gift treasure, the charge red envelopes, the mystery gift bag, the out-of-print
// packs and the financing plan's VIP need.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// --- The daily sign-in

struct SignInDayRow {
  std::vector<Award> reward;  // the first is the day's prize
  int mult = 0;
  int sviplv = 0;
  void Fields(TableReader& r) { r.Opt("reward", reward).Opt("mult", mult).Opt("sviplv", sviplv); }
};

struct SignInChest {
  int days = 0;               // signed days needed
  std::vector<Award> reward;  // {id, count}
  void Fields(TableReader& r) { r.Opt("days", days).Opt("reward", reward); }
};

struct EveryDayCheckTable {
  std::map<int, SignInDayRow> rewardList;  // by day of the cycle
  std::vector<Consume> supplementConsume;  // the first is the price of finding a day back
  std::vector<SignInChest> AccumulatedDaysAward;
  void Fields(TableReader& r) {
    r.Opt("rewardList", rewardList).Opt("supplementConsume", supplementConsume);
    r.Opt("AccumulatedDaysAward", AccumulatedDaysAward);
  }
};
inline constexpr ServerTable<EveryDayCheckTable> EveryDayCheck{"welfare/EveryDayCheck"};

// --- The online time

struct OnlineTimeRow {
  int64_t online = 0;  // seconds needed
  std::vector<Award> awards;
  void Fields(TableReader& r) { r.Opt("online", online).Opt("awards", awards); }
};
// Counted on the day's online time.
inline constexpr ServerTable<std::vector<OnlineTimeRow>> OnlineTimeAward{"welfare/OnlineTimeAward"};
// Counted on the accumulated online time; the thousand-card window shows them.
inline constexpr ServerTable<std::vector<OnlineTimeRow>> OnlineTimeOnceAward{"welfare/OnlineTimeOnceAward"};

// --- Resource retrieval

struct FindResourceTask {
  std::string taskname;
  std::vector<Consume> ybconsumes;  // the first: coins for one retrieval
  std::vector<Consume> zsconsumes;  // the first: gold for one retrieval
  void Fields(TableReader& r) {
    r.Opt("taskname", taskname).Opt("ybconsumes", ybconsumes).Opt("zsconsumes", zsconsumes);
  }
};

struct FindResourceTable {
  std::map<int, FindResourceTask> taskcfg;  // by task id
  void Fields(TableReader& r) { r.Opt("taskcfg", taskcfg); }
};
inline constexpr ServerTable<FindResourceTable> FindResourceCfg{"welfare/FindResourceCfg"};

// --- The seven-day login

struct SevenDayRow {
  int id = 0;  // the day
  std::string name;
  std::vector<Award> award;
  int effect_ui = 0;
  int64_t money = 0;
  void Fields(TableReader& r) {
    r.Opt("id", id).Opt("name", name).Opt("award", award).Opt("effect_ui", effect_ui).Opt("money", money);
  }
};
inline constexpr ServerTable<std::vector<SevenDayRow>> SevenDayAwardCfg{"welfare/SevenDayAwardCfg"};

// --- The welfare turntable

struct TurnbelPrize {
  Award award;
  void Fields(TableReader& r) { r.Opt("award", award); }
};

// One task's row: the threshold is `money`, `bosscount` or `score`, whichever the row has.
struct TurnbelTask {
  std::optional<int64_t> money;
  std::optional<int64_t> bosscount;
  std::optional<int64_t> score;
  int64_t maxpoint = 0;
  int64_t points = 0;
  void Fields(TableReader& r) {
    r.Opt("money", money).Opt("bosscount", bosscount).Opt("score", score);
    r.Opt("maxpoint", maxpoint).Opt("points", points);
  }
};

struct WelfareTurnbelTable {
  std::vector<int64_t> points;  // entry k: the score that draw k needs
  std::vector<TurnbelPrize> awards;
  std::optional<TurnbelTask> MoneyPoint, BossPoint, ActPoint;
  void Fields(TableReader& r) {
    r.Opt("points", points).Opt("awards", awards);
    r.Opt("MoneyPoint", MoneyPoint).Opt("BossPoint", BossPoint).Opt("ActPoint", ActPoint);
  }
};
inline constexpr ServerTable<WelfareTurnbelTable> WelfareTable{"welfare/WelfareTable"};

// --- The gift treasure

struct GiftTreasureEntry {
  int indx = 0;
  int openday = 0;
  std::vector<TypedAttr> attrs;
  int effect_id = 0;
  void Fields(TableReader& r) {
    r.Opt("indx", indx).Opt("openday", openday).Opt("attrs", attrs).Opt("effect_id", effect_id);
  }
};

struct KuiZengTable {
  int64_t payMoney = 0;  // recharged gold per draw
  int maxAttrCount = 0;  // 0: no limit
  std::vector<GiftTreasureEntry> attrPool;
  void Fields(TableReader& r) {
    r.Opt("payMoney", payMoney).Opt("maxAttrCount", maxAttrCount).Opt("attrPool", attrPool);
  }
};
inline constexpr ServerTable<KuiZengTable> KuiZengConfig{"welfare/KuiZengConfig"};

// --- The charge red envelopes

struct RedPackTier {
  int64_t needPay = 0;  // gold recharged today; 1 shows no amount to recharge
  void Fields(TableReader& r) { r.Opt("needPay", needPay); }
};

struct PayRedPackTable {
  int64_t firstPayZs = 0;
  double moneyrate = 0;
  std::vector<RedPackTier> moneyAwards;  // tier k at k − 1
  void Fields(TableReader& r) {
    r.Opt("firstPayZs", firstPayZs).Opt("moneyrate", moneyrate).Opt("moneyAwards", moneyAwards);
  }
};
inline constexpr ServerTable<PayRedPackTable> PayRedPackCfg{"welfare/PayRedPackCfg"};

// --- The mystery gift bag

struct MysteryBagRow {
  std::vector<Award> awards;
  std::vector<Consume> consumes;  // the first is the price
  std::optional<int64_t> old_consume_num;
  void Fields(TableReader& r) {
    r.Opt("awards", awards).Opt("consumes", consumes).Opt("old_consume_num", old_consume_num);
  }
};

struct MysteryBagGrade {
  int64_t dayPayYb = 0;
  std::map<int, MysteryBagRow> awardPool;  // by award index
  void Fields(TableReader& r) { r.Opt("dayPayYb", dayPayYb).Opt("awardPool", awardPool); }
};

struct MysteryGiftTable {
  std::map<int, std::map<int, MysteryBagGrade>> openCondition;  // by bag type, then grade
  void Fields(TableReader& r) { r.Opt("openCondition", openCondition); }
};
inline constexpr ServerTable<MysteryGiftTable> mysteriousGiftCfg{"welfare/mysteriousGiftCfg"};

// --- The out-of-print packs

struct OutOfPrintPack {
  std::vector<Award> award;
  std::vector<Consume> consume;  // the first is the price
  int needDiamondLv = 0;
  int effect_id = 1;
  int gift_type = 1;
  std::string name;
  int64_t per = 0;
  void Fields(TableReader& r) {
    r.Opt("award", award).Opt("consume", consume).Opt("needDiamondLv", needDiamondLv).Opt("effect_id", effect_id);
    r.Opt("gift_type", gift_type).Opt("name", name).Opt("per", per);
  }
};

struct JueBanQiangGouTable {
  std::vector<OutOfPrintPack> JBQGAwards;  // pack k at k − 1, at most 32
  void Fields(TableReader& r) { r.Opt("JBQGAwards", JBQGAwards); }
};
inline constexpr ServerTable<JueBanQiangGouTable> JueBanQiangGouConfig{"welfare/JueBanQiangGouConfig"};

// --- The financing plan

struct FinancingTable {
  int vipLevel = 0;
  void Fields(TableReader& r) { r.Opt("vipLevel", vipLevel); }
};
inline constexpr ServerTable<FinancingTable> FinancingCfg{"welfare/FinancingCfg"};

}  // namespace tavo
