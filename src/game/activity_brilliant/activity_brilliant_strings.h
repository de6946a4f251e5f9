// The texts of the operational activities.
#pragma once

namespace tavo::Language::ActivityBrilliant {

inline constexpr char ActTip[] = "活动说明";
inline constexpr char SpareTime[] = "剩余时间：%s";
inline constexpr char Ended[] = "活动已结束";
inline constexpr char NoActivity[] = "暂无开启的活动";
inline constexpr char LingQuJiangLi[] = "领取奖励";
inline constexpr char GoRecharge[] = "前往充值";
inline constexpr char Recharge[] = "充值";
inline constexpr char Consumption[] = "消费";
inline constexpr char MoneyUnit[] = "元";
// The progress of a charge tier: charged, needed and the unit.
inline constexpr char TierProgress[] = "（%s/%s%s）";
inline constexpr char TodayCharge[] = "当前充值：{color;%s;%s}元";
// Claims made and claims allowed.
inline constexpr char Text20[] = "已领取：%d/%d次";
inline constexpr char RepeatChargeTip[] = "今日每充值";
inline constexpr char RepeatChargeAward[] = "即可领取一次";
// The first tab of the GM shop; the others are "GM1", "GM2" and so on.
inline constexpr char GmShopWelfare[] = "福利";
// The super exchange's price (icon, scale, count) and its limits: per player, server-wide, none.
inline constexpr char ExchangePrice[] = "现价：{image;%s;20,20;%s}{color;ffff00;%s}";
inline constexpr char ExcTip2[] = "个人限兑";
inline constexpr char ExcTip[] = "全服限兑";
inline constexpr char NumTip2[] = "{color;%s;%s}次";
inline constexpr char NoLimit[] = "今日限购:无限制";
// The price lines of the offer rows: the colours, the currency's icon and the amount.
inline constexpr char NowPrice[] = "{color;%s;现价:}{image;%s;30,25;0.35}{color;%s;%s}";
inline constexpr char FormerPrice[] = "{color;%s;原价:}{image;%s;30,25;0.35}{color;%s;%s}";
// A tier not yet reached.
inline constexpr char WeiDaCheng[] = "未达成";
// The count tiers: hunts, wings and crystals needed.
inline constexpr char XunbaoTip[] = "寻宝%s次";
inline constexpr char HKWing[] = "羽翼数量达到%s";
inline constexpr char HKJiejing[] = "晶石数量达到%s";
// The liveness grid's tasks, by their id.
inline constexpr const char* LivenessTaskTitles[] = {
    "",         "完成日常任务", "挑战材料副本", "挑战经验副本", "击杀野外首领", "参与行会活动",
    "完成押镖", "挑战试炼塔",   "竞技场挑战",   "在线一小时",   "充值任意金额"};
// A line of the card flip's records: the player's name in its colour, then the prize.
inline constexpr char BrandRecordRichFormat[] = "{color;%s;%s} 翻开了 ";

// The charge rebate's bands: a single charge between two amounts, or of at least one, and the share paid back.
inline constexpr const char* SingleChargeRange[] = {"单笔充值%s~%s钻石", "单笔充值%s钻石及以上"};
inline constexpr char ChargeFanliRate[] = "返利%s";

// The GM shop: the day's limit of a tab (goods left, money to charge), the purchase limit of goods and its button.
inline constexpr char GmShopLimit[] =
    "今日还可购买{wordcolor;ff0000;%s}种商品，累充{wordcolor;55ff00;%s}元将不再限购商品";
inline constexpr char limitBuyNot[] = "不限购";
inline constexpr char limitBuyTime[] = "限购%d次";
inline constexpr char GmShopBuy[] = "购 买";
inline constexpr char GmShopBought[] = "已购买";
inline constexpr char GmShopNoGoods[] = "暂无商品";

// The real-money offers: the former price, what is left to buy, the return reward (icon, colour, count), the
// states of a ladder's grade and its price on the button.
inline constexpr char FormerPriceYuan[] = "原价:%s元";
inline constexpr char PurchasesLeft[] = "{color;%s;剩余次数：%s次}";
inline constexpr char ReturnAward[] = "立返:{image;%s;30,25;0.35}{color;%s;%s}";
inline constexpr char ExpiresIn[] = "后过期";
inline constexpr char GradeExpired[] = "{color;%s;已过期}";
inline constexpr char GradeBought[] = "{color;%s;已购买}";
// The name of the grade on sale is markup of its own, so it stands between the two red runs.
inline constexpr char GradeUnlock[] = "{color;%s;购买}%s{color;%s;自动解锁}";
inline constexpr char PreviousGrade[] = "上一档";
inline constexpr char BuyForYuan[] = "%s元购买";
// The privilege pack's slots, where its configuration names none, and the word after a slot's count.
inline constexpr const char* PrivilegeSlots[] = {"材料副本", "戒灵副本", "经验BOSS", "活跃任务"};
inline constexpr char SlotTimes[] = "次数";

// A draw of the tower, after the player's name: the prize follows.
inline constexpr char Text11[] = " 抽中了 ";

// The cross-server honour ranking: the amount before a number, a tier's and a place's captions.
inline constexpr char GoldConsume[] = "消费钻石：";
inline constexpr char LevelNumFormat[] = "第%d档";
inline constexpr char RankNumFormat[] = "第%d名";

// The treasure pavilion: a paid throw's price, the free throws left, the alert of a step or floor reward, a claim's
// record (the name, then the steps or floors of the reward) and the words after the goals.
inline constexpr char Text6[] = "每次投掷消耗%s钻石";
inline constexpr char CanbaogeTip1[] = "今日剩余免费次数：%s";
inline constexpr const char* CanbaogeAlert[] = {"累计步数达到即可领取以下奖励", "累计层数达到即可领取以下奖励"};
inline constexpr char CanbaogeLingqu2[] = "%s领取了%s步奖励";
inline constexpr char CanbaogeLingqu[] = "%s领取了%s层奖励";
inline constexpr char Text23[] = "步";
inline constexpr char Text24[] = "层";

// The treasure pavilion's exchange: its two tabs, the limit count (colour, count, limit) and a record's verb.
inline constexpr const char* CanbaogeTabGroup[] = {"奇珍兑换", "秘闻兑换"};
inline constexpr char NumTip[] = "{color;%s;%s}/%s";
inline constexpr char Text25[] = " 兑换了 ";

}  // namespace tavo::Language::ActivityBrilliant
