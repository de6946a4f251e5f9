// The poses in which a role's weapon is drawn over its body.
#pragma once

#include "config/table.h"

namespace tavo {

// The facings, by profession and action.
using WuqiLayerTable = std::map<int, std::map<std::string, std::set<int>, std::less<>>>;
inline constexpr ClientTable<WuqiLayerTable> RoleWuqiLayer{"role_wuqi_layer"};

}  // namespace tavo
