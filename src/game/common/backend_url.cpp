/*
 * Builds signed backend addresses: SignOf hashes the values, SignedBackendUrl puts the hash into
 * the query, and SignedPriceListUrl supplies both for the main role.
 */
#include "game/common/backend_url.h"

#include "base/clock.h"
#include "base/format.h"
#include "game/common/game_vo_manager.h"
#include "host/crypto.h"
#include "host/url.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace tavo {

// Order matters: values "a" and "1" with key "k" hash the text "a1k".
std::string SignOf(std::span<const std::string> values, std::string_view key) {
  std::string text;
  for (const std::string& value : values) text += value;
  text += key;
  return Md5Hex(text);
}

std::string SignedBackendUrl(std::string_view path, std::vector<std::pair<std::string_view, std::string>> query,
                             std::span<const std::string> signed_values, std::optional<std::string_view> key) {
  const std::string sign = SignOf(signed_values, key.value_or(SETTINGS.operator_sign_key));
  // Only an existing "sign" entry is filled, in its place; a query without one goes out unsigned.
  for (auto& [name, value] : query) {
    if (name == "sign") value = sign;
  }
  return WithQuery(Format("http://%s%s", DOMAIN_NAME, path), query);
}

std::string SignedPriceListUrl(std::string_view path) {
  const std::string spid = AgentAdapter::Instance().GetSpid();
  // Read once, so the query and the signature carry the same second.
  const std::string time = std::to_string(Clock::Wall());
  const std::string sid = std::to_string(GameVoManager::Instance().GetUserVo().plat_server_id);
  const std::string role_id = std::to_string(GameVoManager::Instance().GetMainRoleVo().role_id);
  return SignedBackendUrl(path, {{"spid", spid}, {"time", time}, {"sign", ""}, {"sid", sid}, {"role_id", role_id}},
                          std::vector<std::string>{spid, sid, role_id, time});
}

}  // namespace tavo
