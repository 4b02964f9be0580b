#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace cw {

enum class LogLevel { Debug, Info, Warning, Error };

// Log lines go to stderr and, once OpenLogFile was called, to a file beside the profile.
void LogLine(LogLevel level, std::string_view message);
void OpenLogFile(const std::string& path);
void SetMinLogLevel(LogLevel level);
// Returns true the first time `key` is seen, so repeated faults log once.
bool FirstTime(std::string_view key);

template <typename... Args>
void Log(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
  LogLine(level, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogOnce(LogLevel level, std::string_view key, fmt::format_string<Args...> format, Args&&... args) {
  if (FirstTime(key)) LogLine(level, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace cw
