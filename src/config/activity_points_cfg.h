// The daily activity points: what each of the day's tasks scores and how often it counts, and the seven reward tiers
// that the day's score unlocks.
#pragma once

#include <optional>
#include <string>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct ActivityTaskCfg {
  int score = 0;     // Per completion; a task of 0 is neither shown nor counted.
  int daylimit = 0;  // Completions a day that make it done.
  std::optional<int> order;
  int icon_id = 0;
  int sbjiejing = 0;     // The magic treasure's crystals a completion brings, as the treasure's page shows them.
  std::string desc;      // The title of the button that goes to the task.
  int npcid = 0;         // A quick-teleport point, 0 for none.
  std::string view_def;  // The link that the button opens when there is no point.
  void Fields(TableReader& r) {
    r.Opt("score", score).Opt("daylimit", daylimit).Opt("order", order).Opt("icon_id", icon_id);
    r.Opt("sbjiejing", sbjiejing).Opt("desc", desc).Opt("npcid", npcid).Opt("view_def", view_def);
  }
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
