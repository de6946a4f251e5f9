// The forbidden words that ship with the client.
#pragma once

#include "config/table.h"

namespace tavo {

inline constexpr ClientTable<std::vector<std::string>> config_chatfilter_list{"config_chatfilter"};

}  // namespace tavo
