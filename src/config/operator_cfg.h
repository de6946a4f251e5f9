// What the operator fills in: each channel's contact lines and update notes, the timed news and the price lists.
#pragma once

#include "config/table.h"

namespace tavo {

struct AgentAdaptAuto {
  struct Row {
    std::string spid;
    std::string game_name;
    std::string contect;    // The players' group.
    std::string contect_2;  // Customer service.
    std::string spec_contect;
    std::string spec_contect_2;
    std::string spec_id;  // The servers that use the spec_ lines, joined by "#".
    void Fields(TableReader& r) {
      r("spid", spid)("game_name", game_name)("contect", contect)("contect_2", contect_2);
      r("spec_contect", spec_contect)("spec_contect_2", spec_contect_2)("spec_id", spec_id);
    }
  };

  std::vector<Row> agent_adapt;
  void Fields(TableReader& r) { r("agent_adapt", agent_adapt); }
};
inline constexpr AutoTable<AgentAdaptAuto> kAgentAdaptAuto{"agent_adapt_auto"};

struct UpdateNoticeAuto {
  struct Notice {
    std::string plat_id;  // The channel code.
    std::string explain;  // Lines of <font> elements.
    void Fields(TableReader& r) { r("plat_id", plat_id)("explain", explain); }
  };

  std::vector<Notice> notice;
  void Fields(TableReader& r) { r("notice", notice); }
};
inline constexpr AutoTable<UpdateNoticeAuto> kUpdateNoticeAuto{"updatenotice_auto"};

// A text that rolls across the screen at fixed times of the day.
struct TimedNews {
  int show_id = 0;
  std::string content;
  int open_day = 0;  // From this open-server day to close_day; 0 for every week_day, and to close_day too.
  int close_day = 0;
  int week_day = 0;        // 0 is Sunday.
  std::vector<int> times;  // Seconds after midnight; a file has "time1": "8:00", "time2": ...; bad ones left out.

  void Fields(TableReader& r);
};
struct ShowNewsAuto {
  std::vector<TimedNews> show_cfg;

  // The rows whose open_day to close_day holds the open-server day, in table order.
  std::vector<const TimedNews*> GetCfgBySeverOpenday(int day) const;
  // The rows of a weekday (0 is Sunday) that have no open_day, in table order.
  std::vector<const TimedNews*> GetCfgByWeeks(int weekday) const;
  void Fields(TableReader& r) { r("show_cfg", show_cfg); }
};
inline constexpr AutoTable<ShowNewsAuto> kShowNewsAuto{"show_news_auto"};

struct PricePoint {
  int id = 0;
  int money = 0;
  int64_t gold = 0;  // What it buys: gold or red diamonds.

  void Fields(TableReader& r) { r("id", id)("money", money)("gold", gold); }
};
struct PriceList {
  std::vector<PricePoint> recharge_list;

  void Fields(TableReader& r) { r("recharge_list", recharge_list); }
};
inline constexpr AutoTable<PriceList> kRechargeAuto{"recharge_auto"};
inline constexpr AutoTable<PriceList> kRechargeAppStoreAuto{"rechargeappstore_auto"};
inline constexpr AutoTable<PriceList> kRedDiamondAuto{"red_diamond_auto"};
inline constexpr AutoTable<PriceList> kRedDiamondAppStoreAuto{"red_diamondappstore_auto"};

// An iPhone or iPad takes the app store's prices, unless the init query's switch says 1 (never) or 2 (always).
const Table<PriceList>& RechargePriceTable(bool is_ios, int is_enforce_cfg);
const Table<PriceList>& RedDiamondPriceTable(bool is_ios);

}  // namespace tavo
