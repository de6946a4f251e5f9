// The texts of the main role's feature.
#pragma once

#include <string_view>

#include "protocolcommon/attribute_type.h"

namespace tavo::Language::Role {

// "" for a code that has no name.
std::string_view BuffAttrName(GAME_ATTRIBUTE_TYPE type);
// The name of the range whose minimum has that code.
std::string_view BuffAttrRangeName(GAME_ATTRIBUTE_TYPE minimum);

}  // namespace tavo::Language::Role
