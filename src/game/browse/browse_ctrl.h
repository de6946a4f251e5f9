// Fetches another player's details.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tavo {

class BrowseCtrl {
 public:
  // TODO(game/browse): ask for them, and call back when they have arrived.
  static void BrowRoleInfo(const std::string& /*name*/, uint32_t /*role_id*/, std::function<void()> /*callback*/) {}
};

}  // namespace tavo
