// The diamond task chain: its stages, each with small tasks, their targets, ways and rewards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct TaskGoodGiftTable {
  struct SmallTask {
    std::string title;
    std::string desc;                     // The text of the link to where it is done.
    std::optional<std::string> view_def;  // A view's link; else the NPC.
    int npcid = 0;
    int targetTimes = 0;
    std::vector<Award> award;  // The first is shown.
    std::string counts;  // What the server counts: "level", "skills", "office", "npc", "boss"; the client reads none.
    void Fields(TableReader& r) {
      r.Opt("title", title)
          .Opt("counts", counts)
          .Opt("desc", desc)
          .Opt("view_def", view_def)
          .Opt("npcid", npcid)
          .Opt("targetTimes", targetTimes)
          .Opt("award", award);
    }
  };
  struct Stage {
    std::vector<SmallTask> list;
    std::optional<int> ItemEffect;
    void Fields(TableReader& r) { r.Opt("list", list).Opt("ItemEffect", ItemEffect); }
  };
  std::vector<Stage> task;  // From stage 1.
  void Fields(TableReader& r) { r("task", task); }
};
inline constexpr ServerTable<TaskGoodGiftTable> TaskGoodGiftConfig{"task/TaskGoodGiftConfig"};

}  // namespace tavo
