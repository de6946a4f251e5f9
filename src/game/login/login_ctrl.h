// Carries the player from the end of start-up to the first scene, and back there when the connection is lost.
// docs/login.md tells the road.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_controller.h"
#include "gamenet/disconnect_reason.h"

namespace tavo {

class Alert;
class CombineSelectRoleView;
class LoginView;
class Node;
class RoleCreateView;
class Value;
class View;
struct RoleListEntry;
struct SCCreateRoleAck;
struct SCDelRoleAck;
struct SCRoleListAck;
struct ServerRecord;

enum LoginState {
  LOGIN_STATE_PLAT_LOGIN = 0,   // The channel's login view is shown.
  LOGIN_STATE_SERVER_LIST = 1,  // Verified; choosing a server or a role.
  LOGIN_STATE_CREATE_ROLE = 2,  // No step of the road enters it.
  LOGIN_STATE_LOADING = 3,
};

class LoginCtrl : public BaseController, public Singleton<LoginCtrl> {
 public:
  using VerifyCallback = std::function<void(bool ok)>;

  LoginCtrl();
  ~LoginCtrl();

  LoginState GetLoginState() const { return login_state_; }
  void ResetConnectCount() { game_server_connect_times_ = 0; }
  // From the arrival of the main role until the next role list.
  bool HasRoleEntered() const { return has_select_role_; }
  LoginView& GetLoginView() { return *loginview_; }

  // --- The channel's login.

  // Through the privacy gate, which may open the privacy policy instead.
  void AgentLoginViewOpen(bool only_if_loaded = false);
  // Past the gate.
  void AgentLoginViewOpen2();
  void AgentLoginViewClose(bool hide_only);
  bool AgentLoginViewIsOpen() const;

  // An account name without its channel code and "_".
  static std::string UserIdOf(const std::string& plat_name);
  // A channel that has verified the account itself has called SetLoginUserData, and gives no session id.
  void LoginPlatSucc(const std::string& plat_name, const std::string& sid = {});
  void LoginVerifyByPhp(const std::string& plat_name, const std::string& sid, VerifyCallback callback, int attempt = 1);
  // `user` is that member of a verification reply.
  void SetLoginUserData(const std::string& plat_name, const Value& user);

  // --- The user agreement (login_agreement.cpp).

  // 2 asks whether the account has accepted, 1 reports that it has. By default the channel's account.
  void RequestAgreementState(int state, std::optional<std::string> account = {});
  // 1 is accepted, 0 declined.
  void SetAgreementState(int value);
  int GetAgreementState() const;

  // --- The server.

  // Makes it the account's server, remembers it and connects.
  void EnterServer(const ServerRecord& server);
  // Connects to the server of a pending reconnect. `listed` is the server list's record of the cached server id, or
  // null; a cross server wins over it, and with neither the reconnect fails.
  void ReconnectToServer(const ServerRecord* listed);
  // The key of the shared value that holds the id of the server on which the account last logged in.
  static std::string LastLoginServerKey();

  // --- The role.

  void DoOpenCreateRoleView();
  void DoOpenCombineSelectRoleView();
  // Back to the server choice.
  void CreateRoleViewReturnLogin();
  // `name` is without its server prefix.
  void SendCreateRole(const std::string& name, int prof, int sex);
  static void SendDelRoleReq(uint32_t role_id);
  static void TryEnterGameServer(const RoleListEntry& role);
  // Whether the chosen server has been open for longer than the operator allows for new roles.
  static bool IsPastCreateRoleDays();

  // Without `force` only on the server choice and on the role creation view.
  void ShowWaitingEffect(bool force = false);
  void RemoveWaitingEffect();

  // --- Reconnecting (login_reconnect.cpp).

  static bool GetIsReConnectIng();

 private:
  void StartLogin();
  bool PassPrivacyGate();
  void OpenAgreementAlert();
  void OnVerifyReply(const std::string& plat_name, const std::string& body, const VerifyCallback& callback);
  void ConnectServer(const ServerRecord& server);
  void CannotConnect(const ServerRecord& server, std::string_view why);
  void OnConnectGameServer(bool connected);
  void OnConnectFailed();
  void SendLoginReq();
  void SendRoleListReq();
  // False, with a log line, for an answer that no request on this connection asked for.
  static bool TakeAnswer(int& awaited, std::string_view message);
  void OnRoleListAck(const SCRoleListAck& ack);
  void OnEmptyRoleList();
  bool IsLimitServerWithSpid();
  void CreateRoleEnterGame();
  void OnCreateRoleAck(const SCCreateRoleAck& ack);
  void OnDelRoleAck(const SCDelRoleAck& ack);
  static void SendLoginRoleReq();
  void DoLogin();
  void OnRecvMainRoleInfo();

  void OnDisconnectGameServer(DisconnectReason reason, bool no_quick);
  void OpenDisconnectAlert(DisconnectReason reason);
  void OpenFailAlert(const std::string& text);
  void QuickReconnect();
  void ScheduleQuickAttempt(double delay);
  void GiveUpQuickReconnect();
  void Reconnect();
  static void ReconnectSuccess();
  void ReconnectFail();
  static void EndReconnect();

  std::unique_ptr<LoginView> loginview_;
  std::unique_ptr<RoleCreateView> createroleview_;
  std::unique_ptr<CombineSelectRoleView> combine_select_role_view_;
  std::vector<std::unique_ptr<View>> notice_views_;
  std::unique_ptr<View> agent_login_view_;
  // Each is made at its first use.
  std::unique_ptr<Alert> disconnect_alert_, fail_alert_, limit_alert_, agreement_state_alert_;
  std::weak_ptr<Node> connecting_effect_;

  LoginState login_state_ = LOGIN_STATE_PLAT_LOGIN;
  std::optional<int> agreement_state_;  // Absent until the player answers in this run.
  std::string verified_name_;           // The account that SetLoginUserData stored.
  std::string create_role_;
  int game_server_connect_times_ = 0;
  // The answers of the login road that requests on this connection wait for. Any other comes outside its step:
  // a role list while the role plays would take the session apart.
  struct AwaitedAnswers {
    int role_list = 0;  // Or the refusal of the login.
    int create_role = 0;
    int del_role = 0;
  } awaited_;
  bool has_select_role_ = false;  // A role has entered since the last role list.
  bool quick_reconnect_ = false;  // The last failed connection belonged to a quick reconnect.
  Handle verify_request_;
  Handle delay_quick_reconnect_;
};

}  // namespace tavo
