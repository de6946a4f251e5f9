// The texts of the shared pieces of the growth, draw and shop pages.
#pragma once

#include <array>

namespace tavo::Language::Widgets {

// A list of records that has none.
inline constexpr char NoRecord[] = "暂无记录";

// A line of red-packet records: who, what they did, and the packet or the gold.
inline constexpr char RedPacketRecordStr[] = "{color;1eff00;%s}%s{color;ffd700;%s}";
inline constexpr std::array<const char*, 3> FlagTypeGroup{"抢到了", "发出了", "抢到了"};

// Requirement lines: the colour, then the value.
inline constexpr char NeedLevel[] = "{color;%s;等级达到%d级\n}";
inline constexpr char NeedCircle[] = "{color;%s;转生达到%d转\n}";
inline constexpr char NeedWingStar[] = "{color;%s;翅膀达到%d阶%d星\n}";
inline constexpr char NeedWing[] = "{color;%s;翅膀达到%d阶\n}";
inline constexpr char NeedOpenDay[] = "{color;%s;开服第%d天\n}";
inline constexpr char OpenDay[] = "开服第%s天";
inline constexpr char LevelShort[] = "人物等级不足";
inline constexpr char CircleShort[] = "转生等级不足";
inline constexpr char WingShort[] = "翅膀等级不足";
inline constexpr char OpenDayShort[] = "开服天数不足";
inline constexpr char SexWrong[] = "性别不符";

// The count picker and the digit box.
inline constexpr char CountMin[] = "数量不能少于1";
inline constexpr char DigitsTooLong[] = "最多输入%s位数字";

// The compose panel.
inline constexpr char Compose[] = "合 成";
inline constexpr char Advance[] = "进 阶";
inline constexpr char TopReached[] = "已经最高级";
inline constexpr char NeedCircleLine[] = "需要转生: {color;%s;%s转}";
inline constexpr char NeedCircleGated[] = "{color;%s;需要转生:}{color;%s;%s转}";
// A step that is there but waits for the role's level or the server's day.
inline constexpr char WaitLevel[] = "{color;%s;需要等级:}{color;%s;%s级}";
inline constexpr char WaitOpenDay[] = "{color;%s;需要开服:}{color;%s;%s天}";

// An item cell whose time has run out.

}  // namespace tavo::Language::Widgets
