// The texts of god equipment and its forging.
#pragma once

namespace tavo::Language::ReXueGodEquip {

// Keeps the wording of god equipment as compile-time strings, many of them printf-style templates
// for Format. Arguments are positional, so a changed text must keep the number and order of its %s
// marks; %% prints one percent sign. {color;...} is markup in which the colour comes first and the
// text it paints second. The help texts and titles of the casting groups are parallel tables, read
// by the same group number.
inline constexpr char Text_2[] = "装备品阶需达到%s阶";
inline constexpr char Text_3[] = "未注魂";
inline constexpr char Text_4[] = "{color;%s;%s级}";
inline constexpr char SteelGrainUp[] = "提 升";
inline constexpr char ShenzhuText1[] = "材料不足";
inline constexpr char ShenzhuText2[] = "需要神格%s级";
// The god-quality level comes first, then the casting level that it allows.
inline constexpr char ShenzhuText3[] = "神格%s级可神铸至%s级";
inline constexpr char ShenzhuText4[] = "级神格";
inline constexpr char ShenzhuText5[] = "未激活神格";
inline constexpr char ShenzhuText6[] = "已满级";
inline constexpr char ShenzhuText7[] = "提升神格";
inline constexpr char ShenzhuText8[] = "级神铸";
inline constexpr char ShenzhuText9[] = "未神铸";
inline constexpr char ShenzhuText10[] = "失败不降级";
// The success-rate text's bonuses of the rate item and of the insurance.
inline constexpr char ShenzhuRateBonus[] = "{color;%s;+临时%s%%}";
inline constexpr char ShenzhuInsured[] = "{color;%s;(+%s)}";
inline constexpr char MaxLevel[] = "已满级";
// GetMasterRichText fills this with the colour, the type name, the order needed and the highest
// level of that order, so swapping the last two numbers would still format but mislead.
inline constexpr char MasterOrderCap[] = "{color;%s;%s达到%s阶，等级上限扩展至%s级}";
// The leading spaces part this text from the cost line, to which GetMasterRichText appends it.
inline constexpr char MasterCircle[] = "   {color;%s;需要转生:}{color;%s;%s转} ";
// Takes five arguments: a colour for the caption, a colour and the base rate, a colour and the
// temporary rate.
inline constexpr char MasterRate[] = "   {color;%s;成功率:}{color;%s;%s%%}{color;%s;(临时%s%%)}";
inline constexpr char CircleNOEnough[] = "转生达到%s转后可提升";
inline constexpr char NoAttr[] = "无";
inline constexpr char TopLevel[] = "等级已经最高";
inline constexpr char PetTop[] = "已经最高级";
inline constexpr char PetCircle[] = "需要转生: {color;%s;%s转}";
inline constexpr char PetCompose[] = "合成";
inline constexpr char PetAdvance[] = "进阶";
inline constexpr char MasterWithUpgTitle[] = "主宰说明";
// The third rule is the one that GetMasterRichText checks, by comparing the worn piece's order
// with the order of the level's row.
inline constexpr char MasterWithUpgContent[] =
    "1. 穿戴杀阵装备后可提升该装备位的主宰等级，主宰等级属于装备位，更换装备不会丢失。\n"
    "2. 每次提升有一定成功率，失败时可能获得临时成功率加成。\n3. 主宰等级上限由所穿杀阵装备的品阶决定。";
inline constexpr char MasterWithAvdTitle[] = "进阶说明";
inline constexpr char MasterWithAvdContent[] =
    "1. 消耗对应材料可将已穿戴的装备进阶为下一阶装备，空装备位可直接合成第一阶装备。\n"
    "2. 进阶需要达到对应的人物等级、转生与开服天数。\n3. 进阶后装备直接穿戴在原装备位上。";
inline constexpr char ZhanChongComposeTitle[] = "宠装说明";
inline constexpr char ZhanChongComposeContent[] =
    "1. 消耗材料可为战宠合成或进阶装备，副装与神装各有四个装备位。\n"
    "2. 进阶时当前穿戴的装备会作为材料消耗。\n3. 部分装备需要达到开服天数后方可合成。";
inline constexpr char NoSuitType[] = "物品ID%s的物品配置字段suitType不正确";
inline constexpr char NoPiece[] = "未穿戴可强化的装备";
inline constexpr char GodEquipDuiHuanTitle[] = "兑换说明";
inline constexpr char GodEquipDuiHuanContent[] =
    "1. 消耗对应材料可兑换神兵战甲装备。\n2. 兑换所得装备直接放入背包。\n3. "
    "部分装备需达到等级、转生、VIP或开服天数后方可兑换。";
inline constexpr char RexueSteelGrainTitle[] = "钢纹说明";
inline constexpr char RexueSteelGrainContent[] =
    "1. 传世装备可提升钢纹，钢纹等级属于装备位，更换装备不会丢失。\n2. "
    "钢纹等级受装备品阶限制，品阶不足时只生效可用的等级。\n"
    "3. 同组装备的钢纹等级达到要求后可激活钢纹套装。";
// The god-casting groups' help, by group from 1.
inline constexpr const char* RexueShenzhuContent[] = {
    "1. 基础神铸提升武器至鞋子十个装备位的属性。\n"
    "2. 失败时神铸等级下降一级，勾选保护符可防止下降。\n3. 勾选幸运符可临时提升本次成功率。\n4. "
    "神铸等级上限由神格等级决定。",
    "1. 传世神铸提升十个传世装备位的属性。\n"
    "2. 失败时神铸等级下降一级，勾选保护符可防止下降。\n3. 勾选幸运符可临时提升本次成功率。\n4. "
    "神铸等级上限由神格等级决定。",
    "1. 杀阵神铸提升四个杀阵装备位的属性。\n"
    "2. 失败时神铸等级下降一级，勾选保护符可防止下降。\n3. 勾选幸运符可临时提升本次成功率。\n4. "
    "神铸等级上限由神格等级决定。",
    "1. 热血神铸提升七个热血装备位的属性。\n"
    "2. 失败时神铸等级下降一级，勾选保护符可防止下降。\n3. 勾选幸运符可临时提升本次成功率。\n4. "
    "神铸等级上限由神格等级决定。",
    "1. 豪装神铸提升十一个豪装装备位的属性。\n"
    "2. 失败时神铸等级下降一级，勾选保护符可防止下降。\n3. 勾选幸运符可临时提升本次成功率。\n4. "
    "神铸等级上限由神格等级决定。",
};
// Keep the order of RexueShenzhuContent: group 1 is the first entry of both.
inline constexpr const char* RexueShenzhuTitle[] = {"基础神铸", "传世神铸", "杀阵神铸", "热血神铸", "豪装神铸"};
// The god-quality suffixes of an item's name, by level from 1.
inline constexpr const char* ShenzhuName[] = {"·神格一", "·神格二", "·神格三", "·神格四", "·神格五"};

}  // namespace tavo::Language::ReXueGodEquip
