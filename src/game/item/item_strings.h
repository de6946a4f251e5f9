// The texts of the item model.
#pragma once

#include <string_view>

#include "protocolcommon/item_type.h"

namespace tavo::Language {

// Empty for a type that has no name of its own.
std::string_view EquipTypeName(ItemType type);

namespace Item {
// The names of the nine kinds of worn equipment.
namespace EquipKindName {
inline constexpr char TouKui[] = "头盔";
inline constexpr char YiFu[] = "衣服";
inline constexpr char YaoDai[] = "腰带";
inline constexpr char HuTui[] = "护腿";
inline constexpr char XieZi[] = "鞋子";
inline constexpr char HuShou[] = "护手";
inline constexpr char XianLian[] = "项链";
inline constexpr char WuQi[] = "武器";
inline constexpr char JieZhi[] = "戒指";
}  // namespace EquipKindName

inline constexpr char Tip1[] = "等级达到%d级才能使用";
inline constexpr char Tip2[] = "转生达到%d转才能使用";
// In the count's place on the cell of a timed item that has run out, and on its tip.
inline constexpr char TimeTip2[] = "已失效";
}  // namespace Item

}  // namespace tavo::Language
