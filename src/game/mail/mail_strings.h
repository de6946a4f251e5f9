// The texts of the mail box.
#pragma once

namespace tavo::Language::Mail {

inline constexpr char Sender_Name[] = "发件人：系统";
inline constexpr char DeleteWithReward[] = "奖励未被领取,是否确定删除";
inline constexpr char Count[] = "(%d/%d)";
inline constexpr char NoMail[] = "暂无邮件";

}  // namespace tavo::Language::Mail
