// The names of the reincarnation and yuanshen grades.
#pragma once

#include <array>

namespace tavo::Language {

namespace LunHuiEquip {
inline constexpr std::array GradePrefix{"", "天·", "神·"};
inline constexpr std::array GradeTab{"", "一阶", "二阶", "三阶", "四阶", "五阶", "六阶"};
inline constexpr std::array LevelTab{"零重", "一重", "二重", "三重", "四重", "五重", "六重"};
}  // namespace LunHuiEquip

namespace YuanShen {
inline constexpr std::array GradePrefix{"", "天·", "神·"};
inline constexpr std::array GradeTab{"",     "元婴", "出窍", "分神", "合体", "渡劫",
                                     "大乘", "真仙", "金仙", "太乙", "大罗"};
}  // namespace YuanShen

}  // namespace tavo::Language
