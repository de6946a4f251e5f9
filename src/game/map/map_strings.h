// The texts of the map window.
#pragma once

namespace tavo::Language::Map {

inline constexpr char DeliveryNpcTips[] = "是否直接传送到传送员身边？";
inline constexpr char RecycleNpcTips[] = "是否直接传送到装备回收商身边？";
inline constexpr char StorageNpcTips[] = "是否直接传送到仓库管理员身边？";
inline constexpr char RecycleNpcTips2[] = "角色达到60级后，才能从地图直接传送到NPC身边。";
inline constexpr char Coord[] = "坐标:%d.%d";
inline constexpr char BackCityStone[] = "回城石(%d)";
inline constexpr char RandomStone[] = "随机石(%d)";

}  // namespace tavo::Language::Map

namespace tavo {

// The service NPCs that the map window reaches.
inline constexpr int kNpcDelivery = 75;
inline constexpr int kNpcStorage = 76;
inline constexpr int kNpcRecycle = 77;

}  // namespace tavo
