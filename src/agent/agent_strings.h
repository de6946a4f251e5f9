// The texts of the channels and the operator reports.
#pragma once

#include <array>

namespace tavo::Language {

namespace Push {
// The week's local notices, by number from 1: at noon, at seven, at half past seven on three days, after two days.
inline constexpr std::array Content{"午间福利已经开启，快回来领取今日的丰厚奖励吧！",
                                    "晚间活动即将开始，勇士们快来集结！", "行会争霸赛今晚19:30开战，不要错过！",
                                    "好久不见，龙城的伙伴们都在等你回来！"};
}  // namespace Push

namespace Agent {
// A payment that the channel or the operator refused.
inline constexpr char PayFailed[] = "支付失败，请联系客服";
// The development channel's payment page, which stands in for a channel's: it asks before it pays.
inline constexpr char PayPageTitle[] = "支付确认";
inline constexpr char PayPageAsk[] = "本次支付{color;ffe000;%s元}，确认支付吗？";
inline constexpr char PayPageOk[] = "确认支付";
}  // namespace Agent

namespace Setting {
// The outcome of a message to the game's service staff.
inline constexpr char SendSucc[] = "发送成功，客服会尽快处理";
inline constexpr char SendFail[] = "发送失败，请稍后再试";
}  // namespace Setting

}  // namespace tavo::Language
