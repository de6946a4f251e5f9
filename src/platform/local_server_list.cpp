/*
 * Reads the data folder's file first and the bare file name second; no file, or text that fails to
 * parse, gives an empty list with the switch off.
 */
#include "platform/local_server_list.h"

#include "base/log.h"
#include "host/util_ex.h"

namespace tavo {

ServerList ServerList::Load() {
  const std::string name = "win_local_server_list.json";
  auto text = UtilEx::readText(UtilEx::getDataPath() + name);
  if (!text) text = UtilEx::readText(name);
  if (!text) return {};
  std::string error;
  const auto json = Value::ParseJson(*text, &error);
  if (!json) {
    Log("{} is not JSON: {}", name, error);
    return {};
  }
  return {(*json)["use_local_server_list"].AsBool(), ServerInfo::From(*json).server_list};
}

}  // namespace tavo
