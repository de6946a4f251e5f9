// The texts of the HUD.
#pragma once

#include "protocolcommon/chat_enums.h"

namespace tavo::Language::Mainui {

inline constexpr char IsNotAttackTarget[] = "当前选中的目标不可攻击";
inline constexpr char NotAttackTarget[] = "附近没有可攻击的目标";
inline constexpr char Skill_Tip_1[] = "尚未学会该技能";
inline constexpr char SkillInCd[] = "技能CD中...";
inline constexpr char NoFallItemPick[] = "附近没有可拾取的物品";
inline constexpr char NearPlayer[] = "附近玩家";
inline constexpr char BestItem[] = "传说物品";
inline constexpr char NearOnlyAttack[] = "只显示可攻击";
inline constexpr char NoTaskConfig[] = "无配置任务id:%d";
// The boss, then its owner.
inline constexpr char HeadBossName[] = "%s{color;1eff00;（归属：%s）}";
// The end of an activity row: it can be done, or it is used up.
inline constexpr const char* TaskState[] = {"{color;1eff00;(可前往)}", "{color;ff2828;(已完成)}"};

}  // namespace tavo::Language::Mainui

namespace tavo::Language::Mainui {

// The tag of a chat line in the bottom bar.
inline const char* ChannelShortName(CHANNEL_TYPE channel) {
  switch (channel) {
    case CHANNEL_TYPE::PRIVATE: return "私聊";
    case CHANNEL_TYPE::NEAR: return "附近";
    case CHANNEL_TYPE::SPEAKER: return "喇叭";
    case CHANNEL_TYPE::GUILD: return "行会";
    case CHANNEL_TYPE::TEAM: return "队伍";
    case CHANNEL_TYPE::BIGTEAM: return "团队";
    case CHANNEL_TYPE::SCENE: return "场景";
    case CHANNEL_TYPE::CAMP: return "阵营";
    case CHANNEL_TYPE::WORLD: return "世界";
    case CHANNEL_TYPE::HELP: return "求助";
    case CHANNEL_TYPE::SELL: return "交易";
    case CHANNEL_TYPE::FRIEND: return "好友";
    case CHANNEL_TYPE::CROSS: return "跨服";
    default: return "系统";
  }
}

// By attack mode, 0 to 4.
inline constexpr const char* AttackModeText[] = {"和平模式", "组队模式", "行会模式", "全体模式", "善恶模式"};

}  // namespace tavo::Language::Mainui
