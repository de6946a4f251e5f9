// The texts of the shared dialogs.
#pragma once

#include <array>
#include <utility>

namespace tavo::Language {

namespace Dialogs {
// By MenuIndex.
inline constexpr std::pair<int, const char*> CustomMenuList[] = {
    {0, "查看信息"},  {2, "交易"},      {3, "私聊"},      {4, "加为好友"},  {5, "邀请入队"},  {6, "申请入队"},
    {10, "邀请入会"}, {15, "请离队伍"}, {16, "移交队长"}, {17, "删除好友"}, {18, "取消屏蔽"}, {19, "屏蔽"},
    {31, "追踪"},     {32, "删除仇人"}, {35, "逐出行会"}, {36, "职位任免"}, {37, "禅让会长"}, {38, "副会长"},
    {39, "青龙堂主"}, {40, "朱雀堂主"}, {41, "白虎堂主"}, {42, "玄武堂主"}, {43, "普通成员"},
};

inline constexpr char Content[] =
    "亲爱的玩家，非常抱歉，游戏出现错误，我们已经进行记录，请您重新登录游戏，祝游戏愉快！";
inline constexpr char Ignore[] = "忽略";
// An attribute text with no rows.
inline constexpr char MaxTip[] = "已经是最高级了";

// Read by place: RankCaption uses 0 to 2, so those entries must keep their order.
inline constexpr std::array Name{"战力", "翅膀", "官职", "等级"};
inline constexpr char WingStage[] = "%d阶%d星";

inline constexpr char BuyAndUse[] = "购买并使用";
// Takes the colour first and the count second, both as %s.
inline constexpr char BuysLeftToday[] = "今日还可购买{color;%s;%s}次";
// Its placeholder is {} and not a % mark, because the text goes to Log and not to Format.
inline constexpr char NotSold[] = "商店未出售 item_id = {}";  // a log line
// The arguments here and in TipDayLimit are the colour, the buys left and the limit, in that
// order; swapping the two numbers would still format but read wrongly.
inline constexpr char RowDayLimit[] = "每日限购：{color;%s;%d / %d}";
inline constexpr char TipDayLimit[] = "每日限购: {color;%s;%d / %d}";
inline constexpr char ConsumeOne[] = "消耗1个 (拥有{wordcolor;%s;%d}个)";
inline constexpr char BuyTipMoveTo[] = "是否立即传送前往？";

inline constexpr char TraceTip1[] = "确定要追踪这名仇人的位置吗？";

}  // namespace Dialogs

}  // namespace tavo::Language
