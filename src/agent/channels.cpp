/*
 * Turns a channel id into the adapter for it and sets the loader going; "dev" is matched before
 * the table is searched, so a row of that name would never be used.
 */
#include "agent/channels.h"

#include "agent/channel_table.h"
#include "agent/dev/dev_adapter.h"
#include "agent/sdk_adapter.h"
#include "base/log.h"
#include "platform/main_loader.h"

namespace tavo {

void StartFirstTask(MainLoader& loader) {
  loader.OpenView();
  loader.PushTask(TaskName::InitQuery);
}

std::unique_ptr<AgentAdapter> CreateAgentAdapter(std::string_view agent_id) {
  if (agent_id == "dev") return std::make_unique<DevAdapter>();
  if (auto row = FindChannelRow(agent_id)) return std::make_unique<SdkAdapter>(std::move(row));
  ErrorLog("there is no channel \"{}\"", agent_id);
  return nullptr;
}

}  // namespace tavo
