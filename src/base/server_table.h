// Brace-notation tables that a server sends as text, such as an activity's configuration and data. Their faults are
// the server's, not the program's: each goes to the log with its source, as "activity 103 configuration", and with
// the key, and what could be read is kept.
//
//   auto config = ReadServerTable<LanternActConfig>(message.act_cfg, fmt::format("activity {} configuration", id));
#pragma once

#include <optional>
#include <string_view>

#include "base/table_reader.h"

namespace tavo {

inline constexpr size_t kMaxServerTableBytes = 256 * 1024;

// Nothing, with a log line, for text that is too long, malformed, nested too deeply or no table.
std::optional<Value> ParseServerTable(std::string_view text, std::string_view source);
void LogServerTableFault(std::string_view source, std::string_view problem);

// A field that does not fit keeps its default, so that the rest still shows, and the first such key is logged.
// Nothing where ParseServerTable gives nothing.
template <class T>
std::optional<T> ReadServerTable(std::string_view text, std::string_view source) {
  const std::optional<Value> value = ParseServerTable(text, source);
  if (!value) return std::nullopt;
  std::string error;
  std::optional<T> table(std::in_place);
  TableReader(*value, error).Read(*table);
  if (!error.empty()) LogServerTableFault(source, error);
  return table;
}

}  // namespace tavo
