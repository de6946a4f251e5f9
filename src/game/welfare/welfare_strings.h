// The texts of the welfare window and its pages.
#pragma once

namespace tavo::Language::Welfare {

inline constexpr char DailySignTips[] =
    "{color;ffe08a;每日签到}\n"
    "1.每天登录可签到一次，领取当天的签到奖励\n"
    "2.错过的日子可花费元宝补签\n"
    "3.本月累积签到达到天数，可开启对应的累签宝箱\n"
    "4.贵族达到要求时，部分日子的奖励会翻倍";
inline constexpr char GoldFindBack[] = "是否花费{color;1eff00;%s元宝}补签这一天？";
inline constexpr char ChestTips[] = "本月累积签到{color;1eff00;%s天}可领取以下奖励";
inline constexpr char DayCaption[] = "第%d天";
inline constexpr char MonthSignTimes[] = "本月累积签到次数：";
inline constexpr char InputLiBaoMa[] = "请输入礼包兑换码";
inline constexpr char CanNotBuyFinancing[] = "您暂时无法购买理财计划";
inline constexpr char BuyFinancingReq1[] = "购买条件：VIP等级达到%s级";
inline constexpr char BuyFinancingReq2[] = "提升VIP等级即可购买，收益翻倍";
inline constexpr char ActivateVip[] = "激活VIP";
inline constexpr char NoAffiche[] = "暂无更新公告";

namespace Gift {
inline constexpr char GotSucc[] = "礼包领取成功，请查收邮件";
inline constexpr char HaveGot[] = "该礼包码已经领取过了";
inline constexpr char CanNoUse[] = "礼包码无效";
inline constexpr char OtherErrors[] = "领取失败，请稍后再试";
}  // namespace Gift

}  // namespace tavo::Language::Welfare
