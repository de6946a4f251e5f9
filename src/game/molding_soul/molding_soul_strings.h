// The texts of molding soul.
#pragma once

namespace tavo::Language::MoldingSoul {

// Indexed by band - 1 in GetMoldingSoulDesc, so the entries must match the three colours and the
// band limit there.
inline constexpr const char* MoldingSoulTitle[] = {"初级铸魂", "中级铸魂", "高级铸魂"};
inline constexpr char EquipmentSoulTitle[] = "铸魂说明";
inline constexpr char EquipmentSoulContent[] =
    "1.铸魂等级属于装备部位，更换装备后等级保留。\n"
    "2.每级铸魂按比例提升该部位所穿装备的基础属性。\n"
    "3.每15级为一阶，全身铸魂总等级达到要求可激活铸魂套装。";

}  // namespace tavo::Language::MoldingSoul
