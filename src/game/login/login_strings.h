// The texts of the login road.
#pragma once

#include <utility>

namespace tavo::Language::Login {

// The account form of the development channel.
// The two names open their pages; a tap elsewhere on the row ticks the box.
inline constexpr char AgreementContent3[] =
    "我已阅读并同意{viewLink;UserAgreement;《用户协议》}和{viewLink;PrivacyPolicy;《隐私政策》}";
inline constexpr char AgreementContent4[] = "请先阅读并同意用户协议和隐私政策";
inline constexpr char IdErro[] = "请输入正确的账号";

// The agreement and the notices.
inline constexpr char AgreementContent1[] = "《用户协议》与《隐私政策》";
inline constexpr char AgreementContent2[] = "进入游戏前，请您阅读并同意";
inline constexpr char AgreementContent5[] = "本游戏适用于年满16周岁的用户，建议未成年人在家长的监护下使用。";
inline constexpr char HeXieGameTips[] =
    "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。";

// The server choice.
inline constexpr char Fu[] = "服";
inline constexpr char ServerOpenTips[] = "%d月%d日%02d:%02d开 ";
inline constexpr char ServerOpenTips2[] = "服务器尚未开放，请耐心等待";
inline constexpr char ServerOpenTips3[] = "服务器正在维护，请稍后再来";

// Roles.
inline constexpr char CreateRoleLimit[] = "当前账号暂时不能创建角色";
inline constexpr char SelectRole[] = "请先选择一个角色";

// Connecting.
inline constexpr char ReconnectGameServer[] = "连接服务器失败，正在重试：";
inline constexpr char ConnectGameServerFailTip[] = "无法连接服务器，请检查网络后重试";
inline constexpr char MultiLogin[] = "您的账号已在其他设备上登录";

// By the result of SCCreateRoleAck.
inline constexpr std::pair<int, const char*> CreateRoleResultTip[] = {
    {1, "角色名不合法"},     {2, "服务器繁忙，请稍后再试"}, {3, "服务器繁忙，请稍后再试"},   {4, "角色名已被使用"},
    {108, "请选择角色性别"}, {111, "请选择角色职业"},       {65535, "创建超时，请稍后再试"},
};

// Of the warrior, by sex.
inline constexpr const char* Introduction[] = {
    "体魄强健，擅长近身搏杀。手握重剑冲在最前，是同伴最可靠的屏障。",
    "身手矫健，剑势凌厉。巾帼不让须眉，敢于正面迎击任何强敌。",
};

inline constexpr char DelTip[] = "删除后无法恢复，确定要删除这个角色吗？";
inline constexpr char DelGuildTip[] = "该角色还在行会中，请先退出行会再删除";

inline constexpr char YHXZ[] = "用户须知";
inline constexpr char TestServer[] = "测试服";
inline constexpr char CreateRoleLimitTip[] = "该服务器已停止创建新角色，请前往新服";
inline constexpr char NotCreateRoleTip[] = "暂未开放创建角色";
inline constexpr char Disconnect[] = "与服务器的连接已断开";
inline constexpr char Disconnect2[] = "角色已被删除，请重新登录";
inline constexpr char Disconnect11[] = "该服务器已停止创建角色，请选择新的服务器";

}  // namespace tavo::Language::Login
