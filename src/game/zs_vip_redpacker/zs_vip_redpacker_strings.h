// The texts of the noble red packets.
#pragma once

namespace tavo::Language::ZsVipRedpacker {

// The day's ordinary packets and the boss level.
inline constexpr char desc[] =
    "获取方式：{wordcolor;1eff00;每日爆%s次}\n触发机制：{wordcolor;1eff00;%s级以上}BOSS有几率触发并获得{wordcolor;"
    "ff2828;10元充值卡}\n";
// What the three privilege tiers add, and the boss level.
inline constexpr char tq_desc[] =
    "获取方式：{wordcolor;1eff00;开通贵族+%s次、王者+%s次、至尊+%s次}\n触发机制：{wordcolor;1eff00;%s级以上}"
    "BOSS有几率触发并获得{wordcolor;ff2828;30元充值卡}\n";
inline constexpr char BadAward[] = "奖励索引不正确";

}  // namespace tavo::Language::ZsVipRedpacker
