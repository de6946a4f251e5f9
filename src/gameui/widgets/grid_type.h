// The names of the grids that hold the player's own items. A grid gives its name to its cells.
#pragma once

namespace tavo {

inline constexpr char GRID_TYPE_BAG[] = "bag";
inline constexpr char GRID_TYPE_STORAGE[] = "storge";
inline constexpr char GRID_TYPE_RECYCLE_BAG[] = "bag_recycle";
inline constexpr char GRID_TYPE_RECYCLE[] = "recycle";

}  // namespace tavo
