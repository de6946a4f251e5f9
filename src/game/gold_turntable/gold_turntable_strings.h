// The texts of the gold turntable window.
#pragma once

namespace tavo::Language {

namespace GoldTurntable {
// A win: name colour, name colour, name, name colour, the verb, item colour, item name, item id, item colour, count.
// The item is a link to its tip.
inline constexpr char Txt[] =
    "{color;%s;[}{color;%s;%s}{color;%s;]}%s{color;%s; }{Linkitem;%s;%s;%s}{color;ffffff;×%s}";
// A win in a share slot: name colour, name colour, name, name colour, the verb, the share (a link to the item of
// the slot: item id, item colour), the word before the amount, item colour, the amount won.
inline constexpr char Txt2[] = "{color;%s;[}{color;%s;%s}{color;%s;]}%s{Linkitem;%s;%s;%s}%s{color;%s;%s}";
inline constexpr char Prefix[] = "抽中了";
// The draws made toward a count reward: colour, made, required.
inline constexpr char Text9[] = "累计抽奖：{color;%s;%s}/%s次";
// A share slot's label: the share.
inline constexpr char Text10[] = "奖池%s";
inline constexpr char Text11[] = "抽中了";
inline constexpr char Text12[] = "，获得";
inline constexpr char JackpotTitle[] = "当前奖池";
inline constexpr char AddPerDraw[] = "每次抽奖奖池增加：";
inline constexpr char DrawCost[] = "单次消耗：";
inline constexpr char TimeLeft[] = "剩余时间：";
inline constexpr char Skip[] = "跳过动画";
inline constexpr char DrawOne[] = "抽1次";
inline constexpr char DrawTen[] = "抽10次";
inline constexpr char DrawFifty[] = "抽50次";
inline constexpr char Claim[] = "领取";
inline constexpr char Rewards[] = "累计奖励";
inline constexpr char Records[] = "全服记录";
}  // namespace GoldTurntable

}  // namespace tavo::Language
