// The texts of the board pages of the activity windows: the card flip, the eggs, the lucky bags, the firecrackers,
// the treasure hunt and the raw-stone appraisal.
#pragma once

namespace tavo::Language::ActivityBrilliant {

// A date of the activity's window: month, day, hour and minute.
inline constexpr char AboutTime[] = "%d月%d日%02d:%02d";
// The card flip: the confirm of a paid turn (gold), the deals left (colour, count).
inline constexpr char OpenBrandAlertFormat[] = "翻开这张牌需要花费%s钻石，是否继续？";
inline constexpr char BrandTimesFormat[] = "剩余翻牌次数：{color;%s;%s}";
// The lucky bags' and the appraisal boxes' page label (page, pages), which names the page so that it does not read as
// a count of bags; the award preview (colour, counted, needed).
inline constexpr char FudaiTip[] = "第%s/%s页";
inline constexpr char AwardShowText[] = "购买福袋达到指定次数可领取：{color;%s;%s/%s}";
inline constexpr char AwardShowText2[] = "鉴定次数达到要求可领取：{color;%s;%s/%s}";
// The treasure hunt: the draw buttons (times), the hunt items held, a tier's score and a record line.
inline constexpr char HuntTreasureTimes[] = "寻宝%s次";
inline constexpr char HaveTreasureNum[] = "拥有：%s";
inline constexpr char HaveScore[] = "%s积分";
inline constexpr char GetSomething[] = "获得了";
// Name colour, name colour, name, name colour, verb, item colour, item name, item id, item colour, count: the item
// is a link to its tip.
inline constexpr char Txt[] =
    "{color;%s;[}{color;%s;%s}{color;%s;]}%s{color;%s; }{Linkitem;%s;%s;%s}{color;ffffff;×%s}";
// The appraisal: the free appraisal to come, a record line (player, item).
inline constexpr char AddOneCount[] = "后增加1次免费鉴定";
inline constexpr char AuthValueRecord[] = "{color;ffff00;%s}鉴定获得了%s";

// The pages' own lines.
inline constexpr char EggSpareTime[] = "活动剩余时间:{color;00ff00;%s}";
inline constexpr char FirecrackerLeft[] = "  再砸碎{wordcolor;00ffaa;%s}个小鞭炮\n可免费连砸三个大鞭炮";
inline constexpr char FirecrackerSilence[] = "消声";
inline constexpr char FirecrackerCost[] = "{color;%s;%s}可获得一份奖励,#物品不足时每次消声消耗{color;1eff00;%s元宝}";
inline constexpr char AppraiseOne[] = "是否消耗{color;%s;%s×%s}，鉴定1次原石";
inline constexpr char AppraiseAll[] = "是否消耗{color;%s;%s×%s}%s，鉴定%d次原石";
inline constexpr char AppraiseAllRest[] = "和{color;%s;%s×%s}";

// The card flip's reset button; the price line of a firecracker's break (the currency's picture, the amount).
inline constexpr char ResetBrand[] = "重新洗牌";
inline constexpr char Consume_Show[] = "消耗：{image;%s;30,25;0.5}%s";

// The ticket wheel: the charge that opens it today (gold), the two ticket lines (colour, tickets held, tickets a draw
// needs, tickets taken), why a draw is refused (closed, charge tickets, consumption tickets) and a log line's verb.
inline constexpr char TurntableOpenDec[] = "今日充值满{color;ffff00;%s}钻石开启转盘";
inline constexpr char TurntableStuff1[] = "充值券：{color;%s;%s}(需%s) 已领%s张";
inline constexpr char TurntableStuff2[] = "消费券：{color;%s;%s}(需%s) 已领%s张";
inline constexpr const char* TurntableLimit[] = {"今日充值未达到开启条件", "充值券不足", "消费券不足"};
inline constexpr char XunBaoPrefix[] = "抽中了";

// The draw rebate wheel: a slot of its tip (reward, rate, colour, times), a world record's name (colour, name), the
// gold and rate of a record, the own record's head (its word).
inline constexpr char FanLiNum[] = "奖励%s钻石 返利%s%%：已抽中{color;%s;%s}次\n";
inline constexpr char FanLiRecord_1[] = "{color;%s;%s}";
inline constexpr char FanLiRecord_2[] = "消费{color;ffff00;%s}钻石 返利{color;1eff00;%s%%}";
inline constexpr char FanLiRecord_3[] = "{color;cccccc;%s}";
inline constexpr char Text19[] = "我";
// Before the rebate wheel's time left: the chat's word, kept apart from the event pages' own text of the same name.
namespace Boards {
inline constexpr char Wait[] = "剩余时间：";
}  // namespace Boards

// The gold rotary table: a jackpot win (red ×2, name, red ×2, percent, item, red, amount, item), a cumulative
// reward (draws, colour, counted, needed) and the time left.
inline constexpr char Text37[] = "{color;%s;[}{color;%s;%s}{color;%s;]}抽中{color;%s;%s%%}%s，获得{color;%s;%s}%s";
inline constexpr char GoldDrawTimes[] = "累计抽奖{color;1eff00;%d}次{color;%s;（%s/%s）}";
inline constexpr char GoldTimeLeft[] = "活动时间剩余:{color;21c610;%s}";

}  // namespace tavo::Language::ActivityBrilliant
