// The development channel: no SDK and no verification. A payment page of its own stands in for a channel's: it says
// what will be paid, and its 确认支付 goes straight to the operator's payment notice, which credits the role at once,
// so that every purchase can be tried against the sandbox.
#pragma once

#include <list>
#include <memory>

#include "base/handle.h"
#include "platform/agent_adapter.h"

namespace tavo {

class Alert;

class DevAdapter : public AgentAdapter {
 public:
  DevAdapter();
  ~DevAdapter() override;

  std::string GetSpid() const override { return "dev"; }
  std::string GetPlatName() const override;
  std::string GetOpenId() const override { return {}; }
  std::string GetGameName() const override;

  std::unique_ptr<View> CreateLoginView() const override;
  void Login(LoginContinuation) override {}
  void Pay(const PayRequest& request) override;
  void SubmitRoleData(const RoleReport&) override {}

 private:
  // Tells the operator of a payment that the player confirmed.
  void Notify(const PayRequest& request);

  std::unique_ptr<Alert> page_;
  std::list<Handle> payments_;
};

}  // namespace tavo
