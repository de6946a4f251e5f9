// The texts of the skill window and of casting.
#pragma once

namespace tavo::Language {

namespace Skill {
inline constexpr char MPLimit[] = "魔法值不足";

inline constexpr char SkillInstruct[] = "{color;b0741f;技能说明：}";
inline constexpr char LearnOwnerSKill[] = "尚未学会该技能，请在“秘籍”页使用技能书学习。";
inline constexpr char SKillMaxLevel[] = "技能已达最高等级";
inline constexpr char ShuLianDu[] = "熟练度 %d/%d";
inline constexpr char ViceLevelRaised[] = "%s升至Lv.%d";

inline constexpr char SkillTip1[] = "中间的按钮只能放置技能";
}  // namespace Skill

}  // namespace tavo::Language
