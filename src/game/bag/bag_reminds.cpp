// The bag's red dots.
#include "config/client_global_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/common_consts.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {

// An item is worth a dot if it is of one of two types, is not on the config's ignore list and has
// not run out. A use_time of 0 or SERVER_TIME_OFFSET passes without a look at the clock; any other
// must not lie before the server's time.
bool BagData::IsUseRemindItem(const ItemDataWrapper& item) {
  const ItemType type = ItemData::GetItemConfig(item.item_id).type;
  if (type != ItemType::itFunctionItem && type != ItemType::itChooseItem) return false;
  if (Config(CLIENT_GAME_GLOBAL_CFG).ignore_remind_items.contains(item.item_id)) return false;
  return item.use_time == 0 || item.use_time == COMMON_CONSTS::SERVER_TIME_OFFSET ||
         static_cast<double>(item.use_time) >= TimeCtrl::GetServerTime();
}

bool BagData::GetPropRemindNum() const {
  return std::ranges::any_of(GetBagItemDataListByBagType(BagType::prop),
                             [](const auto& cell) { return IsUseRemindItem(*cell.second); });
}

// Both tabs get the same answer, so the dot on `all` also depends on the stacks of the prop tab
// alone.
std::vector<std::pair<int, bool>> BagData::GetRemindNum() const {
  const bool shown = GetPropRemindNum();
  return {{static_cast<int>(BagType::all), shown}, {static_cast<int>(BagType::prop), shown}};
}

}  // namespace tavo
