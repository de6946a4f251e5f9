// The texts of appraisal.
#pragma once

#include <array>

namespace tavo::Language::Authenticate {

// The heading of its section of the item tip.
inline constexpr char TipTitle[] = "鉴定属性";
// A line's stars, for the tiers from 1.
inline constexpr std::array JianDingStarTxt{"普通%d星", "稀有%d星", "史诗%d星", "传说%d星", "神话%d星"};
// The quality of a piece's appraisal, from 0.
inline constexpr std::array Quality{"未鉴定", "普通", "稀有", "史诗", "传说", "神话"};
inline constexpr char QualityMark[] = "【%s】";

// The page.
inline constexpr char EmptyLine[] = "空白属性";
inline constexpr char JianDingLock[] = "最多只能锁定4条属性";
inline constexpr char NothingToTake[] = "需要鉴定属性才能替换";
inline constexpr char Text_3[] = "替换后将失去未锁定的15星以上属性，确定替换吗？";
inline constexpr char PendingLines[] = "鉴定结果";
inline constexpr char PreviewTitle[] = "鉴定属性预览";

// The re-roll window.
inline constexpr char NoLinePicked[] = "未选择装备属性";
inline constexpr char NoRatePicked[] = "未选择成功概率";
inline constexpr char NeedsFirst[] = "需要达到";
inline constexpr char NeedsStars[] = "15星";
inline constexpr char ReachedTop[] = "已经达到最高级了";
inline constexpr std::array JdItemPro{"普通概率", "高级概率", "特级概率"};
inline constexpr char RateTitle[] = "成功概率";

// The description tip of the page.
namespace DescTip {
inline constexpr char MeridiansTitle[] = "鉴定说明";
inline constexpr char MeridiansContent[] =
    "1.每次鉴定消耗2个鉴定符，为装备部位随机出5条鉴定属性。\n"
    "2.鉴定结果需要点击替换才会生效，替换时可锁定最多4条属性，锁定的属性保持不变。\n"
    "3.锁定属性越多，替换时消耗的锁定符越多。\n"
    "4.普通15星以上的属性可以洗炼，逐星提升品质。\n"
    "5.全身鉴定星级达到要求可激活鉴定套装属性。";
}  // namespace DescTip

}  // namespace tavo::Language::Authenticate
