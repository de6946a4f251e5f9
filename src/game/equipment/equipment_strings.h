// The texts of the forge.
#pragma once

namespace tavo::Language::Equipment {

// Its sections of the item tip.
inline constexpr char TipStrengthen[] = "强化";
inline constexpr char TipSoul[] = "铸魂属性";
// The level of the soul.
inline constexpr char TipSoulLevel[] = " (%d级)";

// The suit tip's heading by line (strengthening, refining, appraisal, molding soul); it takes the total needed.
inline constexpr const char* SuitAttrTitle[] = {"全身强化+%d", "全身精炼+%d", "全身鉴定%d星", "全身铸魂%d级"};

// Where a growth line's material comes from; it takes the material's name. Then the links, by title.
inline constexpr char CommonTips[] = "{color;ffc800;%s}可通过以下途径获得：";
inline constexpr const char* WayTitles[] = {"回收装备", "击杀BOSS", "商城购买", "挑战副本"};
// The levelled god-save elements, each in its colour; and what an element's level adds, in percent.
inline constexpr const char* GodSaveElement[] = {"{color;%s;金}", "{color;%s;木}", "{color;%s;水}", "{color;%s;火}",
                                                 "{color;%s;土}"};
inline constexpr const char* ElementAttrs[] = {"金：攻击提升%g%%", "木：生命提升%g%%", "水：防御提升%g%%",
                                               "火：暴击提升%g%%", "土：韧性提升%g%%"};

}  // namespace tavo::Language::Equipment
