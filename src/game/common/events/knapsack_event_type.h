// Global events of the bag.
#pragma once

#include "base/event.h"
#include "protocolcommon/item_series.h"

namespace tavo {
struct SCEquipRecycleResult;
}

namespace tavo {

namespace KnapsackEventType {

// The item id and the result, which is 0 for a failure.
inline constexpr Event<int, int> KNAPSACK_ITEM_USE{"knapsack_item_use"};
inline constexpr Event<ItemSeries> KNAPSACK_ITEM_DELETE{"knapsack_item_delete"};
// The compose type and the result.
inline constexpr Event<int, int> KNAPSACK_COMPOSE_EQUIP{"knapsack_compose_equip"};
// The server recycled stacks, from the bag or from the treasure warehouse.
inline constexpr Event<const SCEquipRecycleResult&> EQUIP_RECYCLED{"knapsack_equip_recycled"};
// The player tidied the bag, and the guide offers again what may be used at once.
inline constexpr Event<> BAG_TIDIED{"knapsack_bag_tidied"};
// The server decomposed a piece.
inline constexpr Event<> EQUIP_DECOMPOSED{"knapsack_equip_decomposed"};

}  // namespace KnapsackEventType
}  // namespace tavo
