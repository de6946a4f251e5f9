// The texts of refining.
#pragma once

namespace tavo::Language::Affinage {

// The keep-level option: the gold's colour and amount, the item's colour, name, held count and count.
inline constexpr char KeepLevel[] = "消耗{color;%s;%s;}元宝失败不掉级(优先消耗:{color;%s;%s%s/%s})";
inline constexpr char TemRate[] = "+临时";
inline constexpr char jiLianTitle[] = "精炼说明";
inline constexpr char JiLianContent[] =
    "1.精炼等级属于装备部位，更换装备后等级保留。\n"
    "2.15级以内每次精炼必定积累经验，经验满后升级。\n"
    "3.15级以上精炼有一定成功率，失败会掉级，失败后获得临时成功率加成。\n"
    "4.勾选保级后，精炼失败不掉级，优先消耗护级符，不足时消耗钻石。";

}  // namespace tavo::Language::Affinage
