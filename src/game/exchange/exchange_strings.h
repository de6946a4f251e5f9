// The texts of face-to-face trade.
#pragma once

namespace tavo::Language::Exchange {

inline constexpr char Desc[] = "玩家%s请求与你交易，是否同意？";
inline constexpr char ExchangCompleted[] = "交易完成";
inline constexpr char ExchangeCanceled[] = "交易已取消";
// The trader's name comes first, then the level; ExchangeView::OnFlushBegin passes its arguments
// to Format in that same order.
inline constexpr char TitleInfo[] = "正在与%s（%d级）交易";
inline constexpr char EdidDesc[] = "输入红钻";
inline constexpr char ConfirmContent[] = "确定要取消本次交易吗？";

}  // namespace tavo::Language::Exchange
