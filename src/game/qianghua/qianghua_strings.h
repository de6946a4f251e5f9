// The texts of strengthening.
#pragma once

namespace tavo::Language::Qianghua {

// The automatic walk's button: running, and idle.
inline constexpr char Text_4[] = "停止强化";
inline constexpr char Text_5[] = "自动强化";
inline constexpr char LevelText[] = "+%d";
inline constexpr char WalkFailed[] = "一键强化异常";
inline constexpr char QianghuaTitle[] = "强化说明";
inline constexpr char QianghuaContent[] =
    "1.强化等级属于装备部位，更换装备后等级保留。\n"
    "2.每次强化消耗强化石与金币，材料不足时可快速购买。\n"
    "3.自动强化会先提升等级最低的部位，再依次提升所有部位。\n"
    "4.全身强化总等级达到要求可激活强化套装属性。";

}  // namespace tavo::Language::Qianghua
