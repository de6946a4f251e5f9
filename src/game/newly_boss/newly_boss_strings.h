// The texts of the boss hall.
#pragma once

namespace tavo::Language::NewlyBoss {

// The placeholder takes the formatted time left until the next token; the +1 is fixed text, as one
// due time stands for one token.
inline constexpr char AddTime[] = "(%s+1)";
inline constexpr char RemindSet[] = "提醒设置";
// The personal boss cards: an unmet condition of a card or investment, and of anything else.
inline constexpr char Opens[] = "%s开启";
// Keep exactly one %s here, for the condition.
inline constexpr char ReachToOpen[] = "达到%s开启";
inline constexpr char NoFubenId[] = "配置不正确或没有副本ID";
// A gold boss's spawn point whose requirement is unmet; the link to the privilege cards.
inline constexpr char Need[] = "需要";
inline constexpr char MonthCardTimes[] = "开通月卡增加次数";

// The rules of each list of field bosses.
namespace DescTip {
// The texts below share this form: a coloured title in markup, then numbered rules parted by \n.
// Neighbouring literals join without a separator, so a literal that ends in "2." continues on the
// same line in the next.
inline constexpr char WildBossContent[] =
    "{color;e8bf62;野外BOSS}\n1.野外BOSS分布在各个野外地图，定时刷新。\n2."
    "击杀BOSS可获得丰厚掉落，最后一击者获得归属。\n"
    "3.勾选提醒后，BOSS刷新时会提示。";
// The limit of three bosses is written out in words, here and in the next two texts, so nothing
// adjusts it if the list changes.
inline constexpr char CircleBossContent[] =
    "{color;e8bf62;转生BOSS}\n1.达到转生要求后可挑战转生BOSS。\n2.只显示可挑战的最高三只BOSS。\n3."
    "击杀消耗魔令，魔令随时间恢复。";
inline constexpr char MijingBossContent[] =
    "{color;e8bf62;秘境BOSS}\n1.秘境BOSS居于秘境之中，需满足进入条件。\n2.只显示可挑战的最高三只BOSS。";
inline constexpr char MagicBossContent[] =
    "{color;e8bf62;魔界BOSS}\n1.魔界BOSS实力强大，需满足进入条件。\n2.只显示可挑战的最高三只BOSS。\n3.击杀消耗魔令。";
inline constexpr char OfficeBossContent[] = "{color;e8bf62;官职BOSS}\n1.官职达到要求后可挑战。\n2.掉落官职进阶材料。";
inline constexpr char WingBossContent[] = "{color;e8bf62;翅膀BOSS}\n1.翅膀达到要求后可挑战。\n2.掉落翅膀进阶材料。";
inline constexpr char LunHuiBossContent[] = "{color;e8bf62;轮回BOSS}\n1.轮回达到要求后可挑战。\n2.掉落轮回装备。";
inline constexpr char YuanShenBossContent[] = "{color;e8bf62;元神BOSS}\n1.元神达到要求后可挑战。\n2.掉落元神材料。";
inline constexpr char MidianBossContent[] = "{color;e8bf62;秘殿BOSS}\n1.合服后开放秘殿BOSS。\n2.击杀消耗魔令。";
inline constexpr char UnknownBossContent[] =
    "{color;e8bf62;未知暗殿}\n1.暗殿共分多层，每层首领按等级分布。\n2.进入需满足条件并消耗屠魔令，"
    "剩余免费时间内再次进入不再消耗。";
// Entry costs gold here but tokens in the text above; in both, free time that is left covers
// coming back.
inline constexpr char MayaBossContent[] =
    "{color;e8bf62;玛雅神殿}\n1.神殿需达到转生要求方可进入。\n2.进入消耗金币，剩余免费时间内再次进入不再消耗。";
// Says that the daily counts are limited without giving numbers, so it holds for any configured
// count.
inline constexpr char GoldBossContent[] =
    "{color;e8bf62;黄金BOSS}\n1.黄金BOSS分布在多个地图，点击刷新点前往。\n2.每日可获得归属奖励与参与奖励的次数有限，"
    "开通特权月卡可增加次数。";
inline constexpr char MoyuBossContent[] =
    "{color;e8bf62;魔域BOSS}\n1.魔域BOSS爆率超高，每日击杀次数有限。\n2.次数用完后可花费钻石购买。";
inline constexpr char WorldBossContent[] =
    "{color;e8bf62;世界BOSS}\n1.世界BOSS按转生分档，每档一只。\n2."
    "按对BOSS造成的伤害排名发放奖励，最后一击者另得击杀奖励。";
// The full progress promised here is what MergeWorldBossView::KillsShown provides while the boss
// is up.
inline constexpr char MergeWorldBossContent[] =
    "{color;e8bf62;终极BOSS}\n1.合服后开放，全服玩家击杀BOSS达到要求次数后，终极BOSS降临。\n2.BOSS降临后进度显示已满。";
inline constexpr char MergeCrossBossContent[] =
    "{color;e8bf62;跨服终极BOSS}\n1.各服玩家在跨服击杀BOSS达到要求次数后，跨服终极BOSS降临。\n2."
    "BOSS降临后进度显示已满，点击前往即可进入跨服挑战。";
inline constexpr char PersonalBossContent[] =
    "{color;e8bf62;专属BOSS}\n1.独自挑战专属首领，不受他人打扰。\n2.进入需消耗副本卷轴，挑战后需等待冷却。\n"
    "3.满足VIP、贵族或特权条件后开启更强的首领。";
inline constexpr char JinyanBossContent[] =
    "{color;e8bf62;经验BOSS}\n1.逐层挑战，通关后可随时再次进入已通关的层。\n2.每层按转生开启，每日挑战次数有限。";
}  // namespace DescTip

}  // namespace tavo::Language::NewlyBoss
