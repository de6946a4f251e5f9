// The role and the item model over the shipped tables, for tests and figures that need no screen.
#pragma once

#include <filesystem>

#include "game/common/game_vo_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "tests/support/core_services.h"

namespace tavo {

struct ItemModels : CoreServices {
  // A stack as a server would send it.
  static ItemDataWrapper Stack(uint64_t series, int item_id, int64_t num = 1, int is_bind = 0) {
    return {.item_id = item_id,
            .num = num,
            .is_bind = is_bind,
            .type = ItemData::GetItemConfig(item_id).type,
            .series = {series}};
  }

  ConfigManager config{TableCache::PackageReader(std::filesystem::read_symlink("/proc/self/exe").remove_filename())};
  GameVoManager vos;
  RoleData role;
  ItemData items;
};

}  // namespace tavo
