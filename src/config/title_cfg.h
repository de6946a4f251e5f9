// The titles that a role wears over its head.
#pragma once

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

}  // namespace tavo
