/*
 * Restarts directly by default, and looks for an adapter before asking its channel.
 */
#include "platform/agent_adapter.h"

#include "platform/platform.h"

namespace tavo {

void AgentAdapter::OnClickRestartGame() { ReStart(); }

bool IsDevChannel() { return AgentAdapter::Find() && AgentAdapter::Instance().GetSpid() == "dev"; }

}  // namespace tavo
