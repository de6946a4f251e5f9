// A channel with an SDK: the roads of login, verification, sign-out, payment, role reports and exit. Channels that
// differ only in constants are rows of ChannelTraits; the others override the steps that differ.
#pragma once

#include <map>

#include "base/handle.h"
#include "base/value.h"
#include "platform/agent_adapter.h"

namespace tavo {

struct HttpResult;

struct ChannelTraits {
  std::string spid;
  std::string game_name;
  std::optional<std::string> game_tips;

  // An order is `unit_factor` units for each unit of money.
  std::map<std::string, std::string> goods_names;  // By goods type.
  std::string other_goods_name;
  std::string quantifier;
  int unit_factor = 1;

  std::map<std::string, std::string> channelIds;  // The agent ids of the SDK's sub-channels.
};

class SdkAdapter : public AgentAdapter {
 public:
  explicit SdkAdapter(ChannelTraits traits);

  std::string GetSpid() const override { return traits_.spid; }
  std::string GetPlatName() const override { return traits_.spid + "_" + uid_; }
  std::string GetOpenId() const override { return uid_; }
  std::string GetGameName() const override { return traits_.game_name; }
  std::optional<std::string> GetGameTips() const override { return traits_.game_tips; }
  std::string GetLogoResName() const override { return "agentres/logo.png"; }
  bool IsDynamicDownloadRes() const override { return true; }
  std::unique_ptr<View> CreateLoginView() const override;

  void Init() override;
  void Login(LoginContinuation continuation) override;
  void Logout() override;
  void OnClickBackLogin() override { Logout(); }
  // LogoutCallback restarts the client.
  void OnClickRestartGame() override { Logout(); }

  void Pay(const PayRequest& request) override;

  void ReportOnCreateRole(const std::string&) override { SubmitInfo(ReportType::Created); }
  void SubmitRoleData(const RoleReport&) override { SubmitInfo(ReportType::Entered); }
  void ReportOnRoleLevUp(const RoleReport&) override { SubmitInfo(ReportType::LevelUp); }

 protected:
  enum class ReportType { Created = 0, Entered = 1, LevelUp = 2 };

  virtual void LoginCallback(const Value& sdk_answer);
  virtual void LogoutCallback();
  virtual void SubmitInfo(ReportType type);
  virtual Value MakeOrder(const PayRequest& request) const;

  // The address of a script in the channel's folder on the verification host.
  std::string ScriptUrl(std::string_view script) const;
  // Asks that address, and signs the player in if it agrees.
  void Verify(std::string url);
  void SetChanneId(const std::string& sdk);

  const ChannelTraits traits_;
  std::string uid_;  // Empty while signed out.

 private:
  void OnVerifyReply(const HttpResult& result);
  void OpenExitDialog();
  std::string SubChannelKey() const { return traits_.spid + "_channeld"; }
  // Holds the name of the last verified account if that may not pay. A reconnect skips the verification.
  std::string BarredAccountKey() const { return traits_.spid + "_shieldingPay"; }

  bool is_init_ = false;
  bool is_shieldingPay_ = false;
  LoginContinuation login_callback_;
  Handle sdk_login_, verify_request_, logout_event_;
  Handle exit_dialog_, sdk_exit_, exit_question_;
};

}  // namespace tavo
