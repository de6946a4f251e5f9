// The texts of the HUD.
#pragma once

namespace tavo::Language::Mainui {

inline constexpr char IsNotAttackTarget[] = "当前选中的目标不可攻击";
inline constexpr char NotAttackTarget[] = "附近没有可攻击的目标";
inline constexpr char Skill_Tip_1[] = "尚未学会该技能";
inline constexpr char SkillInCd[] = "技能CD中...";
inline constexpr char NoTaskConfig[] = "无配置任务id:%d";
// The boss, then its owner.
inline constexpr char HeadBossName[] = "%s{color;1eff00;（归属：%s）}";
// The end of an activity row: it can be done, or it is used up.
inline constexpr const char* TaskState[] = {"{color;1eff00;(可前往)}", "{color;ff2828;(已完成)}"};

}  // namespace tavo::Language::Mainui

namespace tavo::Language::Mainui {

// By attack mode, 0 to 4.
inline constexpr const char* AttackModeText[] = {"和平模式", "组队模式", "行会模式", "全体模式", "善恶模式"};

}  // namespace tavo::Language::Mainui
