// The texts of the trial window and of mining.
#pragma once

namespace tavo::Language::Experiment {

// Mining's page.
inline constexpr char DigBtnDig[] = "点击挖矿";
inline constexpr char DigBtnClaim[] = "领取奖励";
inline constexpr char DiggingTime[] = "挖矿中（%s）";
inline constexpr char ResumeIn[] = "恢复倒计时：";
inline constexpr char ResumeEvery[] = "2小时恢复一次";
inline constexpr char DigContent[] =
    "1.每天可挖矿3次，每2小时恢复一次挖矿次数\n2.进入矿洞后走到空闲的矿位即可雇佣矿工挖矿\n"
    "3.矿工品质越高，挖到的矿石越多，可消耗矿工令刷新品质\n4.可抢夺其他玩家的矿工，战力高者胜，成功后获得对方部分奖励";
inline constexpr char DigTitle[] = "挖矿说明";

// The hiring dialog.
inline constexpr char QualityTip[] = "当前不是最高品质的矿工，是否确定雇佣？";
inline constexpr char FindDigTip4[] = "剩余挖矿次数：";
inline constexpr char DigAccountContent[] =
    "1.雇佣矿工后开始挖矿，30分钟后可领取奖励\n2.刷新可提升矿工品质，最高为矿工大师\n3.领取时可花费元宝获得多倍奖励";
inline constexpr char DigAccountTitle[] = "雇佣说明";
inline constexpr char CostText[] = "{wordcolor;%s;%d}/ %d";

// The award dialog.
inline constexpr char TimesClaim[] = "%s倍领取";
inline constexpr char DoubleWord[] = "双";
inline constexpr char AwardRow[] = "%s{wordcolor;1eff00;x%d}";

// The rob dialog; the grade names by grade from 1.
inline constexpr const char* AccountName[] = {"", "矿工", "熟练矿工", "矿工大师"};
inline constexpr char RobTip1[] = "的矿";
inline constexpr char RobTip2[] = "剩余抢夺次数：";
inline constexpr char NoGuild[] = "无";

// The duel.
inline constexpr char RobTip3[] = "抢夺成功";
inline constexpr char RobTip4[] = "抢夺失败";

}  // namespace tavo::Language::Experiment
