// The texts of cross-server play.
#pragma once

namespace tavo::Language::CrossServer {

// The argument is the remaining time already laid out as text; nothing here splits seconds into
// hours or minutes.
inline constexpr char OpenCountdown[] = "开启倒计时：%s";
inline constexpr char SetCrossServerInfo[] = "--->>>SET CROSS_SERVER_INFO:";
// What the HUD's exit button asks on a cross server, the bosses' own question: the way leads home.
inline constexpr char ExitFubenAlert[] = "确定要离开跨服，返回本服吗？";

// The six-world battle.
inline constexpr char BuyTumoAlert[] = "是否花费%d钻石购买%d点屠魔值？";
inline constexpr char BuyTumoNoTimes[] = "今日购买屠魔值的次数已用完";
inline constexpr char BuyTulong[] = "购买屠魔值";
// Two pairs of colour and text, one pair a line. The 转 lies inside the second pair of braces and
// so takes its colour: 1eff00 and 3 give {color;1eff00;3转}.
inline constexpr char EntranceName[] = "{color;%s;%s}\n{color;%s;%s转}";
inline constexpr char CurTumoVal[] = "当前屠魔值：{color;%s;%s}";
inline constexpr char EnterBattle[] = "进入战场";
inline constexpr char IsCrossServerStr[] = "已在跨服中";
// For a role whose rebirth circles fit no entrance at all; CircleNotRight is for one particular
// entrance that refuses the role.
inline constexpr char NoConformityEntrance[] = "没有符合你转生等级的入口";
inline constexpr char CircleNotRight[] = "你的转生等级不能进入这个入口";

// The flop cards.
inline constexpr char NotOnCrossServerCanTurn[] = "跨服中请到战场的翻牌页翻牌";
inline constexpr char KillBossCanTurn[] = "击杀跨服BOSS后才可翻牌";
inline constexpr char OnCrossServerCanTurn[] = "进入跨服后才可翻牌";
inline constexpr char TurnBrandNeedGold[] = "{color;%s;翻牌需要%s钻石}";
inline constexpr char FlopConfirm[] = "本次翻牌需要消耗%s元宝，是否确定";
// An image, then the amount. The colour is fixed at ffff00, so two arguments suffice where similar
// texts take a colour too.
inline constexpr char ConsumeShow[] = "{image;%s}{color;ffff00;%s}";
inline constexpr char NoFlipYet[] = "您还没翻牌呢, 请先进行翻牌";
inline constexpr char ResetFlopConsume[] = "翻牌消耗：";
inline constexpr char FlopNum[] = "可翻牌次数：%s";
// The free first flip and the rising price are plain words here, while the real prices come from
// CrossServerData::FlipPrice; a change of those prices may call for a change of this text.
inline constexpr char CrossBossFlopTips[] =
    "1.击杀跨服BOSS可获得翻牌机会\n2.每局第一次翻牌免费，之后每次翻牌消耗的钻石逐次增加\n3.结束本局后可重新发牌";
inline constexpr char CrossBossFlopTipsName[] = "翻牌说明";
inline constexpr char FreeFlip[] = "免费翻牌";
inline constexpr char PaidFlip[] = "花费{color;1eff00;%s元宝}翻牌";
// The first two arguments meet without a separator, so any gap must come in with them. Then follow
// the colour, the item and its count: ffff00, A and 2 end the line with {color;ffff00;[Ax2]}.
inline constexpr char FlipRecord[] = "%s%s,获得{color;%s;[%sx%s]}";
inline constexpr char EndDeal[] = "结束本局";

// The cross boss window.
inline constexpr char BossLevel[] = "%s级";
inline constexpr char RefreshIn[] = "%s后刷新";
inline constexpr char Refreshed[] = "已刷新";
// Unlike BossLevel this adds no unit, so the second argument must bring its own.
inline constexpr char CircleBossLv[] = "{color;%s;%s}";
inline constexpr char TokenCost[] = "消耗跨服屠魔令：";
inline constexpr char TokenName[] = "跨服屠魔令:";
inline constexpr char BossUp[] = "已刷新";
inline constexpr char ConditionUnmet[] = "不可挑战";
inline constexpr char AddTime[] = "(%s+1)";
inline constexpr char NoOwner[] = "无";
inline constexpr char OwnerAwards[] = "归属奖励";
inline constexpr char JoinAwards[] = "参与奖励";
inline constexpr char Owner[] = "当前归属：%s";
inline constexpr char Rob[] = "抢夺归属";
inline constexpr char Challenge[] = "前往挑战";
inline constexpr char DescMissing[] = "%s\n内容未配置, \n内容字段: Language.DescTip.CrossBossTips\n索引: %s";
// The description of each copy tab, by its index in the cross copy list (from 1).
inline constexpr const char* CrossBossTips[] = {
    "1.跨服秘境的BOSS每隔一段时间刷新\n2.挑战BOSS消耗跨服屠魔令，屠魔令会随时间恢复\n3."
    "对BOSS造成最后一击者获得归属奖励，所有参与者获得参与奖励",
    "1.跨服魔域的BOSS等级更高，需达到对应转生等级才可挑战\n2.挑战BOSS消耗跨服屠魔令，屠魔令会随时间恢复\n3."
    "对BOSS造成最后一击者获得归属奖励，所有参与者获得参与奖励",
    "1.跨服神域的BOSS每隔一段时间刷新\n2.挑战BOSS消耗跨服屠魔令，屠魔令会随时间恢复\n3."
    "对BOSS造成最后一击者获得归属奖励，所有参与者获得参与奖励",
    "1.跨服神殿的BOSS只在开服一段时间后出现\n2.挑战BOSS消耗跨服屠魔令，屠魔令会随时间恢复\n3."
    "对BOSS造成最后一击者获得归属奖励，所有参与者获得参与奖励",
};
// Runs parallel to CrossBossTips and must keep its order and length. Tabs count from 1 but the
// arrays from 0: tab 2 reads element 1, and a tab above 4 has no entry in either.
inline constexpr const char* CrossBossTipsName[] = {"跨服秘境说明", "跨服魔域说明", "跨服神域说明", "跨服神殿说明"};

// The cross accessories.
inline constexpr char Upgrade[] = "升 阶";
inline constexpr char Mohua[] = "魔 化";
inline constexpr char GetStuff[] = "获取材料";
inline constexpr char StuffNotEnought[] = "材料不足";
inline constexpr char StuffWaysStr[] = "%s材料获取途径";
inline constexpr char CrossBattleDropStuff[] = "六界战场掉落";
// Colour, circles, level, then the state in brackets, for which DaCheng and WeiDaCheng are the
// words.
inline constexpr char NeedCircleLevelStr[] = "{color;%s;需要%s转%s级(%s)}";
inline constexpr char NeedGradeStr[] = "{color;%s;需要%s阶(%s)}";
inline constexpr char DaCheng[] = "已达成";
inline constexpr char WeiDaCheng[] = "未达成";
inline constexpr char MaxJie[] = "已达最高阶";
inline constexpr char MaxLevel[] = "已达最高星";
// Colour, item name, amount needed, amount owned: needing 5 of A with 3 in the bag reads A×5(拥有3).
inline constexpr char ConsumeItemContent[] = "{color;%s;%s×%s(拥有%s)}";
inline constexpr char NoAttr[] = "无";
inline constexpr char NotActiveHint[] = "装备未激活，激活后获得属性";
inline constexpr char CurAttr[] = "当前属性";
inline constexpr char NextAttr[] = "下阶属性";
inline constexpr char Consume[] = "消耗";

}  // namespace tavo::Language::CrossServer
