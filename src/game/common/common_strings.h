// Texts that many features share.
#pragma once

#include <array>

namespace tavo::Language::Common {

inline constexpr std::array GameName{"龙城传说"};
inline constexpr char Confirm[] = "确定";
inline constexpr char Cancel[] = "取消";
inline constexpr char ZanWu[] = "暂无";
inline constexpr char IsOnCrossserver[] = "跨服中无法使用该功能";
inline constexpr char Consume[] = "消耗";
// The suit window's tab on the magic equipment's synthesis page and on its magic page.
inline constexpr const char* MagicEquipSuitTabbar[] = {"进阶套装", "附魔套装"};
inline constexpr char Have[] = "拥有";
// Before what the next tier of a suit gives.
inline constexpr char AddTipText2[] = "{color;a6a6a6;下一阶：}";
inline constexpr char De[] = "的";
inline constexpr char Stuff[] = "材料";
inline constexpr char SysTip_1[] = "该功能暂未开放";
inline constexpr char SysTip_3[] = "60级后才可交易";
inline constexpr char Wu[] = "无";
inline constexpr char NotRanked[] = "未上榜";
inline constexpr char Agree[] = "同意";
inline constexpr char Expired[] = "已失效";
inline constexpr char AtTop[] = "已经是最高级了";
inline constexpr char Opens[] = "开放";
inline constexpr char CurrentAttrs[] = "当前属性";
inline constexpr char Refining[] = "精炼";
inline constexpr char StoneInlay[] = "宝石镶嵌";
inline constexpr char SkillNotLearned[] = "尚未学会该技能";
inline constexpr char ActivateSpaced[] = "激  活";
inline constexpr char Yuan[] = "元";
inline constexpr char RechargeYuan[] = "充值%s元";
inline constexpr char ContentToLong[] = "输入的内容太长了";
inline constexpr char AlreadyTopLv[] = "已达最高等级";
// An operation whose table row is missing.
inline constexpr char SysTip_2[] = "当前无法进行此操作";
inline constexpr char NoActivate[] = "未激活";
inline constexpr char IsMax[] = "已达到最高级";
// The one line of a growth page's next-level list at the top.
inline constexpr char MaxLv[] = "已满级";
inline constexpr char Activate[] = "激 活";
inline constexpr char Up[] = "升 级";
inline constexpr char IKnow[] = "我知道了";
inline constexpr char GoTo[] = "前往";
inline constexpr char RemainTime[] = "剩余时间";
// A place of a ranking that nobody holds.
inline constexpr char XuWenYiDai[] = "虚位以待";
inline constexpr char NotOpenTips[] = "暂未开放";

// The shared dialogs.
inline constexpr char WXTS[] = "温馨提示";
inline constexpr char DontTip[] = "不再提示";
inline constexpr char MaxValue[] = "已达到最大数量";
inline constexpr char NumCantBeZero[] = "数量不能为0";
inline constexpr char Gathering[] = "采集中……";
inline constexpr char Dierrfreshcd[] = "复活冷却：";
inline constexpr char Cell_Lock_Tip[] = "该物品已被锁定";
// When the connection is lost.
inline constexpr char ReLogin[] = "重新登录";
inline constexpr char AutoReStart[] = "重新连接";
inline constexpr char EndGame[] = "退出游戏";

// Why a piece cannot be worn.
inline constexpr char EquipTip_1[] = "等级不足，无法穿戴";
inline constexpr char EquipTip_2[] = "转生等级不足，无法穿戴";
inline constexpr char EquipTip_3[] = "性别不符，无法穿戴";
inline constexpr char EquipTip_4[] = "轮回等级不足，无法穿戴";
inline constexpr char EquipTip_5[] = "元神等级不足，无法穿戴";

// Names.
inline constexpr std::array InputNameTips{"请输入新的名字", "名字不能为空"};
inline constexpr char IllegalContent[] = "内容含有不允许的字词";
inline constexpr char EditName[] = "请输入角色名";
inline constexpr char NameToLong[] = "角色名不能超过六个字";
inline constexpr char NamePrefix[] = "s%d.";

// Numbers and time.
inline constexpr char Wan[] = "万";
inline constexpr char Yi[] = "亿";
inline constexpr char CDTime[] = "冷却时间";
inline constexpr char Free[] = "免费";
// The weekdays' names, Monday first and Sunday last.
inline constexpr std::array CHNWeekDays{"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
// Measure words, by the kind of thing counted.
inline constexpr std::array UnitName{"个", "件", "只", "颗", "张", "份", "次", "天"};
namespace TimeList {
inline constexpr char d[] = "天";
inline constexpr char h[] = "小时";
inline constexpr char min[] = "分钟";
inline constexpr char s[] = "秒";
}  // namespace TimeList

// Roles.
inline constexpr char Ji[] = "级";
inline constexpr char Zhuan[] = "转";
inline constexpr char Xing[] = "星";
inline constexpr char Unlimited[] = "无限制";
inline constexpr char No[] = "不限";
inline constexpr char LevelFormat[] = "%d级%d转";
inline constexpr std::array ProfName{"通用", "战士", "法师", "道士"};
inline constexpr std::array CampName{"中立", "朱雀", "青龙", "玄武"};
inline constexpr std::array SexName{"男", "女"};

// The main role in the world.
inline constexpr char CancelAutoFindWay[] = "再次移动将取消自动寻路或自动战斗";
inline constexpr char XinshouModeChangeTips[] = "切换攻击模式后将失去新手保护，其他玩家可以攻击你。确定切换吗？";
inline constexpr char FreeFly[] = "免费传送";
inline constexpr char CannotAtkBoss[] = "击杀次数已用完，无法对BOSS造成伤害";

// Currencies.
inline constexpr char BindCoin[] = "绑定金币";
inline constexpr char Coin[] = "金币";
inline constexpr char BindGold[] = "绑定钻石";
inline constexpr char Gold[] = "钻石";
inline constexpr char Diamond[] = "钻石";
inline constexpr char RedDiamond[] = "红钻";
inline constexpr char Ticket[] = "礼券";
inline constexpr char YzScore[] = "勇者积分";
inline constexpr char RechargeAlertText[] = "钻石不足，是否前往充值？";
inline constexpr char BtnRechargeGo[] = "前往充值";
inline constexpr char BtnRechargeText[] = "充 值";
// The currency label of a price row that names none.
inline constexpr std::array<const char*, 1> MoneyTypeStr = {"元"};
inline constexpr char Recharge[] = "充值";

// Activations, boxes, rankings and claims.
inline constexpr char CanActivate[] = "可激活";
inline constexpr char BoxNoTimes[] = "宝箱已没有可开启的次数";
inline constexpr char DeleteDiamondBox[] = "丢弃后宝箱将消失，未开启的奖励无法再获得，确定丢弃吗？";
inline constexpr char Ming[] = "名";
inline constexpr char LingQu[] = "领取";
inline constexpr char GoImmediately[] = "立即前往";
inline constexpr char Reset[] = "重置";
inline constexpr char YiLingQu[] = "已领取";
inline constexpr char LingQuJiangLi[] = "领取奖励";
inline constexpr char CanPurchase[] = "购买";
// Day and stage numbers, from 1.
inline constexpr std::array<const char*, 10> ChineseNum = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

}  // namespace tavo::Language::Common
