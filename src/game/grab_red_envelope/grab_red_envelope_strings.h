// The texts of the charge red envelopes.
#pragma once

namespace tavo::Language::GrabRedEnvelope {

inline constexpr char Record[] = "{color;ffff00;%s}抢到了{color;1eff00;%s}钻石红包";
inline constexpr char RulesTitle[] = "充值红包";
inline constexpr char Rules[] =
    "1.每日充值达到红包要求，即可领取当前红包\n"
    "2.先拆开红包可看到本次红包金额，领取后自动开启下一个红包\n"
    "3.首次充值可额外领取首充红包";

}  // namespace tavo::Language::GrabRedEnvelope
