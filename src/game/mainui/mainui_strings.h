// The texts of the HUD.
#pragma once

namespace tavo::Language::Mainui {

// The bosses of the scene, and leaving a boss dungeon.
inline constexpr char BossUp[] = "已刷新";
inline constexpr char ExitFubenAlert[] = "确定要离开副本吗？";

inline constexpr char IsNotAttackTarget[] = "当前选中的目标不可攻击";
inline constexpr char NotAttackTarget[] = "附近没有可攻击的目标";
inline constexpr char SkillInCd[] = "技能CD中...";
// A tap on the special-skill button whose skill the role has not learned.
inline constexpr char Skill_Tip_1[] = "尚未学会该技能";
inline constexpr char NoFallItemPick[] = "附近没有可拾取的物品";
inline constexpr char NearPlayer[] = "附近玩家";
inline constexpr char BestItem[] = "传说物品";
inline constexpr char NearOnlyAttack[] = "只显示可攻击";
inline constexpr char NoTaskConfig[] = "无配置任务id:%d";
// The boss, then its owner.
inline constexpr char HeadBossName[] = "%s{color;1eff00;（归属：%s）}";

// The end of an activity row of the tracker, as the tasks' TaskState: it can be done, or it is used up.
inline constexpr const char* TaskState[] = {"{color;1eff00;(可前往)}", "{color;ff2828;(已完成)}"};

// The team list of the tracker, as the team's own texts.
inline constexpr char Create[] = "创建队伍";
inline constexpr char Invite[] = "邀请好友";
inline constexpr char Leader[] = "队长";
inline constexpr char Member[] = "队员";

// The dig panel of the ore cave. The price in diamonds.
inline constexpr char DigQuickFinish[] = "是否花费%d钻石立即完成挖矿？";
inline constexpr char NoFreeDigSpot[] = "附近没有空闲的矿位";
inline constexpr char StillDigging[] = "正在挖矿中，请耐心等待";
inline constexpr char NoDigsLeft[] = "今日挖矿次数已用完";
// By miner grade, from 1.
inline constexpr const char* MinerGrade[] = {"", "矿工", "熟练矿工", "矿工大师"};

// The bars of dungeons and activities.
inline constexpr char TeamModeOnly[] = "组队副本中只能使用组队模式";
inline constexpr char HhjdMemberTip[] = "队伍中只有你一人，是否独自挑战？";
inline constexpr char OnePeopleChallenge[] = "独自挑战";
inline constexpr char ContinueWait[] = "继续等待";
// The rules of the cross-server battles in the tracker.
inline constexpr char ArenaRules[] =
    "1.竞技场分为两个阵营，击杀敌方玩家可获得个人积分与团队贡献。\n2.战斗结束时团队贡献高的阵营获胜。\n"
    "3.个人积分越高，结算时奖励越丰厚。";
inline constexpr char IceFireRules[] =
    "1.冰火战场中寒冰与烈火两方对战，击杀敌人可获得积分。\n2.战场内按个人积分排名。\n3.战斗结束后按排名发放奖励。";

// By attack mode, 0 to 4.
inline constexpr const char* AttackModeText[] = {"和平模式", "组队模式", "行会模式", "全体模式", "善恶模式"};

}  // namespace tavo::Language::Mainui
