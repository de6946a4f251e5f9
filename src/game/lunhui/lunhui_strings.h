// The texts of reincarnation, and the names of its grades.
#pragma once

#include <array>

namespace tavo::Language::LunHui {

// Holds the page's texts and the name tables that are read by index. GradeTab has an empty entry
// at 0 because grades within a prefix run from 1 to 6, while LevelTab starts at level 0.
inline constexpr std::array GradePrefix{"", "天·", "神·"};
inline constexpr std::array GradeTab{"", "一阶", "二阶", "三阶", "四阶", "五阶", "六阶"};
inline constexpr std::array LevelTab{"零重", "一重", "二重", "三重", "四重", "五重", "六重"};

inline constexpr char Resource[] = "业力";
inline constexpr char GetKarma[] = "获取轮回业力";
inline constexpr char BreakThrough[] = "突破";
inline constexpr char Reincarnate[] = "轮回";
inline constexpr char LunHuiExchangeTips[] =
    "{color;e8bf62;轮回说明}\n1.角色达到60级后可以轮回，每阶分为零重至六重\n2.业力达到要求即可轮回，每阶的第一重为突破\n"
    "3.每日可用经验兑换业力，兑换次数每日0点重置\n4.使用业力丹也可获得业力";

}  // namespace tavo::Language::LunHui
