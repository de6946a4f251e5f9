// The texts of the developer console and the desktop developer tool.
#pragma once

namespace tavo::Language::ClientCmd {

// The unit is part of the text: MB here, KB in the three lines below. Nothing in the text
// converts, so a figure has to be in its own line's unit before it is formatted.
inline constexpr char MemUi[] = "UI: %d MB";
inline constexpr char MemUss[] = "USS: %d KB";
inline constexpr char MemPss[] = "PSS: %d KB";
inline constexpr char MemRss[] = "RSS: %d KB";
inline constexpr char FillerChat1[] = "我是一条系统消息:";
inline constexpr char FillerChat2[] = "  以下是凑字数的---------------------------------------！";
inline constexpr char FillerChat3[] = "  再凑一段-----------------------------------------！";
inline constexpr char GodEquipLink[] = "{viewLink;Role#RoleInfoList#GodEquip;神装}";
// The path of the written file is appended directly, which is why the text ends in a colon.
inline constexpr char CountFileDone[] = "物品统计文件成功生成：";
// The numbers are circle, level and count, in that order: circle 2, level 80 and 3 pieces give
// "2转80级装备x3". CountItemsText passes its map key in the same order.
inline constexpr char EquipLine[] = "%d转%d级装备x%d";
inline constexpr char RuneLine[] = "%d转%d级符文x%d";
inline constexpr char PeerlessLine[] = "%d转%d级传世x%d";
// Takes a name and a total, with no circle or level, because these items are added up by name.
inline constexpr char OtherLine[] = "%sx%d";

// The desktop tool.
inline constexpr char DebugOn[] = "成功进入调试模式";
inline constexpr char DebugOff[] = "已关闭接口打印";
inline constexpr char DebugPrompt[] = "进入交互模式 输入'cont'退出";
inline constexpr char LocalEnv[] = "还原内网环境成功，请等待一会，游戏自动重启后生效";
inline constexpr char OuterEnv[] = "配置连接外网环境成功 SPID: %s ，请等待一会，游戏自动重启后生效";
inline constexpr char AutoKillBoss[] = "自动刷boss:";
inline constexpr char On[] = "开启";
inline constexpr char Off[] = "关闭";

// The design aids.
inline constexpr char PointPos[] = "(%d , %d)";
inline constexpr char RectInfo[] = "(x=%d , y=%d, w=%d, h=%d)";
inline constexpr char NodeInfo[] = "x:%d y:%d w:%d h:%d";
inline constexpr char QuickViewSet[] = "设置快速打开界面为:\n%s";

// The developer files.
inline constexpr char NotFound[] = " 未找到";
// The first number is how many bosses were parsed, the second how many errors there were.
inline constexpr char BossHeader[] = "\n\t共解析%d个BOSS，有%d个错误\n";
inline constexpr char BossLine[] = "\n\t%s：%d";
inline constexpr char BossDone[] = "解析BOSS成功";
inline constexpr char ItemStart[] = "开始解析物品";
inline constexpr char ItemHeader[] = "\n\t共解析%d件装备，有%d个错误\n";
inline constexpr char ItemLine[] = "\n\t%d转%d级装备：%d件";
inline constexpr char ItemDone[] = "解析物品成功";
inline constexpr char ItemFailed[] = "未知错误，解析物品失败";
inline constexpr char StoryExported[] = "生成测试剧情配置:";
// The folder comes first and the file name second; both are strings, so swapped arguments would
// still format.
inline constexpr char StoryParseWhere[] = "请将要解析的剧情配置存放在\"%s\"目录下，并命名为\"%s\"";
inline constexpr char StoryParsed[] = "解析剧情配置成功";
inline constexpr char StoryMissing[] = "无法找到测试剧情配置:";
inline constexpr char StoryLoaded[] = "已加载测试剧情配置:";
inline constexpr char StoryStart[] = "开始测试剧情";

}  // namespace tavo::Language::ClientCmd
