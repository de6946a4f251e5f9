// The reports to the operator that every channel shares.
#pragma once

#include "platform/agent_ms.h"

namespace tavo {

// TODO(agent): none of these requests is sent yet.
class OperatorReports : public AgentMs {
 public:
  void RegisterEvents() override {}
  void InitLimitInfo() override {}
  void InitLocalPush() override {}
  void ReportEvent(int) override {}
  void ReportCreateRoleMsg(const std::string&) override {}
  void ReportCreateRoleInfo(int64_t) override {}
  void ReportChatMsgToTovan(const ChatReport&) override {}
  void PushChatMsg(const ChatReport&) override {}
};

}  // namespace tavo
