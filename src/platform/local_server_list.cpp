#include "platform/local_server_list.h"

#include "host/util_ex.h"

namespace tavo {

ServerList ServerList::Load() {
  const std::string name = "win_local_server_list.json";
  auto text = UtilEx::readText(UtilEx::getDataPath() + name);
  if (!text) text = UtilEx::readText(name);
  const Value json = Value::ParseJson(text.value_or("")).value_or(Value());
  return {json["use_local_server_list"].AsBool(), ServerInfo::From(json).server_list};
}

}  // namespace tavo
