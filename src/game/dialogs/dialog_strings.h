// The texts of the shared dialogs.
#pragma once

namespace tavo::Language {

namespace ErrorAlert {
inline constexpr char Content[] =
    "亲爱的玩家，非常抱歉，游戏出现错误，我们已经进行记录，请您重新登录游戏，祝游戏愉快！";
inline constexpr char Ignore[] = "忽略";
}  // namespace ErrorAlert

}  // namespace tavo::Language
