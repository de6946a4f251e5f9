// The role and the item model over the shipped tables, for tests and figures that need no screen.
#pragma once

#include "game/common/game_vo_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "host/host.h"
#include "host/temp_dir.h"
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

  TempDir data_dir;
  Host host{{.data_dir = data_dir.path()}};
  ConfigManager config;
  GameVoManager vos;
  RoleData role;
  ItemData items;
};

}  // namespace tavo
