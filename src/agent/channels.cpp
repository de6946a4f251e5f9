#include "agent/channels.h"

#include "agent/dev/dev_adapter.h"
#include "agent/sdk_adapter.h"
#include "base/log.h"
#include "platform/main_loader.h"

namespace tavo {
namespace {

// The channels that differ only in constants.
std::vector<ChannelTraits> PlainChannels() {
  return {
      {.spid = "q01",
       .game_tips = "",
       .goods_names = {{"0", "钻石"}},
       .other_goods_name = "礼包充值",
       .unit_factor = 1000},
  };
}

}  // namespace

void StartFirstTask(MainLoader& loader) {
  loader.OpenView();
  loader.PushTask(TaskName::InitQuery);
}

std::unique_ptr<AgentAdapter> CreateAgentAdapter(std::string_view agent_id) {
  if (agent_id == "dev") return std::make_unique<DevAdapter>();
  for (const ChannelTraits& traits : PlainChannels()) {
    if (traits.spid == agent_id) return std::make_unique<SdkAdapter>(traits);
  }
  // TODO(agent): the channels q02 to q37.
  ErrorLog("there is no channel \"{}\"", agent_id);
  return nullptr;
}

}  // namespace tavo
