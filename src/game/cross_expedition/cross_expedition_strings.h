// The texts of the cross-server expedition.
#pragma once

#include <array>

namespace tavo::Language::CrossExpedition {

// The slots of the magic equipment, from slot 1.
inline constexpr std::array<const char*, 10> MagicEquip{"魔戒", "魔镯", "魔链", "魔冠", "魔符",
                                                        "魔甲", "魔带", "魔靴", "魔盾", "魔珠"};

// Filled in this order: the seconds, then the two figures of the head count.
inline constexpr char Matching[] = "正在匹配中……（%s秒）[%s/%s]人";
inline constexpr char OpenDay[] = "开服第%s天";
inline constexpr char Opens[] = "开放";
inline constexpr char OpenTimes[] = "开放时间： {color;55ff00;%s}";
// The first argument is the colour and the second the number of tries, so swapping them would
// break the markup.
inline constexpr char TriesLeft[] = "今日剩余次数：{color;%s;%s}次";
inline constexpr char BuyTry[] = "是否花费%s元宝购买一次";
inline constexpr char DayScore[] = "今日个人积分：%s";
inline constexpr char BoxTitle[] = "个人积分奖励";
inline constexpr char BoxText[] = "今日累计达至%s积分，领取#{colorandsize;000000;5; }\n";
// One award cell. The two trailing spaces keep neighbours apart when several are joined in a line.
inline constexpr char BoxAward[] = "{cell;%s;%s;%s;%s}  ";
inline constexpr char PlaceAward[] = "第 %d 名奖励";
// For a range of places, first and last; PlaceAward above is the form for a single place.
inline constexpr char PlacesAward[] = "第 %d-%d 名奖励";
inline constexpr char Countdown[] = "开启倒计时：";
inline constexpr char TimeTips[] = "%d天%d时%d分";
// The adjacent literals join into one string, so lines break only where "\n" is written. A new
// rule needs its own "\n" before it.
inline constexpr char JingjiChangContent[] =
    "{color;ffff00;竞技场规则}\n"
    "1. 每日开放时段内可报名匹配，双方各五人，击杀敌方获得个人积分与阵营积分。\n"
    "2. 阵营积分先达上限或时间结束时积分高者获胜。\n"
    "3. 每日个人积分达到要求可领取积分宝箱，每周积分决定段位与排名奖励。";
inline constexpr char BingHuoContent[] =
    "{color;ffff00;冰火战场规则}\n"
    "1. 开放时段内报名匹配，寒冰与烈火两方对决。\n"
    "2. 击杀、助攻与占领均可获得贡献积分。\n"
    "3. 战斗结束后按个人排名发放奖励。";

// The ranks.
inline constexpr char MyPlace[] = "第%s名";
inline constexpr char Unranked[] = "未上榜";
inline constexpr char NoSegment[] = "无";
inline constexpr char SegmentReached[] = "本赛季段位达到 {color;ffff00;%s} ({color;%s;%s/%s})";
// Takes the colour before the place, and the place as text.
inline constexpr char RankReward[] = "竞技排行 {color;%s;第 %s 名} 奖励";
inline constexpr char ListedAt[] = "%s积分上榜";

// The merit shop.
inline constexpr char LimitLeft[] = "当前剩余购买数量：{color;%s;%d}";

// The magic equipment.
inline constexpr char Merit[] = "战功：{color;%s;%s/%s}";
inline constexpr char DanNone[] = "未激活";
// A currency that a synthesis costs: its icon, then held and needed in ten thousands.
inline constexpr char ComposeTip2[] = "{image;%s;%s;%s;%s;%s}{color;%s;%s万/%s万}";
inline constexpr char TipEnchantment[] = "附魔属性";

}  // namespace tavo::Language::CrossExpedition
