// The texts of the magic treasure.
#pragma once

namespace tavo::Language::Fabao {

// The four books, by number.
inline constexpr const char* FaBaoBookName[] = {"青龙兵髓", "白虎兵髓", "朱雀兵髓", "玄武兵髓"};
inline constexpr char Score[] = "当前活跃度： ";
inline constexpr char Activate[] = "激 活";
inline constexpr char Upgrade[] = "升 级";
inline constexpr char BookTitle[] = "兵髓升级";
// A book that waits for the treasure's level.
inline constexpr char OpensAt[] = "%s级开放";
inline constexpr char ChestNeed[] = "今日活跃累计达到%s点，可领取";
inline constexpr char CurAttr[] = "当前属性";
inline constexpr char NextAttr[] = "下级属性";

}  // namespace tavo::Language::Fabao
