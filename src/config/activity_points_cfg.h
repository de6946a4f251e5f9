// The daily activity points: what each of the day's tasks scores and how often it counts, and the seven reward tiers
// that the day's score unlocks.
#pragma once

#include <optional>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct ActivityTaskCfg {
  int score = 0;     // Per completion; a task of 0 is neither shown nor counted.
  int daylimit = 0;  // Completions a day that make it done.
  std::optional<int> order;
  void Fields(TableReader& r) { r.Opt("score", score).Opt("daylimit", daylimit).Opt("order", order); }
};

struct ActivityAwardTier {
  int64_t needScore = 0;
  std::vector<Award> award;
  void Fields(TableReader& r) { r("needScore", needScore).Opt("award", award); }
};

struct ActivityAllCfg {
  std::vector<ActivityTaskCfg> tasklist;      // Row i is task i, from 1.
  std::vector<ActivityAwardTier> awardslist;  // Row t is tier t, from 1.
  void Fields(TableReader& r) { r("tasklist", tasklist)("awardslist", awardslist); }
};
inline constexpr ServerTable<ActivityAllCfg> ActivityAllConfig{"activity/ActivityAllConfig"};

}  // namespace tavo
