// The texts of the forge.
#pragma once

namespace tavo::Language::Equipment {

// Its sections of the item tip.
inline constexpr char TipStrengthen[] = "强化";
inline constexpr char TipRefining[] = "精炼";
inline constexpr char TipSoul[] = "铸魂属性";
// The level of the soul.
inline constexpr char TipSoulLevel[] = " (%d级)";

}  // namespace tavo::Language::Equipment
