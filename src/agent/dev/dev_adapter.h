// The development channel: no SDK and no verification. A payment goes straight to the operator's payment notice,
// which credits the role at once, so that every purchase can be tried against the sandbox.
#pragma once

#include <list>

#include "base/handle.h"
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
  void Pay(const PayRequest& request) override;
  void SubmitRoleData(const RoleReport&) override {}

 private:
  std::list<Handle> payments_;
};

}  // namespace tavo
