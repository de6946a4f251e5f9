// The texts of the forge.
#pragma once

namespace tavo::Language::Equipment {

// Its sections of the item tip.
inline constexpr char TipStrengthen[] = "强化";
inline constexpr char TipRefining[] = "精炼";
inline constexpr char TipSoul[] = "铸魂属性";
// The level of the soul.
inline constexpr char TipSoulLevel[] = " (%d级)";

// The suit tip's heading by line (strengthening, refining, appraisal, molding soul); it takes the total needed.
inline constexpr const char* SuitAttrTitle[] = {"全身强化+%d", "全身精炼+%d", "全身鉴定%d星", "全身铸魂%d级"};

}  // namespace tavo::Language::Equipment
