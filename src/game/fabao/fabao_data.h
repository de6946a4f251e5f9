// The magic treasure, as far as the total-attribute tip of god equipment reads it.
#pragma once

#include <optional>
#include <string>

#include "game/common/common_data_manager.h"

namespace tavo {

// The two titles, the treasure's total attributes and those of its soul level.
struct FabaoAttrShow {
  std::string title;
  std::string cur_title;
  AttrList total;
  AttrList cur;
};

class FabaoData {
 public:
  // TODO(game/fabao): the treasure's totals (soul level and books) and its soul level's attributes.
  static std::optional<FabaoAttrShow> GetFabaoAttrShow() { return std::nullopt; }
};

}  // namespace tavo
