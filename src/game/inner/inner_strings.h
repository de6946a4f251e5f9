// The texts of the inner power page and its pill tip.
#pragma once

#include <array>

namespace tavo::Language::Inner {

// While stopped, and while the automatic level-up runs.
inline constexpr std::array BtnTitle{"自动升级", "停止升级"};
inline constexpr char Content[] = "每种资质丹当前最多可注入{color;1eff00;%s}颗";
inline constexpr char AddNum[] = "已注入：%s颗";
inline constexpr char Text_1[] = "提升内功等级可注入更多";

inline constexpr char RoleInnerContent[] =
    "{color;e8bf62;内功说明}\n1.消耗内功进阶丹提升内功等级，每11级为一重\n2."
    "受到伤害时按比例优先扣除内功值，再扣除生命值\n"
    "3.内功达到5级后可注入资质丹，每级可注入的数量有上限\n4.自动升级会一直升级，直到材料不足或手动停止";

}  // namespace tavo::Language::Inner
