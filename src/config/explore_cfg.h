// The treasure hunt's tables: the extreme page's hunt (draw tiers, currency, opening, full-server stages, personal
// draw-count rewards), the draw page's hunt, the points exchange, the two showcases and the rare treasure's pools.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct HuntTier {
  struct Item {
    int id = 0;  // the treasure map
    void Fields(TableReader& r) { r.Opt("id", id); }
  };
  Item item;
  std::optional<int64_t> count;  // maps a draw of the tier takes
  void Fields(TableReader& r) { r.Opt("item", item).Opt("count", count); }
};

struct HuntOpenLimit {
  std::optional<int> level, serverday, circle;
  void Fields(TableReader& r) { r.Opt("level", level).Opt("serverday", serverday).Opt("circle", circle); }
};

struct HuntStage {
  int64_t dmTimes = 0;
  std::vector<Award> awards;
  void Fields(TableReader& r) { r.Opt("dmTimes", dmTimes).Opt("awards", awards); }
};

// The draw-page hunt and the extreme hunt share these; the extreme one has the rest.
struct DmkjTable {
  // A layer of the rare place, open to roles with enough hunts.
  struct LoongScene {
    int openDmTms = 0;
    void Fields(TableReader& r) { r.Opt("openDmTms", openDmTms); }
  };
  struct LoongTrove {
    std::vector<LoongScene> LoongSceneCfg;
    void Fields(TableReader& r) { r.Opt("LoongSceneCfg", LoongSceneCfg); }
  };
  struct Loong {
    int maxDmTms = 0;
    std::optional<LoongTrove> LoongKingTreasureTroveCfg;
    void Fields(TableReader& r) {
      r.Opt("maxDmTms", maxDmTms).Opt("LoongKingTreasureTroveCfg", LoongKingTreasureTroveCfg);
    }
  };
  std::optional<HuntOpenLimit> openlimit;
  std::vector<HuntTier> Treasure;                       // tiers 1 to 3
  std::optional<Award> moneys;                          // the currency that pays for a missing map, and its price
  int szlvLimitDm = 0;                                  // noble VIP level needed to draw
  int dayMaxDmTms = 0;                                  // the draw page's daily cap
  std::vector<HuntStage> fullSvrAwards;                 // stages 1 to 5
  std::map<int, std::vector<HuntStage>> individualCfg;  // by pool number
  std::optional<Loong> LoongDmCfg;
  void Fields(TableReader& r) {
    r.Opt("openlimit", openlimit).Opt("Treasure", Treasure).Opt("moneys", moneys).Opt("szlvLimitDm", szlvLimitDm);
    r.Opt("dayMaxDmTms", dayMaxDmTms).Opt("fullSvrAwards", fullSvrAwards).Opt("individualCfg", individualCfg);
    r.Opt("LoongDmCfg", LoongDmCfg);
  }
  const HuntTier* Tier(int tier) const {
    return tier >= 1 && tier <= std::ssize(Treasure) ? &Treasure[static_cast<size_t>(tier - 1)] : nullptr;
  }
};
inline constexpr ServerTable<DmkjTable> DmkjConfig{"dmkj/DmkjConfig"};
inline constexpr ServerTable<DmkjTable> NewDmkjCfg{"dmkj/NewDmkjCfg"};

struct ExchangeRow {
  int id = 0;
  std::vector<Award> award;
  int64_t needScore = 0;
  std::vector<Consume> consume;
  std::optional<int> sex;
  std::optional<int> openServerDay;
  std::optional<int> needOpendays;
  void Fields(TableReader& r) {
    r.Opt("id", id).Opt("award", award).Opt("needScore", needScore).Opt("consume", consume).Opt("sex", sex);
    r.Opt("openServerDay", openServerDay).Opt("needOpendays", needOpendays);
  }
};
struct ExchangeGroup {
  int type = 0;
  std::vector<ExchangeRow> ExChangeData;
  void Fields(TableReader& r) { r.Opt("type", type).Opt("ExChangeData", ExChangeData); }
};
// Groups from 1; group 3 is the equipment swap.
inline constexpr ServerTable<std::vector<ExchangeGroup>> TreasureIntegral{"dmkj/TreasureIntegral"};

// A showcase row of the extreme page.
struct DreamRow {
  int openServerDay = 0;
  int prof = 0;
  int showGroup = 0;
  int id = 0;
  int64_t count = 1;
  int bind = 0;
  void Fields(TableReader& r) {
    r.Opt("openServerDay", openServerDay).Opt("prof", prof).Opt("showGroup", showGroup).Opt("id", id);
    r.Opt("count", count).Opt("bind", bind);
  }
};
inline constexpr ServerTable<std::vector<DreamRow>> DreamConfig{"dmkj/DreamConfig"};

// A showcase row of the draw page, in a period of open-server or combined-server days.
struct DreamNewRow {
  std::optional<int> openServerDay;
  std::vector<int> combined_day;  // {first, last}; either may be missing
  std::optional<int> showGroup;
  Award award;
  void Fields(TableReader& r) {
    r.Opt("openServerDay", openServerDay).Opt("combined_day", combined_day).Opt("showGroup", showGroup);
    award.Fields(r);
  }
  std::optional<int> First() const { return combined_day.empty() ? std::nullopt : std::optional(combined_day[0]); }
  std::optional<int> Last() const { return combined_day.size() < 2 ? std::nullopt : std::optional(combined_day[1]); }
};
inline constexpr ServerTable<std::vector<DreamNewRow>> DreamNew{"dmkj/DreamNew"};

// One pool of the rare treasure wheel.
struct RareTreasurePool {
  struct Slot {
    std::vector<Award> awards;  // the first is the slot's prize
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  std::vector<std::vector<Slot>> awardpool;  // list 0 holds the slots
  std::vector<int> show_id;                  // the grand prize by sex
  void Fields(TableReader& r) { r.Opt("awardpool", awardpool).Opt("show_id", show_id); }
  const std::vector<Slot>& Slots() const {
    static const std::vector<Slot> kNone;
    return awardpool.empty() ? kNone : awardpool.front();
  }
};
inline constexpr ServerTable<std::map<int, RareTreasurePool>> LoongDmPool{"dmkj/LoongDmPool/loongdmpool"};

}  // namespace tavo
