// The texts of the tip windows.
#pragma once

#include <array>

namespace tavo {
enum class TipHandle;
}

namespace tavo::Language::Tip {

const char* ButtonLabel(TipHandle handle);

// What a button asks or answers.
inline constexpr char DescardItemAlert[] = "确定要丢弃{color;%s;%s}吗？丢弃后无法找回。";
inline constexpr char DestroyItemAlert[] = "确定要销毁{color;%s;%s}吗？销毁后无法找回。";
inline constexpr char TipShow4[] = "经验珠尚未蓄满";
inline constexpr char SelectNumTitle[] = "选择数量";
inline constexpr char SplitWholeStack[] = "拆分数量需少于物品数量";

inline constexpr char TimeTip[] = "失效时间：%d年%d月%d日 %02d:%02d:%02d";
inline constexpr char ExpMemory[] = "剩余容量：%s/%s";
inline constexpr char BagFlushError[] = "背包刷新错误";

// The buff tip.

// The red packet tip.
inline constexpr char CanGrabAgain[] = "可再抢红包";
inline constexpr char GrabAgainIn[] = "秒后可再抢";

// The buttons of the list of ways.
inline constexpr char WayTransport[] = "传送";

// A function that needs a higher VIP level.
inline constexpr char VipPowerTips1[] = "{color;ffd700;%s}需要更高的VIP等级";
inline constexpr char VipPowerTips2[] = "1. 达到{color;1eff00;VIP%s}可随时使用%s";
inline constexpr char VipPowerTips3[] = "2. 前往{color;1eff00;%s}找{color;1eff00;%s}使用";

// Choosing an award.
inline constexpr char ChooseAnItem[] = "请选择物品";
inline constexpr char BatchUseCount[] = "将批量使用 {wordcolor;1eff00;%s}/%s 个物品";

inline constexpr char BuffXinShou[] = "新手保护：%s级以前不会受到其他玩家的攻击";
inline constexpr char BuffYinshen[] = "隐身中：其他玩家无法看到你";
inline constexpr char BuffLingDun[] = "灵盾：受到的伤害优先由灵盾抵消";
inline constexpr char BuffXueLian[] = "血炼：每%s秒恢复%s点生命，持续至%s";
}  // namespace tavo::Language::Tip
