// A channel with an SDK: the roads of login, verification, sign-out, payment, role reports and exit. What the 37
// channels say differently is a row of the channel table (channel_table.h); the few differences of behaviour are
// switched by the row's forms.
#pragma once

#include <list>
#include <memory>

#include "agent/channel_table.h"
#include "base/handle.h"
#include "base/value.h"
#include "platform/agent_adapter.h"

namespace tavo {

struct HttpResult;
struct RecordContext;

class SdkAdapter : public AgentAdapter {
 public:
  explicit SdkAdapter(std::shared_ptr<const ChannelRow> row);
  ~SdkAdapter() override;

  const ChannelRow& row() const { return *row_; }

  std::string GetSpid() const override { return row_->spid; }
  std::string GetPlatName() const override { return row_->prefix + "_" + uid_; }
  std::string GetOpenId() const override { return uid_; }
  std::string GetGameName() const override { return row_->title; }
  std::optional<std::string> GetGameTips() const override { return row_->tips; }
  std::string GetLogoResName() const override { return "agentres/logo.png"; }
  bool IsDynamicDownloadRes() const override { return true; }
  std::unique_ptr<View> CreateLoginView() const override;

  void Init() override;
  void Login(LoginContinuation continuation) override;
  void Logout() override;
  void OnClickBackLogin() override;
  void OnClickRestartGame() override;

  void Pay(const PayRequest& request) override;
  // The gift pack's payment, on the channels that have one.
  void PayGift(const PayRequest& request);

  void ReportOnCreateRole(const std::string&) override { SubmitInfo(0); }
  void SubmitRoleData(const RoleReport&) override { SubmitInfo(1); }
  void ReportOnRoleLevUp(const RoleReport&) override { SubmitInfo(2); }

  void SuperDiscount() override { OpenPage("SuperDiscount", "call_superDiscount"); }
  void ResourcesStore() override { OpenPage("ResourcesStore", "call_resources_store"); }
  void OtherPay() override { OpenPage("OtherPay", "call_other_pay"); }
  void VoucherPanel() override;
  void EnterUserCenter() override;
  void ShowFloatButton() override;
  void SelectServer(int server_id, const std::string& server_name, std::function<void(const std::string&)> done);
  void SwitchAccount(LoginContinuation continuation);

  // Whether a pause that the SDK asked for is holding payments back.
  bool IsPayPaused() const { return is_doruppay_delate_; }

 private:
  void LoginCallback(const std::string& sdk_answer);
  void OnVerifyReply(const HttpResult& result);
  void LogoutCallback();
  void BindLogoutEvent();
  void SetChanneId(const std::string& sdk);
  // The SDK asks for a pause before the next payment.
  void DorupPay_Delate(const std::string& event);

  void StartPay(const PayRequest& request, bool gift);
  bool PassesPayChecks();
  RecordContext Context() const;
  void RequestOrder(Value record);
  void RequestSign(Value record);
  void HandToSdk(const Value& record, bool gift, std::string_view masked = {});
  void SubmitInfo(int report);

  void OpenPage(std::string_view page, const char* call);
  void OpenExitDialog();
  std::string ScriptUrl(std::string_view script) const;
  std::string KeptValue(std::string_view key) const;

  std::string SubChannelKey() const { return row_->spid + "_channeld"; }
  // Holds the name of the last verified account if that may not pay. A reconnect skips the verification.
  std::string BarredAccountKey() const { return row_->spid + "_shieldingPay"; }
  std::string KeptKey(std::string_view key) const { return row_->spid + "_" + std::string(key); }

  const std::shared_ptr<const ChannelRow> row_;
  std::string uid_;  // Empty while signed out.
  bool is_init_ = false;
  bool is_shieldingPay_ = false;
  bool is_doruppay_delate_ = false;
  Value sdk_answer_;  // The last login answer of the SDK, for the values that the row keeps.
  LoginContinuation login_callback_;
  Handle sdk_login_, verify_request_, logout_event_, relogin_, pause_event_, pause_timer_, play_view_event_;
  Handle sign_request_, select_server_;
  std::list<Handle> order_requests_;
  Handle exit_dialog_, sdk_exit_, exit_question_;
};

}  // namespace tavo
