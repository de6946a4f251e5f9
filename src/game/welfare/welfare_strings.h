// The texts of the welfare window and its pages.
#pragma once

#include <array>

namespace tavo::Language::Welfare {

// Adjacent literals join into one string, so a line breaks only where \n stands, and the last line
// carries none.
inline constexpr char DailySignTips[] =
    "{color;ffe08a;每日签到}\n"
    "1.每天登录可签到一次，领取当天的签到奖励\n"
    "2.错过的日子可花费钻石补签\n"
    "3.本月累积签到达到天数，可开启对应的累签宝箱\n"
    "4.贵族达到要求时，部分日子的奖励会翻倍";
inline constexpr char GoldFindBack[] = "是否花费{color;1eff00;%s钻石}补签这一天？";
inline constexpr char ChestTips[] = "本月累积签到{color;1eff00;%s天}可领取以下奖励";
inline constexpr char DayCaption[] = "第%d天";
inline constexpr char MonthSignTimes[] = "本月累积签到次数：";
inline constexpr char InputLiBaoMa[] = "请输入礼包兑换码";
inline constexpr char CanNotBuyFinancing[] = "您暂时无法购买理财计划";
// CkBuyFinancingView fills this %s with an integer through Format, so the text suits that helper
// and not plain printf.
inline constexpr char BuyFinancingReq1[] = "购买条件：VIP等级达到%s级";
inline constexpr char BuyFinancingReq2[] = "提升VIP等级即可购买，收益翻倍";
inline constexpr char ActivateVip[] = "激活VIP";
inline constexpr char OnlineTips[] =
    "{color;ffe08a;在线奖励}\n"
    "1.每天在线时间达到要求即可领取对应奖励\n"
    "2.在线时间每天零点重新计算\n"
    "3.每周在线获得的钻石可在下周领取";
inline constexpr char OnlineTaken[] = "已领取";
inline constexpr char OnlineCanTake[] = "可领取";
inline constexpr char LoginDays[] = "累计登陆天数：";
inline constexpr char ExtraReward[] = "每日首充领取额外奖励（%d/1）";
inline constexpr char Taken[] = "已领取";
inline constexpr char TakeReward[] = "领取奖励";
// The size follows the list, index 0 to 4; an entry inserted in the middle shifts the index of
// those after it.
inline constexpr std::array RechargeTitles{"前往充值", "领取奖励", "已领取", "已过期", "天数不够"};
// Index 0 is coins and 1 is gold, one below the values of FindresTips::tip_type_.
inline constexpr std::array FindreTitle{"金币找回", "钻石找回"};
// The amount fills the first %s and the currency's name the second: 500 and 钻石 read as 500钻石, both
// inside the colour.
inline constexpr char AllFindresTxt[] = "是否花费{color;1eff00;%s%s}找回全部资源？";
inline constexpr char FindresNotZs[] = "钻石不足，是否前往充值？";
inline constexpr char FindresTimes[] = "{wordcolor;ffff00;(%d)次}";
inline constexpr char Coin[] = "金币";
inline constexpr char Gold[] = "钻石";

namespace Gift {
inline constexpr char GotSucc[] = "礼包领取成功，请查收邮件";
inline constexpr char HaveGot[] = "该礼包码已经领取过了";
inline constexpr char CanNoUse[] = "礼包码无效";
inline constexpr char OtherErrors[] = "领取失败，请稍后再试";
}  // namespace Gift

}  // namespace tavo::Language::Welfare
