// The trial: a ladder of boss floors, numbered from 1, grouped into sections of `floor_count` floors and difficulties
// of `section_count` sections, with the practice earnings that the highest floor cleared sets.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct TrialTable {
  struct Boss {
    int monId = 0;
    int liveTime = 0;  // seconds
    void Fields(TableReader& r) { r.Opt("monId", monId).Opt("liveTime", liveTime); }
  };
  // What the role needs to attempt a floor; 0 for none.
  struct Conditions {
    int level = 0;
    int circle = 0;
    int swinglv = 0;
    void Fields(TableReader& r) { r.Opt("level", level).Opt("circle", circle).Opt("swinglv", swinglv); }
  };
  struct Floor {
    int sceneid = 0;
    int fbId = 0;
    std::optional<Boss> boss;
    Conditions conditions;
    std::vector<Award> awards;    // for clearing it
    std::vector<Award> addwards;  // its extra award; empty on most floors
    std::vector<Award> moneys;    // the first row's count is the practice money a second
    std::vector<Award> gjawards;  // the first three are the practice items
    void Fields(TableReader& r) {
      r.Opt("sceneid", sceneid).Opt("fbId", fbId).Opt("boss", boss).Opt("conditions", conditions);
      r.Opt("awards", awards).Opt("addwards", addwards).Opt("moneys", moneys).Opt("gjawards", gjawards);
    }
  };
  // By noble level from 1.
  struct Noble {
    int gjtime = 0;   // seconds: the practice-time cap
    double rate = 0;  // how much faster the running money total grows, 0.2 for 20 %
    void Fields(TableReader& r) { r.Opt("gjtime", gjtime).Opt("rate", rate); }
  };

  std::vector<Floor> chapters;
  std::vector<Noble> diamondsPlus;
  int floor_count = 1;
  int section_count = 1;

  // Floor n, from 1; null where there is none.
  const Floor* Row(int n) const { return n >= 1 && n <= std::ssize(chapters) ? &chapters[n - 1] : nullptr; }
  // Noble level n, from 1; null where there is none.
  const Noble* NobleRow(int n) const {
    return n >= 1 && n <= std::ssize(diamondsPlus) ? &diamondsPlus[n - 1] : nullptr;
  }
  int Rows() const { return static_cast<int>(chapters.size()); }
  // At least 1, so that a bad table still numbers one floor a section and one section a difficulty.
  int FloorsPerSection() const { return std::max(floor_count, 1); }
  int SectionsPerDifficulty() const { return std::max(section_count, 1); }

  void Fields(TableReader& r) {
    r.Opt("chapters", chapters).Opt("diamondsPlus", diamondsPlus);
    r.Opt("floor_count", floor_count).Opt("section_count", section_count);
  }
};
inline constexpr ServerTable<TrialTable> TrialConfig{"fuben/TrialConfig"};

}  // namespace tavo
