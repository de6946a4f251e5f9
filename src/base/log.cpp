/*
 * Formats a line, prints it if its level allows, then hands it to the sinks. One mutex guards the
 * printed level and the sinks, and is held while sinks run, so a slow sink holds up other writers.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <list>
#include <mutex>

namespace tavo {
namespace {

struct LogState {
  // Recursive, since a sink that writes to the log locks it again on the same thread.
  std::recursive_mutex mutex;
  // A list, because each sink's handle keeps an iterator that must outlast other insertions and
  // removals.
  std::list<std::function<void(LogLevel, std::string_view)>> sinks;
  LogLevel printed_level = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

// Atomic, so LogT can test it without the mutex.
std::atomic<bool> trace_enabled = false;

}  // namespace

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Indexed by LogLevel, so the order must match the enum.
  static constexpr const char* kLabels[] = {"trace", "debug", "info", "error"};
  const std::string line = fmt::vformat(format, args);
  const std::lock_guard lock(State().mutex);
  // The trace has its own switch, and whoever turns it on wants to see it.
  if (level == LogLevel::Trace || level >= State().printed_level) {
    std::fprintf(stderr, "[%s] %s\n", kLabels[static_cast<int>(level)], line.c_str());
  }
  for (const auto& sink : State().sinks) sink(level, line);
}

void SetPrintedLogLevel(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().printed_level = level;
}

void SetTraceEnabled(bool enabled) { trace_enabled = enabled; }

bool IsTraceEnabled() { return trace_enabled; }

Handle AddLogSink(std::function<void(LogLevel, std::string_view)> sink) {
  const std::lock_guard lock(State().mutex);
  const auto place = State().sinks.insert(State().sinks.end(), std::move(sink));
  return OnCancel([place] {
    const std::lock_guard lock(State().mutex);
    State().sinks.erase(place);
  });
}

}  // namespace tavo
