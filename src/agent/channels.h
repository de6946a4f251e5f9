// The publishing channels that this client can run as.
#pragma once

#include <memory>
#include <string_view>

namespace tavo {

class AgentAdapter;
class MainLoader;

// Begins the start-up chain. Every channel does it the same way: the loader view, then the init query.
void StartFirstTask(MainLoader& loader);

// Null, with an error, for a channel that the client does not have.
std::unique_ptr<AgentAdapter> CreateAgentAdapter(std::string_view agent_id);

}  // namespace tavo
