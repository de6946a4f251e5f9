// The option slots that a role's client has saved: role.State<Options>().
#pragma once

#include <cstdint>
#include <map>

namespace tavo::sandbox {

struct Options {
  std::map<int, uint32_t> slots;
  bool operator==(const Options&) const = default;
};

}  // namespace tavo::sandbox
