// The texts of the yuanshen page, and the names of its grades.
#pragma once

#include <array>

namespace tavo::Language::YuanShen {

// The names of the grades.
inline constexpr std::array GradePrefix{"", "天·", "神·"};
inline constexpr std::array GradeTab{"",     "元婴", "出窍", "分神", "合体", "渡劫",
                                     "大乘", "真仙", "金仙", "太乙", "大罗"};

inline constexpr char Resource[] = "元气";
inline constexpr char GetYuanQi[] = "获取元神元气";
inline constexpr char BreakThrough[] = "突  破";
inline constexpr char AtTop[] = "元神已满级";

inline constexpr char YuanShenTitle[] = "元神说明";
inline constexpr char YuanShenContent[] =
    "1.元神每11级为一阶，每阶的首级需要突破\n2.普通等级消耗元气，突破等级消耗突破材料\n"
    "3.每日可用经验兑换元气，兑换次数每日0点重置\n4.使用元气丹也可获得元气";

}  // namespace tavo::Language::YuanShen
