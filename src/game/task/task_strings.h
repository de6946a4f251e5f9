// The texts of the tasks and of the NPC dialogs.
#pragma once

#include <array>

namespace tavo::Language::Task {

inline constexpr char TaskHelpTitle[] = "升级途径";
inline constexpr std::array TaskHelp{"经验炼制", "降妖除魔", "日常任务", "挂机地图", "首充礼包", "寻宝"};

inline constexpr char GuideText[] = "点击这里";
inline constexpr char CountDown[] = "(%ds)";
inline constexpr char OrderSuffix[] = "阶";
inline constexpr char RewardTitle[] = "任务奖励";

// The two section titles of the special NPC dialog: entries 1 and 2 for most dialogs, 5 and 6 for an escort.
inline constexpr std::array<const char*, 6> TitleList{"领取条件", "可选奖励", "领取条件",
                                                      "可选奖励", "护送结果", "护送奖励"};
inline constexpr char HolyBeastTip[] = "%s（%s/%s）";

inline constexpr char NotLevel[] = "等级不足%d级，无法进入";

inline constexpr char task_desc[] =
    "每天可以完成数次天书任务：进入天书秘境击败守卫后，可选择领取单倍、双倍或四倍奖励，倍数越高消耗的天书令越多。";
inline constexpr char desc[] = "消耗%s{wordcolor;%s;x%d}";
inline constexpr char HadItem[] = "拥有%s:{wordcolor;%s;%d}";
inline constexpr char BuyLink[] = "购买次数";

inline constexpr char BuyTimeTxt[] = "是否花费%d钻石购买一次天书任务次数？";

inline constexpr char AutoEnter[] = "%d秒后自动进入";
inline constexpr char KelvorGuild[] = "瓦德尔";
inline constexpr char KelvorViceLeader[] = "瓦德堡副将";
inline constexpr char ResultGuild[] = "行会: {wordcolor;00ffff;%s}";
inline constexpr char ResultLeader[] = "行会会长: {wordcolor;00ffff;%s}";
inline constexpr char ResultVice[] = "行会副会长: {wordcolor;%s;%s}";
inline constexpr char KelvorDesc[] = "恭喜{wordcolor;00ffff;%s}占领了城堡，沙城之主将获得丰厚的奖励！";

}  // namespace tavo::Language::Task
