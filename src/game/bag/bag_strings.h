// The bag's texts.
#pragma once

namespace tavo {

namespace Language::Bag {
inline constexpr char MySticGateDesc[] = "神秘之门已在%s(%d,%d)开启，是否立即前往？";

inline constexpr char BagSpace[] = "背包空间:%s/%s";
inline constexpr char BagCellMax[] = "该格子尚未开启。提升VIP等级或购买格子，可以获得更多背包空间。";
inline constexpr char TipShow11[] = "激活白银特权后可随时回收装备。\n现在也可以前往回收员处回收。";
inline constexpr char TipShow12[] = "前往回收员";
inline constexpr char TipShow13[] = "激活特权";
inline constexpr char TipShow14[] = "激活黄金特权后可随时打开仓库。\n现在也可以前往仓库管理员处存取物品。";
inline constexpr char TipShow15[] = "前往仓库";
// Short enough to stand in one line left of the use button.
inline constexpr char TipShow5[] = "提升贵族等级增加次数";
inline constexpr char TipShow8[] = "今日该经验珠的使用次数已用完";
inline constexpr char TipShow9[] = "今日剩余次数:{color;%s;%s}/%s";
inline constexpr char TipShow18[] = "使用次数不限";
inline constexpr char ComposeAtLeastOne[] = "合成数量不能少于1";
// A currency material: its icon, size, scale, id, whether it opens a tip, then the colour and the amount needed.
inline constexpr char ComposeTip[] = "{itemImageTip;%s;%s;%s;%s;%s}{color;%s;%s}";
inline constexpr char TipShow16[] = "我知道了";
inline constexpr char TipShow17[] = "激活至尊特权后可开启自动回收，新获得的可回收装备将自动回收。";
inline constexpr char TipShow19[] = "自动回收";
inline constexpr const char* StroageLockType[] = {"未设置密码", "已临时解锁", "已锁定"};
inline constexpr char LSJS[] = "临时解锁";
inline constexpr char HFBH[] = "恢复保护";
inline constexpr char PasswordMismatch[] = "两次输入的密码不一致";
inline constexpr char PasswordDigits[] = "密码只能由数字组成，最多9位";
inline constexpr char Exchange[] = "兑换";
inline constexpr char OwnBindGold[] = "拥有绑定钻石:{color;1eff00;%s}";
// A kind of the recycle settings whose rows all wait for a rebirth circle.
inline constexpr char RecycleFromCircle[] = "%d转后开启";
// Candidates lie on the recycle page, but every one is greyed out of it.
inline constexpr char DoubleRecycle[] = "双倍回收需消耗{color;ffff00;%s}绑定钻石";
inline constexpr char SynthesisCost[] = "消耗:%s{color;%s;%d}/%d";
inline constexpr char NoDecompose[] = "没有可分解的装备";
inline constexpr char DecomposeGain[] = "分解可获得%s:%d";
inline constexpr char OpenBagCellTip[] = "花费元宝可永久开启背包格子";
inline constexpr char OpenStorageCellTip[] = "花费元宝可永久开启仓库格子";
inline constexpr char NothingForSale[] = "可购买次数已用完";
inline constexpr char MostForSale[] = "已达最大购买次数";

inline constexpr char JIYanZhuContent[] =
    "1. 经验珠放在背包中，击败怪物时会自动积蓄经验。\n2. 蓄满后可以使用，一次获得珠中积蓄的全部经验。\n3. "
    "每天的使用次数有限，贵族等级越高，次数越多。";
}  // namespace Language::Bag

}  // namespace tavo
