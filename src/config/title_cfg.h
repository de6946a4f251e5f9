// The titles that a role wears over its head.
#pragma once

#include <map>
#include <set>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

enum class TITLE_TYPE { TEMPORARY = 0, FOREVER = 1, TIME_LIMIT = 2, CUSTOM = 3 };

struct HeadTitleConfig {
  int titleId = 0;
  TITLE_TYPE titleType{};
  std::vector<TypedAttr> staitcAttrs;
  std::optional<std::string> Spid;  // When set, the title exists only on that channel.

  void Fields(TableReader& r) {
    r("titleId", titleId)("titleType", titleType)("staitcAttrs", staitcAttrs)("Spid", Spid);
  }
};
// One file for each title id.
inline constexpr ServerTable<HeadTitleConfig> kHeadTitleTable{"rank/headTitle/headTitle%d"};

// How a title is obtained, by its id.
inline constexpr ClientTable<std::map<int, std::string>> kHeadTitleDesc{"title/headTitleDesc"};

struct TitleUpgradeLevel {
  std::vector<Consume> consumes;
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("attrs", attrs); }
};

// The levels of a title that can be raised; entry n is level n.
struct TitleUpgradeRow {
  int titleId = 0;
  std::vector<TitleUpgradeLevel> levels;
  void Fields(TableReader& r) { r("titleId", titleId).Opt("levels", levels); }
};
inline constexpr ServerTable<std::vector<TitleUpgradeRow>> TitleUpgradeConfig{"rank/TitleUpgradeConfig"};

// A title made for one role.
struct CustomizedTitle {
  std::optional<std::set<std::string>> spid;  // the channels that may show it; absent for every channel
  std::optional<int> effect_id;
  std::string desc;
  void Fields(TableReader& r) { r("spid", spid)("effect_id", effect_id).Opt("desc", desc); }
};
// By title id, then by the role's id.
inline constexpr ClientTable<std::map<int, std::map<uint32_t, CustomizedTitle>>> kCustomizedTitles{
    "title/customized_title"};

}  // namespace tavo
