// The log. Formats are fmt's: ErrorLog("no item {} in {}", id, file). Any thread may write.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

#include "base/handle.h"

namespace tavo {

enum class LogLevel { Trace, Debug, Info, Error };

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

// Lines below this level are not printed to standard error. Starts at Info.
void SetPrintedLogLevel(LogLevel level);

// Turns LogT on and off. It starts off.
void SetTraceEnabled(bool enabled);
bool IsTraceEnabled();

// Also hands every line, printed or not, to `sink`, on the thread that wrote it.
Handle AddLogSink(std::function<void(LogLevel, std::string_view)> sink);

// Errors of the program's own making or of its data. One that a test does not expect fails it.
template <class... Args>
void ErrorLog(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

// Ordinary diagnostics, including bad input from outside.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

// Hints for developers.
template <class... Args>
void DebugLog(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

// The trace of message traffic; costs nothing while it is off.
template <class... Args>
void LogT(fmt::format_string<Args...> format, Args&&... args) {
  if (IsTraceEnabled()) WriteLog(LogLevel::Trace, format, fmt::make_format_args(args...));
}

}  // namespace tavo
