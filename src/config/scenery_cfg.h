// What stands in a scene without fighting: decorations, things to gather, and the guild's bonfire.
#pragma once

#include "config/table.h"

namespace tavo {

// A number that may be written as a text. Anything else reads as nothing, and the row's user says so.
struct LooseNumber {
  std::optional<double> value;
  void Read(TableReader& r);
};

struct DecorationConfig {
  LooseNumber id;  // Of its animation; above 10000, of its particle file.
  std::string name;
  LooseNumber scale;
  int effect_id = 0;  // An effect to play in place of the animation.

  void Fields(TableReader& r) { r("id", id)("name", name).Opt("scale", scale).Opt("effect_id", effect_id); }
};
// By the `id` of a SceneDecoration.
inline constexpr ClientTable<std::map<int, DecorationConfig>> kDecorationTable{"decoration"};

struct GatherConfig {
  std::string show_name;
  LooseNumber resid;
  float scale = 1;
  int visual = 1;  // 0: it is not seen, but can still be tapped.
  int shine = 0;

  void Fields(TableReader& r) {
    r("show_name", show_name)("resid", resid).Opt("scale", scale).Opt("visual", visual).Opt("shine", shine);
  }
};
struct GatherTable {
  std::map<int, GatherConfig> gather_list;
  void Fields(TableReader& r) { r("gather_list", gather_list); }
};
inline constexpr AutoTable<GatherTable> kGatherTable{"gather_auto"};

struct BonfireConfig {
  int gathar_id = 0;
  int timereward_range = 0;
  void Fields(TableReader& r) { r("gathar_id", gathar_id)("timereward_range", timereward_range); }
};
struct BonfireTable {
  std::array<BonfireConfig, 1> other_cfg;
  void Fields(TableReader& r) { r("other_cfg", other_cfg); }
};
inline constexpr AutoTable<BonfireTable> kBonfireTable{"guildbonfire_auto"};

}  // namespace tavo
