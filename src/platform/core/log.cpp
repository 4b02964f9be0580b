#include "platform/core/log.h"

#include <sys/time.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>

namespace cw {

namespace {
LogLevel g_minLevel = LogLevel::Info;
std::FILE* g_file = nullptr;

const char* Label(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "";
}
// "2026-12-25 03:52:01.123", local time.
std::string Timestamp() {
  timeval now{};
  ::gettimeofday(&now, nullptr);
  std::tm local{};
  ::localtime_r(&now.tv_sec, &local);
  char text[32];
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return fmt::format("{}.{:03d}", std::string_view(text, n), static_cast<int>(now.tv_usec / 1000));
}
}  // namespace

void SetMinLogLevel(LogLevel level) { g_minLevel = level; }

// Each run starts a new file; the two runs before it stay as PATH.1 and PATH.2.
void OpenLogFile(const std::string& path) {
  if (g_file) std::fclose(g_file);
  std::error_code ec;
  std::filesystem::rename(path + ".1", path + ".2", ec);
  std::filesystem::rename(path, path + ".1", ec);
  g_file = std::fopen(path.c_str(), "w");
}

std::string LogValue(std::string_view value, size_t maxBytes) {
  if (value.size() <= maxBytes) return std::string(value);
  size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;  // not mid-character
  return fmt::format("{}… ({} bytes)", value.substr(0, cut), value.size());
}

void LogLine(LogLevel level, std::string_view text) {
  if (level < g_minLevel) return;
  std::string capped;
  std::string_view message = text;
  if (text.size() > kLogLineBytes) message = capped = LogValue(text, kLogLineBytes);
  const std::string when = Timestamp();
  std::fprintf(stderr, "%s [%s] %.*s\n", when.c_str(), Label(level), static_cast<int>(message.size()), message.data());
  if (g_file) {
    std::fprintf(g_file, "%s [%s] %.*s\n", when.c_str(), Label(level), static_cast<int>(message.size()),
                 message.data());
    std::fflush(g_file);
  }
}

bool FirstTime(std::string_view key) {
  static std::set<std::string, std::less<>> seen;
  if (seen.find(key) != seen.end()) return false;
  seen.emplace(key);
  return true;
}

}  // namespace cw
