// The texts of the noble VIP, its window and pages, the noble investments and the king road.
#pragma once

#include <array>

namespace tavo::Language::ZsVip {

inline constexpr char Text_1[] = "贵族等级";
// The price of a VIP grade's day gift.
inline constexpr char VipTip1[] = "是否花费%s钻石购买该VIP礼包？";
// Title of the day gift's button once the gift is bought; Buy is its title before that.
inline constexpr char Bought[] = "已购买";
inline constexpr char Buy[] = "购 买";
inline constexpr char NoLevel[] = "未入贵族";
// Entry 0 is the first tier, so a tier counted from 1 needs one taken off; the same holds for the
// stars in level.
inline constexpr std::array<const char*, 5> jieshu = {"一阶", "二阶", "三阶", "四阶", "五阶"};
inline constexpr std::array<const char*, 3> level = {"一星", "二星", "三星"};
inline constexpr char InvestName[] = "贵族投资%d";
// A colour, a count and an item's name.
inline constexpr char Tip3[] = "是否花费{color;%s;%s}%s购买该贵族礼包？";
inline constexpr char IntoMap[] = "进入贵族地图";
// A price and a tier's name.
inline constexpr char IntoMapTip[] = "进入贵族地图需要花费%s钻石，当前可进入%s地图，是否进入？";
inline constexpr char IntoMapTip2[] = "成为贵族后才能进入贵族地图";
// Takes the level to reach.
inline constexpr char Tip4[] = "提升至%s可进入下一张贵族地图";
inline constexpr char GetPoints[] = "获取积分";
inline constexpr char InvestTaken[] = "今天已领取";
inline constexpr char InvestTake[] = "领 取";

namespace KingRoad {
// The login days of the forever part.
inline constexpr char Text_4[] = "累计登录%s天即可领取全部王者之路奖励";
// Title, Content and BtnTitle run in the same order: daily gift, daily exchange, shop, level
// rewards, forever part. Moving an entry in one means moving it in all three.
inline constexpr std::array<const char*, 5> Title = {"每日礼包", "每日兑换", "王者商城", "等级奖励", "永久王者之路"};
inline constexpr std::array<const char*, 5> Content = {
    "开启王者之路后每天可领取免费礼包\n购买永久王者之路后还可领取豪华礼包",
    "每天可用钻石兑换丰厚奖励\n王者之路等级越高兑换越划算",
    "随王者之路等级解锁的超值商品\n每一级都有新货上架",
    "每提升一级王者之路都可领取等级奖励\n消耗道具可兑换王者经验",
    "一次购买永久生效\n解锁每天可领的豪华礼包",
};
inline constexpr std::array<const char*, 5> BtnTitle = {"领取礼包", "前往兑换", "前往商城", "领取奖励", "立即购买"};
// A level.
inline constexpr char ShopTitle[] = "%s级";
// The entries take five, two and one arguments. The discount in the first is in tenths of the
// price, so 8 reads as paying 80 percent.
inline constexpr std::array<const char*, 3> ShopContent = {
    "消耗%s个%s可兑换%s点王者经验，拥有%s可享受%s折优惠",
    "王者之路%s级奖励，达到%s级后可领取",
    "王者之路%s级商品",
};
// Inside KingRoad this name hides the outer Text_1, which is the noble level caption.
inline constexpr char Text_1[] = "原价";
inline constexpr char Text_2[] = "现价";
inline constexpr char Text_3[] = "王者之路等级不足，无法购买该级商品";
// The third entry is a note that claiming is once a day, so it has no partner in GiftBtnTitle.
inline constexpr std::array<const char*, 3> GiftTitle = {"免费礼包", "豪华礼包", "每日可领取一次"};
inline constexpr std::array<const char*, 2> GiftBtnTitle = {"领取免费礼包", "领取豪华礼包"};
inline constexpr char ExchangeTitle[] = "王者兑换";
inline constexpr std::array<const char*, 2> ExchangeBtnTitle = {"关 闭", "兑 换"};
// The third entry takes a colour, the exchanges done today and the daily limit.
inline constexpr std::array<const char*, 4> ExchangeContent = {"消耗", "可获得", "今日已兑换：{color;%s;%s}/%s次",
                                                               "王者之路等级越高，兑换所得越多"};
inline constexpr char ExpTitle[] = "兑换王者经验";
inline constexpr std::array<const char*, 2> ExpBtnTitle = {"关 闭", "兑 换"};
// The first three entries take two, three and two arguments, the others none.
inline constexpr std::array<const char*, 6> ExpContent = {
    "每次兑换获得%s点经验，升至下一级需要%s点",
    "消耗%s个%s兑换%s点王者经验",
    "拥有%s可享受%s折优惠",
    "消耗",
    "（未激活）",
    "优惠价",
};
inline constexpr char LeastOne[] = "最少兑换1次";
inline constexpr char NotEnough[] = "消耗不足，无法再增加次数";
inline constexpr char MostTimes[] = "单次兑换不能超过%s次";
}  // namespace KingRoad

}  // namespace tavo::Language::ZsVip
