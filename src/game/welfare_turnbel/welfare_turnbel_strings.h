// The texts of the welfare turntable.
#pragma once

namespace tavo::Language::WelfareTurnbel {

// The %s is the score; the colour tag ends right after it, so 积分 keeps the line's own colour.
inline constexpr char Text_1[] = "下次抽奖需要{color;1eff00;%s}积分";
inline constexpr char Text_2[] = "累计充值%s元";
inline constexpr char Text_3[] = "击杀%s只BOSS";
inline constexpr char Text_4[] = "活跃度达到%s";
inline constexpr char Text_5[] = "每次可得%s积分  {color;%s;(%s/%s)}";
inline constexpr char Tip_1[] = "转盘正在转动，请稍候";
inline constexpr char Tip_2[] = "抽奖次数已用完";
inline constexpr char Tip_3[] = "积分不足，完成任务可获得积分";
inline constexpr char LeftTime[] = "活动剩余时间：";
inline constexpr char DeathLine[] = "活动已结束";
inline constexpr char Got[] = "抽中了";
// Takes eight arguments in order: the opening bracket's colour, two for the role name, the closing
// bracket's colour, the plain text, and three for the eq tag.
inline constexpr char RecordRow[] = "{color;%s;[}{rolename;%s;%s}{color;%s;]}{color;DCD7C4;%s}{eq;%s;%s;%s}";
inline constexpr char BadPoints[] = "福利转盘积分消耗配置不正确";
inline constexpr char BadTask[] = "福利转盘任务配置不正确";

}  // namespace tavo::Language::WelfareTurnbel
