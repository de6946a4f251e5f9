// The texts of the contest, ranking, tier and rebate pages: the daily contests, the charge and consumption rankings,
// the cumulative tiers, the limited charge, the consecutive and cumulative rebates, the super-value charge and the
// consumption pages.
#pragma once

#include <array>

namespace tavo::Language::ActivityBrilliant {

// The unit after an amount of gold.
inline constexpr char Wing[] = "钻石";
// The own rank of a contest page, and of a ranking gift page, while the role is not ranked.
inline constexpr char MyRanking[] = "未上榜";
inline constexpr char NoRanking[] = "我的排名：{color;ff2828;未上榜}";

// The personal rewards of the daily contests: the amount of the day that unlocks a row.
inline constexpr char Act82Tip1[] = "今日充值达到{color;ffff00;%s}钻石";
inline constexpr char Act81Tip1[] = "今日消费达到{color;ffff00;%s}钻石";
// A place of a ranking.
inline constexpr char Text3[] = "第%s名";
// The amount of a ranked role, and the requirement of a vacant place.
inline constexpr char RankGold[] = "%s元宝";
inline constexpr char RankGoldVacant[] = "%s元宝上榜";
// The own place on the ranking gift page, with its colour.
inline constexpr char GiftRank[] = "我的排名：{color;%s;%s}";
// The texts of the two ranking gifts, by activity: its number and its text.
struct ByAct {
  int act_id;
  const char* text;
};
constexpr const char* Of(const ByAct (&table)[2], int act_id) {
  return table[0].act_id == act_id ? table[0].text : table[1].text;
}
// The own amount on the gift pages, in money units: the charge ranking gift (11) and the consumption one (88).
inline constexpr ByAct GiftTip[2] = {{11, "活动期间累计充值：{color;%s;%s}元"},
                                     {88, "活动期间累计消费：{color;%s;%s}元"}};
// The first place's requirement, by activity.
inline constexpr char GiftFirstCharge[] = "累计充值{color;%s;%s}元宝可参与";
inline constexpr char GiftFirstConsume[] = "累计消费{color;%s;%s}元宝可参与";
// The requirement of a place and of the participation row, before "可参与".
inline constexpr ByAct GiftTip2[2] = {{11, "累计充值{color;%s;%s}元宝"}, {88, "累计消费{color;%s;%s}元宝"}};
inline constexpr char CanJoin[] = "可参与";
// The header of today's cumulative charge.
inline constexpr char LeiChongTipTitle[] = "今日累计充值：{color;ffff00;%s}元";
// A day row of the consecutive rebate: the share of the daily charge, and the rebate in gold.
inline constexpr char LianxuFanliFormat[] = "返利{color;1eff00;%s}  ({color;ffffff;%s}钻石)";
// The cumulative rebate: the days (colour, charged days, days needed), then the day's charge against its amount.
inline constexpr char HasChargeDayFormat1[] = "已充值天数：{color;%s;%s/%s}";
inline constexpr char Text47[] = "今日充值：%s/%s元";
// The super-value charge's cumulative target: colour, charged and needed, in money units.
inline constexpr char HasChargeFormat[] = "活动累计充值：{color;%s;%s/%s}元";
// The brackets of the consumption returns: below a first bound, between two, from a last one on.
inline constexpr std::array<const char*, 3> ConsumeRangeGroup = {"消费%s钻石以下", "消费%s~%s钻石", "消费%s钻石及以上"};

}  // namespace tavo::Language::ActivityBrilliant
