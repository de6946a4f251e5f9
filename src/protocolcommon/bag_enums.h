// The small enumerations of the bag's and the storage's messages.
#pragma once

#include <cstdint>

namespace tavo {

enum class LOCKSTATEID : uint8_t { NOT_LOCKED = 0, UNLOCKED = 1, LOCKED = 2 };

enum class LOCK_OP_ID : uint8_t { OP_UNLOCK = 1, OP_LOCK = 2, OP_SET_LOCK = 3, OP_CHG_LOCK = 4, OP_DEL_LOCK = 5 };

// Where recycled items are taken from.
enum class RecycleFrom : uint8_t { Bag = 1, TreasureWarehouse = 2 };

}  // namespace tavo
