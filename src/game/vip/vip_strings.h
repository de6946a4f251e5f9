// The texts of the VIP window, its tip and the VIP boss chapters.
#pragma once

namespace tavo::Language::Vip {

inline constexpr char Guan[] = "第%s关";
inline constexpr char Experience[] = "VIP经验：";
// The chapter open for challenge.
inline constexpr char VipBossTip[] = "请先通关第%s关";
inline constexpr char VipOpen[] = "VIP%d";
inline constexpr char LevelOpen[] = "等级%d级";
inline constexpr char Seconds[] = "(%d)s";

}  // namespace tavo::Language::Vip
