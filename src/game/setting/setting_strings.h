// The texts of the settings window.
#pragma once

#include <array>

namespace tavo::Language {

namespace Setting {
inline constexpr std::array TabGroup{"辅助", "保护", "战斗", "拾取"};
inline constexpr char RoleName[] = "角色名：";
inline constexpr char RoleID[] = "角色ID：";
// By flag, from 1.
inline constexpr std::array OptionNames{
    "关闭背景音乐", "关闭音效",     "简化角色名字", "显示怪物名字", "屏蔽掉落名字", "屏蔽其他玩家", "屏蔽怪物",
    "屏蔽宠物",     "屏蔽翅膀",     "屏蔽称号",     "屏蔽手套",     "屏蔽行会成员", "拒绝好友申请", "拒绝交易申请",
    "关闭屏幕震动", "播放附近语音", "播放世界语音", "播放行会语音", "播放队伍语音", "播放私聊语音", "播放喇叭语音",
    "关闭称号提示", "屏蔽真气",     "屏蔽钻石萌宠", "屏蔽时装",     "屏蔽幻影",     "屏蔽战宠"};
inline constexpr std::array GjOptionNames{"生命低于",     "魔法低于",         "生命低于",    "自动购买所选药品",
                                          "自动购买雪莲", "被玩家攻击时反击", "自动召唤战宠"};
inline constexpr char SingleSkill[] = "%s单体技能";
inline constexpr char GroupSkill[] = "%s群攻技能";
// Of a skill's check box, with the skill's name.
inline constexpr char ProfSkillOptionNames[] = "自动使用%s";
inline constexpr char AutoPickUp[] = "自动拾取";
inline constexpr char AutoDiamondPet[] = "钻石萌宠自动拾取";

// A purchase that the protection made for the player: the item, the count, the price and the currency.
inline constexpr char AutoBought[] = "自动购买：%s×%d，花费%d%s";

inline constexpr char BackToLogin[] = "确定要返回登录界面吗？";
inline constexpr char BackToSelectRole[] = "确定要返回角色选择界面吗？";
}  // namespace Setting

}  // namespace tavo::Language
