// The texts of the login road.
#pragma once

#include <utility>

namespace tavo::Language::Login {

// The account form of the development channel.
inline constexpr char AgreementContent3[] = "我已阅读并同意《用户协议》和《隐私政策》";
inline constexpr char AgreementContent4[] = "请先阅读并同意用户协议和隐私政策";
inline constexpr char IdErro[] = "请输入正确的账号";

// Connecting.
inline constexpr char ReconnectGameServer[] = "连接服务器失败，正在重试：";
inline constexpr char ConnectGameServerFailTip[] = "无法连接服务器，请检查网络后重试";
inline constexpr char MultiLogin[] = "您的账号已在其他设备上登录";
inline constexpr char ReLogin[] = "重新登录";
inline constexpr char AutoReStart[] = "重新连接";
inline constexpr char EndGame[] = "退出游戏";

// By the result of SCCreateRoleAck.
inline constexpr std::pair<int, const char*> CreateRoleResultTip[] = {
    {1, "角色名不合法"},     {2, "服务器繁忙，请稍后再试"}, {3, "服务器繁忙，请稍后再试"},   {4, "角色名已被使用"},
    {108, "请选择角色性别"}, {111, "请选择角色职业"},       {65535, "创建超时，请稍后再试"},
};

}  // namespace tavo::Language::Login

namespace tavo::Language::Common {

inline constexpr char Disconnect[] = "与服务器的连接已断开";
inline constexpr char Disconnect2[] = "角色已被删除，请重新登录";
inline constexpr char Disconnect11[] = "该服务器已停止创建角色，请选择新的服务器";

}  // namespace tavo::Language::Common
