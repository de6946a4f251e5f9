// The titles that the role has and wears.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocolcommon/attribute_type.h"

namespace tavo {

// TODO(game/title): the rest of a title's client record.
struct TitleConfig {
  std::string name;
};

// TODO(game/title): the rest of a head title's record.
struct HeadTitleConfig {
  std::vector<TypedAttr> staitcAttrs;
};

class TitleData {
 public:
  // TODO(game/title): the record of a title, for the `title` mark; null for an unknown id.
  static const TitleConfig* GetTitleConfig(int /*title_id*/) { return nullptr; }
  // TODO(game/title): the record of a head title; null for an unknown id.
  static const HeadTitleConfig* GetHeadTitleConfig(int /*title_id*/) { return nullptr; }
  // TODO(game/title): the effect of that role's customised title, or else of the title's record.
  // TODO(game/title): whether the role's title of that id is active (not 0); none is yet.
  static int GetTitleActive(int /*title_id*/) { return 0; }
  static int GetTitleEffId(int title_id, std::optional<uint32_t> /*role_id*/ = {}) {
    return title_id > 0 ? 400 + title_id : 0;
  }
};

}  // namespace tavo
