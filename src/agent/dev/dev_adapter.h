// The development channel: no SDK, no verification and no payment.
#pragma once

#include "platform/agent_adapter.h"

namespace tavo {

class DevAdapter : public AgentAdapter {
 public:
  std::string GetSpid() const override { return "dev"; }
  std::string GetPlatName() const override;
  std::string GetOpenId() const override { return {}; }
  std::string GetGameName() const override;

  std::unique_ptr<View> CreateLoginView() const override;
  void Login(LoginContinuation) override {}
  void Pay(const PayRequest&) override {}
  void SubmitRoleData(const RoleReport&) override {}
};

}  // namespace tavo
