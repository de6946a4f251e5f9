// The texts of the donation rankings.
#pragma once

namespace tavo::Language {

namespace Donation {
inline constexpr char Text_1[] = "{color;e8bf62;【捐献规则】}";
inline constexpr char Text_2[] = "单次捐献：";
inline constexpr char Text_3[] = "参与奖励";
inline constexpr char Text_4[] = "排名奖励在活动结束后发放";
inline constexpr char Text_5[] = "我的捐献";
inline constexpr char Text_6[] = "我的排名";
inline constexpr char Text_7[] = "捐  献";
// In place of the role's own place, while it has none.
inline constexpr char NeedGuild[] = "需要加入任意行会";
inline constexpr char NeedCharge[] = "需要充值%s元";
inline constexpr char DonationTitle[] = "捐献排名";
inline constexpr char DonationContent[] =
    "1.每次捐献消耗固定数量的货币，捐献越多排名越高。\n"
    "2.排名前列的玩家可获得称号与属性加成，所有参与者均可获得参与属性。\n"
    "3.活动结束后可领取排名奖励。";
inline constexpr char ContentNote[] = "内容字段: Language.DescTip.DonationContent";
// The buff tip of a donation type: the role's place in its ranking.
inline constexpr char BuffRank[] = "捐献排名：第%s名";
}  // namespace Donation

}  // namespace tavo::Language
