/*
 * Turns text from a server into a table value, or logs with its source why it cannot and gives
 * nothing.
 */
#include "base/server_table.h"

#include "base/log.h"

namespace tavo {

void LogServerTableFault(std::string_view source, std::string_view problem) {
  Log("{} from the server: {}", source, problem);
}

std::optional<Value> ParseServerTable(std::string_view text, std::string_view source) {
  if (text.size() > kMaxServerTableBytes) {
    LogServerTableFault(source, fmt::format("{} bytes is too long a table", text.size()));
    return std::nullopt;
  }
  std::string error;
  std::optional<Value> value = Value::ParseTable(text, &error);
  if (!value) {
    LogServerTableFault(source, error);
  } else if (!value->IsTable()) {
    LogServerTableFault(source, "it is no table");
    // The parse succeeded, so without this reset a caller that only tests for presence would go on
    // with a scalar.
    value.reset();
  }
  return value;
}

}  // namespace tavo
