// The texts of the daily dungeons.
#pragma once

namespace tavo::Language::Dungeon {

inline constexpr char DescNum[] = "今日剩余次数：{color;%s;%d}/%d";
inline constexpr char Tier[] = "%d阶";
inline constexpr char Sweep[] = "扫 荡";
inline constexpr char Collect[] = "领 取";
inline constexpr char EnterLevel[] = "进入等级：{color;%s;%s转}";
inline constexpr char Consume[] = "消耗：";
inline constexpr char ConsumeItem[] = "{image;%s;30,25;0.35}{color;%s;%s}";

}  // namespace tavo::Language::Dungeon
