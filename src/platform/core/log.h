#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace cw {

enum class LogLevel { Debug, Info, Warning, Error };

// Log lines go to stderr and, once OpenLogFile was called, to a file beside the profile (through
// spdlog: a timestamp and the level on every line; the file rotates per run, keeping three).
void LogLine(LogLevel level, std::string_view message);
void OpenLogFile(const std::string& path);
void CloseLogFile();  // back to stderr only
void SetMinLogLevel(LogLevel level);
inline constexpr size_t kLogValueBytes = 200;
// Returns true the first time `key` is seen, so repeated faults log once.
bool FirstTime(std::string_view key);

// A value as a log line shows it: up to `maxBytes` (cut at a character boundary), then an
// ellipsis and the whole length, so a huge stored string cannot flood the log.
std::string LogValue(std::string_view value, size_t maxBytes = kLogValueBytes);
// Longer lines are cut the same way, whatever they hold.
inline constexpr size_t kLogLineBytes = 2000;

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
